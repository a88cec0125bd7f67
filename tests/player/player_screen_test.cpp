#include "player_stage.h"
#include "window_controls.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <cmath>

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
        StageSlide first;
        // The test picture has a blue top-left quarter; stretched twice its
        // size that is 100 × 60 pixels on the screen.
        first.picture = stage.picture(QStringLiteral("first.png"), Qt::red, QSize(200, 120));
        first.left = 300;
        first.top = 200;
        first.width = 400;
        first.height = 240;
        first.back = QStringLiteral("65280"); // green
        first.text = QStringLiteral("Erstes Dia");
        StageSlide second = first;
        second.picture = stage.picture(QStringLiteral("second.png"), Qt::yellow, QSize(90, 90));
        second.left = 500;
        second.top = 400;
        second.width = 300;
        second.height = 300;
        second.back = QStringLiteral("16711680"); // blue
        second.text = QStringLiteral("Zweites Dia");
        stage.put(1, first);
        stage.put(2, second);

        QPointer<PlayerWindow> player = stage.open(QStringLiteral("1"));
        QVERIFY(player);
        QVERIFY(QTest::qWaitForWindowExposed(player));
        const QSize screen = stage.platform.screen;
        const QPoint corner(screen.width() - 5, screen.height() - 5);
        QTRY_VERIFY(screenShows({{corner, Qt::green},
                                 {QPoint(310, 210), Qt::blue},
                                 {QPoint(600, 400), Qt::red},
                                 {QPoint(699, 439), Qt::red},
                                 {QPoint(701, 441), Qt::green}}));

        QTest::mouseClick(control<QPushButton>(player, QStringLiteral("Command2")), Qt::LeftButton);
        QTRY_VERIFY(screenShows({{corner, Qt::blue},
                                 {QPoint(510, 410), Qt::blue},
                                 {QPoint(700, 600), Qt::yellow},
                                 {QPoint(600, 400 - 2), Qt::blue},
                                 {QPoint(310, 210), Qt::blue}}));

        QTest::mouseClick(control<QPushButton>(player, QStringLiteral("Command2")), Qt::LeftButton);
        QTRY_VERIFY(!stage.program.form3());
        // The bare screen behind the player shows again.
        QTRY_VERIFY(!screenShows({{corner, Qt::blue}}));
    }

    // Half-way through a cross-fade from a red page to a blue one the
    // screen shows purple. The screen is grabbed while the fade runs; the
    // grab taken nearest its middle is checked against the blend there.
    void crossFadeShowsPurpleHalfWay()
    {
        Stage stage;
        stage.platform.screen = QGuiApplication::primaryScreen()->size();
        StageSlide red;
        red.picture = stage.picture(QStringLiteral("red.png"), Qt::red);
        red.back = QStringLiteral("255");
        red.text.clear();
        red.duration = 10000;
        StageSlide blue = red;
        blue.picture = stage.picture(QStringLiteral("blue.png"), Qt::blue);
        blue.back = QStringLiteral("16711680");
        stage.put(1, red);
        stage.put(2, blue);
        stage.program.document().Dias(2)->Effect = QStringLiteral("Überblenden");

        QPointer<PlayerWindow> player = stage.open(QStringLiteral("1"));
        QVERIFY(player);
        QVERIFY(QTest::qWaitForWindowExposed(player));
        const QPoint probe(900, 700);
        QTRY_VERIFY(screenShows({{probe, Qt::red}}));

        const int framesBefore = player->paintedFrames();
        QElapsedTimer clock;
        control<QPushButton>(player, QStringLiteral("Command2"))->click();
        clock.start();
        QVERIFY(player->isInTransition());
        struct Grab
        {
            qreal progress;
            QColor color;
        };
        QList<Grab> grabs;
        while (player->isInTransition()) {
            const qreal before = player->transitionAnimator().progress();
            const QColor color = screenShot().pixelColor(probe);
            const qreal after = player->transitionAnimator().progress();
            grabs.append({(before + after) / 2, color});
            QCoreApplication::processEvents();
        }
        const double seconds = clock.nsecsElapsed() / 1e9;
        const int frames = player->paintedFrames() - framesBefore;
        qInfo("cross-fade in the real window: %d frames in %.3f s, %.1f frames per second "
              "(%d screen grabs taken meanwhile)",
              frames, seconds, frames / seconds, int(grabs.size()));

        QVERIFY(!grabs.isEmpty());
        const auto middle =
            std::min_element(grabs.begin(), grabs.end(), [](const Grab& a, const Grab& b) {
                return std::abs(a.progress - 0.5) < std::abs(b.progress - 0.5);
            });
        QVERIFY2(std::abs(middle->progress - 0.5) < 0.2,
                 qPrintable(QStringLiteral("no grab near the middle: %1").arg(middle->progress)));
        // Every grab lies on the way from red to blue; the middle one is
        // purple, its red and blue near the blend at its progress.
        for (const Grab& grab : grabs)
            QVERIFY2(grab.color.green() < 16 &&
                         std::abs(grab.color.red() + grab.color.blue() - 255) < 24,
                     qPrintable(grab.color.name()));
        const int tolerance = 60;
        QVERIFY2(
            std::abs(middle->color.red() - 255 * (1 - middle->progress)) < tolerance &&
                std::abs(middle->color.blue() - 255 * middle->progress) < tolerance,
            qPrintable(QStringLiteral("%1 at %2").arg(middle->color.name()).arg(middle->progress)));
        QVERIFY(middle->color.red() > 60 && middle->color.blue() > 60);
        // At its end the new slide stands alone.
        QTRY_VERIFY(screenShows({{probe, Qt::blue}}));
    }
};

QTEST_MAIN(PlayerScreenTest)
#include "player_screen_test.moc"
