#include "player_stage.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace {
QImage screenShot()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

bool screenShows(const QList<QPair<QPoint, QColor>>& pixels)
{
    const QImage shot = screenShot();
    for (const auto& [point, color] : pixels) {
        if (shot.pixelColor(point) != color)
            return false;
    }
    return true;
}
} // namespace

// What the player paints reaches a real screen: a show of two slides from
// the first to its end.
class PlayerScreenTest : public QObject
{
    Q_OBJECT

private slots:
    void playsTwoSlidesAndCloses()
    {
        Stage stage;
        stage.platform.screen = QGuiApplication::primaryScreen()->size();
        Slide first;
        // The test picture has a blue top-left quarter; stretched twice its
        // size that is 100 × 60 pixels on the screen.
        first.picture = stage.picture(QStringLiteral("first.png"), Qt::red, QSize(200, 120));
        first.left = 300;
        first.top = 200;
        first.width = 400;
        first.height = 240;
        first.back = QStringLiteral("65280"); // green
        first.text = QStringLiteral("Erstes Dia");
        Slide second = first;
        second.picture = stage.picture(QStringLiteral("second.png"), Qt::yellow, QSize(90, 90));
        second.left = 500;
        second.top = 400;
        second.width = 300;
        second.height = 300;
        second.back = QStringLiteral("16711680"); // blue
        second.text = QStringLiteral("Zweites Dia");
        stage.put(1, first);
        stage.put(2, second);

        QPointer<Form3> player = stage.open(QStringLiteral("1"));
        QVERIFY(player);
        QVERIFY(QTest::qWaitForWindowExposed(player));
        const QSize screen = stage.platform.screen;
        const QPoint corner(screen.width() - 5, screen.height() - 5);
        QTRY_VERIFY(screenShows({{corner, Qt::green},
                                 {QPoint(310, 210), Qt::blue},
                                 {QPoint(600, 400), Qt::red},
                                 {QPoint(699, 439), Qt::red},
                                 {QPoint(701, 441), Qt::green}}));

        QTest::mouseClick(player->Command2, Qt::LeftButton);
        QTRY_VERIFY(screenShows({{corner, Qt::blue},
                                 {QPoint(510, 410), Qt::blue},
                                 {QPoint(700, 600), Qt::yellow},
                                 {QPoint(600, 400 - 2), Qt::blue},
                                 {QPoint(310, 210), Qt::blue}}));

        QTest::mouseClick(player->Command2, Qt::LeftButton);
        QTRY_VERIFY(!stage.program.form3());
        // The bare screen behind the player shows again.
        QTRY_VERIFY(!screenShows({{corner, Qt::blue}}));
    }
};

QTEST_MAIN(PlayerScreenTest)
#include "player_screen_test.moc"
