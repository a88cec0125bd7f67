// Run at 200 % scaling (QT_SCALE_FACTOR=2): the editor's page, its
// thumbnails and the player decode at device pixels and paint them pixel for
// pixel, while places and sizes stay logical pixels.
#include "document/show_session.h"
#include "platform/picture_view.h"
#include "player/player.h"
#include "test_program.h"
#include "window_controls.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {
// One-pixel stripes of device pixels survive only when nothing is scaled.
QString writeStripes(const QString& folder, QSize devicePixels)
{
    QImage stripes(devicePixels, QImage::Format_RGB32);
    for (int x = 0; x < stripes.width(); ++x) {
        for (int y = 0; y < stripes.height(); ++y)
            stripes.setPixel(x, y, x % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    }
    const QString path = folder + QStringLiteral("/streifen.png");
    if (!stripes.save(path))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// Whether the row through the middle of `area` (logical pixels) of the
// painted widget alternates black and white at every device pixel.
bool stripesPainted(QWidget* widget, QRect area, QString& problem)
{
    const QImage painted = widget->grab(area).toImage();
    const int y = painted.height() / 2;
    for (int x = 0; x < painted.width(); ++x) {
        const int want = x % 2 ? 255 : 0;
        const int got = qGray(painted.pixel(x, y));
        if (qAbs(want - got) >= 16) {
            problem = QStringLiteral("column %1 of %2: %3").arg(x).arg(painted.width()).arg(got);
            return false;
        }
    }
    return true;
}
} // namespace

class WindowsHiDpiTest : public QObject
{
    Q_OBJECT

private slots:
    void decodedAtDevicePixels_data();
    void decodedAtDevicePixels();
};

void WindowsHiDpiTest::decodedAtDevicePixels_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("editor page") << "page";
    QTest::newRow("thumbnail") << "thumbnail";
    QTest::newRow("player") << "player";
}

void WindowsHiDpiTest::decodedAtDevicePixels()
{
    QFETCH(QString, window);
    TestProgram test;
    EditorWindow& editor = test.editor();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    const qreal ratio = editor.devicePixelRatioF();
    QCOMPARE(ratio, qreal(2));

    const QSize logical(60, 40);
    const QRect thumbnailPlace =
        control<PictureView>(editor, QStringLiteral("Image2_1"))->geometry();
    // The picture has the device pixels of whichever control shows it.
    const QSize shownLogical = window == u"thumbnail" ? thumbnailPlace.size() : logical;
    const QString path = writeStripes(test.folder.path(), shownLogical * 2);
    DiaRecord& dia = putPicture(test.document(), 1, path, QSizeF(logical));
    dia.Left = 300;
    dia.Top = 200;

    QImage shown;
    QWidget* painter = nullptr;
    QRect area;
    PlayerWindow* player = nullptr;
    if (window == u"page") {
        test.program.session().refreshPage(); // the page box holds 1 already
        shown = control<PictureView>(editor, QStringLiteral("Image1"))->image();
        painter = control<PictureView>(editor, QStringLiteral("Image1"));
        area = control<PictureView>(editor, QStringLiteral("Image1"))->rect();
        QCOMPARE(control<PictureView>(editor, QStringLiteral("Image1"))->geometry(),
                 QRect(QPoint(300, 200), logical));
    } else if (window == u"thumbnail") {
        control<QPushButton>(editor, QStringLiteral("Check1"))->setChecked(true);
        shown = control<PictureView>(editor, QStringLiteral("Image2_1"))->image();
        painter = control<PictureView>(editor, QStringLiteral("Image2_1"));
        area = control<PictureView>(editor, QStringLiteral("Image2_1"))->rect();
        QCOMPARE(control<PictureView>(editor, QStringLiteral("Image2_1"))->geometry(),
                 thumbnailPlace);
    } else {
        player = test.program.showForm3();
        QVERIFY(player);
        QVERIFY(QTest::qWaitForWindowExposed(player));
        shown = player->shownPicture();
        painter = player;
        area = player->look().pictureRect;
        QCOMPARE(area, QRect(QPoint(300, 200), logical));
    }

    QCOMPARE(shown.size(), shownLogical * 2);
    QCOMPARE(shown.devicePixelRatio(), ratio);
    QString problem;
    QVERIFY2(stripesPainted(painter, area, problem), qPrintable(problem));
    if (player)
        player->close();
}

QTEST_MAIN(WindowsHiDpiTest)
#include "windows_hidpi_test.moc"
