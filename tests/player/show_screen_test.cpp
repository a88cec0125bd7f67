#include "player/screen_choice.h"
#include "player_stage.h"
#include "window_controls.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// The player on the screen chosen under "Bildschirm für die Show", on the
// offscreen platform given two screens: a monitor (primary, the size the
// page is laid out for) and a wider projector beside it.
class ShowScreenTest : public QObject
{
    Q_OBJECT

private:
    static QList<QAction*> screenEntries(EditorWindow& editor)
    {
        return control<QMenu>(editor, QStringLiteral("mnuViewScreen"))->actions();
    }

    // A red slide on a green page; its picture at 200, 100, 400 × 300 of the
    // page, its caption below it.
    static void putSlides(Stage& stage)
    {
        stage.platform.screen = QSize(1280, 800);
        StageSlide slide;
        slide.picture = stage.picture(QStringLiteral("rot.png"), Qt::red, QSize(40, 30));
        slide.left = 200;
        slide.top = 100;
        slide.width = 400;
        slide.height = 300;
        slide.back = QStringLiteral("65280");
        slide.text = QStringLiteral("Unterschrift");
        stage.put(1, slide);
        slide.back = QStringLiteral("16711680");
        stage.put(2, slide);
        stage.put(3, slide);
    }

private slots:
    void init() { QSettings().clear(); }

    void menuListsTheScreensAndRemembersTheChoice()
    {
        Stage stage;
        EditorWindow& editor = stage.program.editor();
        QVERIFY(control<QMenu>(editor, QStringLiteral("mnuViewScreen"))->menuAction()->isVisible());
        const QList<QAction*> entries = screenEntries(editor);
        QCOMPARE(entries.size(), 2);
        QCOMPARE(entries[0]->text(), QStringLiteral("DP-1 (1280 × 800)"));
        QCOMPARE(entries[1]->text(), QStringLiteral("HDMI-1 (1920 × 1080)"));
        QVERIFY(entries[0]->isChecked());

        entries[1]->trigger();
        QCOMPARE(rememberedScreenName(QSettings()), QStringLiteral("HDMI-1"));
        QVERIFY(screenEntries(editor)[1]->isChecked());
        QVERIFY(!screenEntries(editor)[0]->isChecked());

        // A later run finds the choice again.
        Stage later;
        QVERIFY(screenEntries(later.program.editor())[1]->isChecked());
    }

    // On the projector the page is scaled by one factor and centred; the
    // bands beside it take the slide's background, and clicks are mapped
    // back onto the page.
    void projectorScalesThePageUniformly()
    {
        Stage stage;
        putSlides(stage);
        screenEntries(stage.program.editor())[1]->trigger();
        QPointer<PlayerWindow> player = stage.open(QStringLiteral("1"));
        QVERIFY(player);
        QCOMPARE(player->screen()->name(), QStringLiteral("HDMI-1"));
        QCOMPARE(player->geometry(), QRect(1280, 0, 1920, 1080));
        // 1080 / 800 = 1.35 for both directions; 1728 wide, 96 left over on
        // either side.
        const QTransform toWindow = player->pageToWindow();
        QCOMPARE(toWindow.map(QPointF(0, 0)), QPointF(96, 0));
        QCOMPARE(toWindow.map(QPointF(1280, 800)), QPointF(1824, 1080));
        QCOMPARE(toWindow.m11(), toWindow.m22());

        const QImage shown = player->grab().toImage();
        QCOMPARE(shown.size(), QSize(1920, 1080));
        QCOMPARE(shown.pixelColor(20, 540), QColor(Qt::green));   // band
        QCOMPARE(shown.pixelColor(1900, 540), QColor(Qt::green)); // band
        // The picture's centre, page (400, 250), at 96 + 540, 337.5.
        QCOMPARE(shown.pixelColor(636, 338), QColor(Qt::red));
        // Its right edge, page x 600, lies at 906 on the projector.
        QCOMPARE(shown.pixelColor(903, 200), QColor(Qt::red));
        QCOMPARE(shown.pixelColor(910, 200), QColor(Qt::green));

        // A click on the caption does not step; one on the picture does.
        const QPoint caption = toWindow.map(QPointF(player->look().captionRect.center())).toPoint();
        QTest::mouseClick(player, Qt::RightButton, {}, caption);
        QCOMPARE(player->slideNumber(), 1.0);
        QTest::mouseClick(player, Qt::RightButton, {}, QPoint(636, 338));
        QCOMPARE(player->slideNumber(), 2.0);
        // The same window point on the page unscaled would be beside the
        // picture; a left click there steps back as on the background.
        QTest::mouseClick(player, Qt::LeftButton, {}, QPoint(1850, 1000));
        QCOMPARE(player->slideNumber(), 1.0);
    }

    // The primary screen, chosen or by default, plays as with one screen.
    void primaryScreenPlaysAsBefore_data()
    {
        QTest::addColumn<QString>("remembered");
        QTest::newRow("nothing chosen") << QString();
        QTest::newRow("the monitor chosen") << QStringLiteral("DP-1");
        QTest::newRow("the projector is gone") << QStringLiteral("VGA-1");
    }
    void primaryScreenPlaysAsBefore()
    {
        QFETCH(QString, remembered);
        if (!remembered.isEmpty()) {
            QSettings settings;
            rememberScreenName(settings, remembered);
        }
        Stage stage;
        putSlides(stage);
        PlayerWindow* player = stage.open(QStringLiteral("1"));
        QVERIFY(player);
        QCOMPARE(player->geometry(), QRect(0, 0, 1280, 800));
        QVERIFY(player->pageToWindow().isIdentity());
        const QImage shown = player->grab().toImage();
        // The picture where the editor put it (its top-left quarter is blue).
        QCOMPARE(shown.pixelColor(590, 390), QColor(Qt::red));
        QCOMPARE(shown.pixelColor(205, 105), QColor(Qt::blue));
        QCOMPARE(shown.pixelColor(195, 105), QColor(Qt::green));
    }
};

int main(int argc, char* argv[])
{
    return runOnTwoScreens<ShowScreenTest>(argc, argv, "show_screen_test");
}

#include "show_screen_test.moc"
