// The editor as a real X server shows it: the page's colour and its picture
// reach the screen.
#include "editor/page_frame.h"
#include "editor_fixture.h"
#include "window_controls.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTest>

class EditorScreenTest : public QObject
{
    Q_OBJECT

private slots:
    void pageReachesTheScreen();
};

void EditorScreenTest::pageReachesTheScreen()
{
    // Other platforms, such as offscreen, have no X screen to grab, so the test is skipped there
    // and does not fail.
    if (QGuiApplication::platformName() != u"xcb")
        QSKIP("needs an X server");
    EditorFixture f;
    f.addShow(3);
    DiaRecord& dia =
        putPicture(f.document(), 2,
                   f.picture(QStringLiteral("rot.png"), QSize(1200, 900), QColor(200, 30, 40)),
                   QSizeF(320, 240), QStringLiteral("Ein Tag am Meer"));
    // Colours are stored in the record as the decimal text of a number.
    dia.BackColor = QString::number(numberFromColor(0, 128, 0));
    dia.Left = 120;
    dia.Top = 70;
    DiaTextRecord& caption = *f.document().DiaTexts(2);
    caption.FontName = QStringLiteral("Liberation Sans");
    caption.FontSize = 16;
    caption.Alignment = QStringLiteral("Unten");
    EditorWindow& e = f.editor();
    // The whole page, scaled into the window.
    trigger(e, QStringLiteral("wholePageAction"));
    f.turnTo(QStringLiteral("2"));
    QVERIFY(QTest::qWaitForWindowExposed(&e));

    // Taken anew at each poll of the wait below, so the later checks read the very shot in which
    // the background had arrived.
    QImage shot;
    // Goes from page to viewport to window coordinates, because the grab covers the whole window.
    const auto onWindow = [&e](QPoint pagePoint) {
        return e.pageFrame()->viewport()->mapTo(&e, e.pageFrame()->viewportPoint(pagePoint));
    };
    // The picture spans 120 to 440 across and 70 to 310 down, so this point lies on bare page to
    // its right.
    const QPoint background = onWindow(QPoint(600, 120));
    // Right of and below the centre, clear of the contrasting top-left quarter.
    const QPoint inPicture = onWindow(
        control<PictureView>(e, QStringLiteral("Image1"))->geometry().center() + QPoint(60, 40));
    // The X server shows the window some time after it is mapped.
    QTRY_VERIFY_WITH_TIMEOUT((shot = e.screen()->grabWindow(e.winId()).toImage(),
                              shot.pixelColor(background) == QColor(0, 128, 0)),
                             10000);
    QCOMPARE(shot.pixelColor(inPicture), QColor(200, 30, 40));
    QCOMPARE(shot.size(), e.size() * e.devicePixelRatio());
}

QTEST_MAIN(EditorScreenTest)
#include "editor_screen_test.moc"
