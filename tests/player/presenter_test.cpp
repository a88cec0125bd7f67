// The presenter screen on the offscreen platform given two screens: a
// monitor (primary, the size the page is laid out for) and a projector.
#include "document/slide_notes.h"
#include "player/playback_controller.h"
#include "player/presenter_window.h"
#include "player/screen_choice.h"
#include "player_stage.h"
#include "render/timeline.h"
#include "window_controls.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Three slides of 2, 3 and 4 seconds on pages of their own colour, each
// picture at 200, 100, 400 × 300 of the page; notes on the first.
void putSlides(Stage& stage)
{
    stage.platform.screen = QSize(1280, 800);
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue};
    for (int slot = 1; slot <= 3; ++slot) {
        StageSlide slide;
        slide.picture = stage.picture(QStringLiteral("%1.png").arg(slot), colours[slot - 1]);
        slide.left = 200;
        slide.top = 100;
        slide.width = 400;
        slide.height = 300;
        slide.duration = float(1000 * (slot + 1));
        slide.text = QStringLiteral("Dia %1").arg(slot);
        stage.put(slot, slide);
    }
    stage.document().DiaCount = 3;
    setNotes(*stage.document().Dias(1), QStringLiteral("Begrüßung\nDank an alle"));
}

// The colour at the picture's centre (page 400, 250) of a page image.
QColor pictureColour(const QImage& page)
{
    const qreal scale = page.width() / page.devicePixelRatio() / 1280.0;
    return page.pixelColor(QPointF(400 * scale, 250 * scale).toPoint() * page.devicePixelRatio());
}

QString textOf(QWidget* window, const char* name)
{
    auto* label = window->findChild<QLabel*>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("(kein %1)").arg(QLatin1String(name));
}

QPushButton* button(QWidget* window, const char* name)
{
    return window->findChild<QPushButton*>(QLatin1String(name));
}

} // namespace

class PresenterTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { QSettings().clear(); }

    // The show plays on the chosen screen, the presenter screen fills the
    // other; with "Referentenansicht" off the show plays alone.
    void whichWindowOnWhichScreen_data()
    {
        QTest::addColumn<QString>("showScreen");
        QTest::addColumn<bool>("presenterView");
        QTest::addColumn<QString>("presenterScreen"); // empty: no presenter screen
        QTest::newRow("show on the projector") << "HDMI-1" << true << "DP-1";
        QTest::newRow("show on the monitor") << "DP-1" << true << "HDMI-1";
        QTest::newRow("presenter view off") << "HDMI-1" << false << QString();
    }

    void whichWindowOnWhichScreen()
    {
        QFETCH(QString, showScreen);
        QFETCH(bool, presenterView);
        QFETCH(QString, presenterScreen);
        {
            QSettings settings;
            rememberScreenName(settings, showScreen);
        }
        Stage stage;
        putSlides(stage);
        auto* toggle = stage.editor().findChild<QAction*>(QStringLiteral("presenterViewAction"));
        QVERIFY(toggle);
        QVERIFY(toggle->isCheckable());
        QVERIFY(!toggle->isChecked());
        if (presenterView)
            toggle->trigger();
        QCOMPARE(stage.platform.settings().value("player/presenterView").toBool(), presenterView);

        QPointer<PlayerWindow> player = stage.open(QStringLiteral("1"));
        QVERIFY(player);
        QCOMPARE(player->screen()->name(), showScreen);
        QCOMPARE(player->geometry(), player->screen()->geometry());
        PresenterWindow* presenter = stage.program.presenter();
        QCOMPARE(presenter != nullptr, !presenterScreen.isEmpty());
        if (!presenter)
            return;
        QCOMPARE(presenter->screen()->name(), presenterScreen);
        QCOMPARE(presenter->geometry(), presenter->screen()->geometry());
        QVERIFY(presenter->isFullScreen());

        // It closes with the show.
        QPointer<PresenterWindow> watched = presenter;
        control<QPushButton>(player, QStringLiteral("Command3"))->click();
        QTRY_VERIFY(!watched || !watched->isVisible());
        QVERIFY(!stage.program.presenter());
    }

    // A later run finds "Referentenansicht" as it was left.
    void theChoiceIsRemembered()
    {
        Stage stage;
        auto* toggle = stage.editor().findChild<QAction*>(QStringLiteral("presenterViewAction"));
        toggle->trigger();
        QVERIFY(toggle->isChecked());
        Program again(stage.platform);
        again.start();
        QVERIFY(
            again.editor().findChild<QAction*>(QStringLiteral("presenterViewAction"))->isChecked());
    }

    // What the speaker sees: the slide on view, the next one, the notes, the
    // slide's number and the times, all following the show; the buttons and
    // keys here step it.
    void currentNextNotesAndTimes()
    {
        Stage stage;
        putSlides(stage);
        QPointer<PlayerWindow> player = stage.open(QStringLiteral("1"));
        QVERIFY(player);
        QDateTime now(QDate(2026, 6, 1), QTime(19, 30, 0));
        QPointer<PresenterWindow> presenter =
            new PresenterWindow(*player, stage.program.session(), stage.platform,
                                PresenterWindow::screenBeside(player->screen()),
                                &stage.program.pictures(), [&now] { return now; });
        presenter->show();
        QVERIFY(QTest::qWaitForWindowExposed(presenter));

        const auto notes = [&] {
            return presenter->findChild<QPlainTextEdit*>(QStringLiteral("presenterNotes"))
                ->toPlainText();
        };
        QCOMPARE(pictureColour(presenter->currentSlideImage()), QColor(Qt::red));
        QTRY_COMPARE(pictureColour(presenter->nextSlideImage()), QColor(Qt::green));
        QCOMPARE(notes(), QStringLiteral("Begrüßung\nDank an alle"));
        QCOMPARE(textOf(presenter, "presenterPosition"), QStringLiteral("1 von 3"));
        QCOMPARE(textOf(presenter, "presenterElapsed"), QStringLiteral("0:00"));
        QCOMPARE(textOf(presenter, "presenterRemaining"), QStringLiteral("0:09"));
        QCOMPARE(textOf(presenter, "presenterClock"),
                 QLocale().toString(now.time(), QLocale::ShortFormat));

        // 1.5 s into the first slide: 7.5 s left, shown as the 8th second.
        now = now.addMSecs(1500);
        presenter->updateTimes();
        QCOMPARE(textOf(presenter, "presenterElapsed"), QStringLiteral("0:01"));
        QCOMPARE(textOf(presenter, "presenterRemaining"), QStringLiteral("0:08"));

        // A key on the presenter screen steps the show.
        QTest::keyClick(presenter, Qt::Key_Right);
        QCOMPARE(player->slideNumber(), 2.0);
        QTRY_VERIFY(player->isShowingPosition());
        QCOMPARE(pictureColour(presenter->currentSlideImage()), QColor(Qt::green));
        QTRY_COMPARE(pictureColour(presenter->nextSlideImage()), QColor(Qt::blue));
        QCOMPARE(notes(), QString());
        QCOMPARE(textOf(presenter, "presenterPosition"), QStringLiteral("2 von 3"));
        QCOMPARE(textOf(presenter, "presenterRemaining"), QStringLiteral("0:07"));
        // Past its planned time a slide leaves only the ones after it.
        now = now.addSecs(60);
        presenter->updateTimes();
        QCOMPARE(textOf(presenter, "presenterElapsed"), QStringLiteral("1:01"));
        QCOMPARE(textOf(presenter, "presenterRemaining"), QStringLiteral("0:04"));

        // The buttons are the player's commands.
        button(presenter, "presenterAutomatic")->click();
        QVERIFY(player->controller().isAutomatic());
        QVERIFY(control<QPushButton>(player, QStringLiteral("Check1"))->isChecked());
        control<QPushButton>(player, QStringLiteral("Check1"))->click();
        QVERIFY(!button(presenter, "presenterAutomatic")->isChecked());
        button(presenter, "presenterBlack")->click();
        QVERIFY(player->isBlack());
        QCOMPARE(pictureColour(presenter->currentSlideImage()), QColor(Qt::black));
        QTest::keyClick(presenter, Qt::Key_Space); // any key brings the slide back
        QVERIFY(!player->isBlack());
        QCOMPARE(pictureColour(presenter->currentSlideImage()), QColor(Qt::green));
        QVERIFY(!button(presenter, "presenterBlack")->isChecked());
        button(presenter, "presenterLast")->click();
        QCOMPARE(player->slideNumber(), 3.0);
        QVERIFY(presenter->nextSlideImage().isNull());
        QCOMPARE(textOf(presenter, "presenterNextCaption"),
                 QStringLiteral("Das ist das letzte Dia."));
        button(presenter, "presenterPrevious")->click();
        QCOMPARE(player->slideNumber(), 2.0);
        // Keys of the player's own window step the presenter screen too.
        QTest::keyClick(player, Qt::Key_Home);
        QCOMPARE(player->slideNumber(), 1.0);
        QCOMPARE(textOf(presenter, "presenterPosition"), QStringLiteral("1 von 3"));

        // Esc here ends the show, and the presenter screen goes with it.
        QTest::keyClick(presenter, Qt::Key_Escape);
        QTRY_VERIFY(!player || !player->isVisible());
        QTRY_VERIFY(!presenter || !presenter->isVisible());
    }

    void remainingTime_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<qint64>("onSlide");
        QTest::addColumn<qint64>("remaining");
        // Slides of 2 s, none of its own (5 s), 4 s.
        QTest::newRow("start") << 0 << qint64(0) << qint64(11000);
        QTest::newRow("into the slide without a time") << 1 << qint64(1000) << qint64(8000);
        QTest::newRow("over its time") << 1 << qint64(9000) << qint64(4000);
        QTest::newRow("last slide, half gone") << 2 << qint64(2000) << qint64(2000);
        QTest::newRow("a clock set back") << 2 << qint64(-500) << qint64(4000);
        QTest::newRow("no such slide") << 3 << qint64(0) << qint64(0);
    }

    void remainingTime()
    {
        QFETCH(int, index);
        QFETCH(qint64, onSlide);
        QFETCH(qint64, remaining);
        const Timeline timeline({{2000, QStringLiteral("Kein")},
                                 {0, QStringLiteral("Kein")},
                                 {4000, QStringLiteral("Überblenden")}});
        QCOMPARE(remainingShowMs(timeline, index, onSlide), remaining);
    }

    void timeText_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("text");
        QTest::newRow("nothing") << qint64(0) << QStringLiteral("0:00");
        QTest::newRow("just under a minute") << qint64(59999) << QStringLiteral("0:59");
        QTest::newRow("minutes") << qint64(605000) << QStringLiteral("10:05");
        QTest::newRow("hours") << qint64(3723000) << QStringLiteral("1:02:03");
        QTest::newRow("negative") << qint64(-3000) << QStringLiteral("0:00");
    }

    void timeText()
    {
        QFETCH(qint64, ms);
        QFETCH(QString, text);
        QCOMPARE(presenterTimeText(ms), text);
    }
};

int main(int argc, char* argv[])
{
    return runOnTwoScreens<PresenterTest>(argc, argv, "presenter_test");
}

#include "presenter_test.moc"
