/*
 * Drives the export window through its controls and reads the outcome from the folder, the status
 * label and the fake platform's records. Fixture supplies a tiny show whose painter counts the
 * frames and calls onFrame, so a test can act in the middle of an export. Answers to dialogs have
 * to be queued before the click that leads to them, because the click on the export button returns
 * only when the export is over. The checks can therefore follow it directly, without waiting.
 */
#include "export/video_export_window.h"
#include "fake_platform.h"
#include "window_controls.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace video;

namespace {
const QSize showScreen(320, 240);

// A show of three short slides; `onFrame` runs inside every composed frame,
// where a user's click would arrive while the export runs.
struct Fixture
{
    // The window comes last among the members: it holds a reference to the platform, and its
    // painter uses frames and onFrame. So these are ready before it is built and are still there
    // while it is destroyed.
    QTemporaryDir folder;
    FakePlatform platform;
    int frames = 0;
    std::function<void(int)> onFrame;
    VideoExportWindow window{platform, VideoShow{{{400, ""}, {400, "Zoom"}, {400, ""}},
                                                 [this](QImage& frame, const TimelinePosition& r) {
                                                     QPainter(&frame).fillRect(
                                                         frame.rect(),
                                                         QColor::fromHsv(r.slide * 100, 200, 200));
                                                     // Counted before the call, so onFrame gets 1 for the
                                                     // first frame. Most tests set no onFrame, and
                                                     // calling an empty std::function would throw.
                                                     ++frames;
                                                     if (onFrame)
                                                         onFrame(frames);
                                                 },
                                                 showScreen,
                                                 QString(),
                                                 QString()}};

    Fixture()
    {
        // The last row is the show's own 320 x 240 screen and the first frame rate is 25, the
        // least work the boxes offer: 1200 ms of show are about 30 small frames.
        control<QComboBox>(window, QStringLiteral("sizeBox"))
            ->setCurrentIndex(control<QComboBox>(window, QStringLiteral("sizeBox"))->count() -
                              1); // the show's screen
        control<QComboBox>(window, QStringLiteral("fpsBox"))->setCurrentIndex(0);
        window.show();
    }
    QStringList files() const
    {
        return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }
};
} // namespace

// Each test builds its own Fixture, so messages, questions and queued answers do not carry over. A
// control that has been renamed ends the whole program through control().
class VideoExportWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void settingsFromControls_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("sizeRow");
        QTest::addColumn<int>("fpsRow");
        QTest::addColumn<QString>("expectedFile");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("fps");
        // The numbers after the file are rows of the boxes. Nothing is exported here, so the
        // folder in these paths need not exist.
        QTest::newRow("MP4, 720p, 25")
            << "/v/a.mp4" << 0 << 0 << 0 << "/v/a.mp4" << QSize(1280, 720) << 25;
        QTest::newRow("WebM replaces the MP4 extension")
            << "/v/a.mp4" << 1 << 1 << 1 << "/v/a.webm" << QSize(1920, 1080) << 30;
        // ".2024" is no video extension but part of the name, so the format's extension is added
        // behind it and replaces nothing.
        QTest::newRow("another extension is kept")
            << "/v/Urlaub.2024" << 0 << 2 << 2 << "/v/Urlaub.2024.mp4" << QSize(3840, 2160) << 50;
        QTest::newRow("the show's screen")
            << "/v/a.webm" << 1 << 3 << 3 << "/v/a.webm" << showScreen << 60;
        // An empty name has to stay empty; adding the extension would make it a file called just
        // ".mp4".
        QTest::newRow("no file yet") << "" << 0 << 0 << 0 << "" << QSize(1280, 720) << 25;
    }
    void settingsFromControls()
    {
        QFETCH(QString, file);
        QFETCH(int, format);
        QFETCH(int, sizeRow);
        QFETCH(int, fpsRow);
        QFETCH(QString, expectedFile);
        QFETCH(QSize, size);
        QFETCH(int, fps);
        Fixture f;
        control<QLineEdit>(f.window, QStringLiteral("fileEdit"))->setText(file);
        control<QComboBox>(f.window, QStringLiteral("formatBox"))->setCurrentIndex(format);
        control<QComboBox>(f.window, QStringLiteral("sizeBox"))->setCurrentIndex(sizeRow);
        control<QComboBox>(f.window, QStringLiteral("fpsBox"))->setCurrentIndex(fpsRow);
        const VideoSettings settings = f.window.settings();
        QCOMPARE(settings.fileName, expectedFile);
        // The rows of the format box have to be in the order of Container's values, as row and
        // value are compared directly.
        QCOMPARE(int(settings.container), format);
        QCOMPARE(settings.size, size);
        QCOMPARE(settings.fps, fps);
    }

    void browseAddsTheExtension()
    {
        Fixture f;
        control<QComboBox>(f.window, QStringLiteral("formatBox"))->setCurrentIndex(1);
        // The user's answer has no extension, and the format was set to WebM first, so both the
        // added ending and the dialog's filter have to follow the box.
        f.platform.fileAnswers.enqueue(FakePlatform::choice(f.folder.filePath("Urlaub")));
        control<QPushButton>(f.window, QStringLiteral("browseButton"))->click();
        QCOMPARE(control<QLineEdit>(f.window, QStringLiteral("fileEdit"))->text(),
                 f.folder.filePath("Urlaub.webm"));
        QCOMPARE(f.platform.fileDialogs.size(), 1);
        QVERIFY(f.platform.fileDialogs[0].save);
        QVERIFY(f.platform.fileDialogs[0].filter.contains("*.webm"));
    }

    void exports()
    {
        // The name is entered without an extension, so the file that appears also shows that the
        // export uses the completed name.
        Fixture f;
        // The exports' one progress window, while the frames are written.
        QPointer<QProgressDialog> progress;
        int highest = -1;
        // The progress window can be looked for only once the export runs, so the first composed
        // frame does it. The QPointer turns null if the window is deleted, which keeps the later
        // uses valid.
        f.onFrame = [&](int) {
            if (progress)
                return;
            progress = f.window.findChild<QProgressDialog*>(QStringLiteral("exportProgress"));
        };
        QTimer watch;
        // With an interval of 0 the timer fires whenever events are handled. It gets a turn only
        // because the export handles events while it works, and so it sees the values a user would
        // see.
        watch.setInterval(0);
        connect(&watch, &QTimer::timeout, [&] {
            if (progress)
                highest = std::max(highest, progress->value());
        });
        watch.start();
        control<QLineEdit>(f.window, QStringLiteral("fileEdit"))
            ->setText(f.folder.filePath("show"));
        control<QPushButton>(f.window, QStringLiteral("exportButton"))->click();
        QCOMPARE(f.files(), QStringList{"show.mp4"});
        QVERIFY(QFileInfo(f.folder.filePath("show.mp4")).size() > 0);
        // Starting at -1, this reaches 100 only if the progress window was found and still showed
        // its full value while events were handled.
        QCOMPARE(highest, 100);
        // Whether the progress window is deleted or only hidden at the end is left open.
        QVERIFY(!progress || !progress->isVisible());
        QCOMPARE(control<QLabel>(f.window, QStringLiteral("statusLabel"))->text(),
                 QStringLiteral("Das Video ist fertig."));
        QVERIFY(!f.window.isExporting());
        QVERIFY(control<QPushButton>(f.window, QStringLiteral("exportButton"))->isEnabled());
        QCOMPARE(f.platform.messages.size(), 1);
        QCOMPARE(f.platform.messages[0].icon, MessageIcon::Information);
        QVERIFY(f.platform.messages[0].text.contains("show.mp4"));
    }

    // What the user does while the export runs: the controls are locked,
    // and "Abbrechen" or closing the window stop it and leave nothing.
    void interrupted_data()
    {
        QTest::addColumn<bool>("closeWindow");
        QTest::addColumn<bool>("inProgressWindow");
        QTest::newRow("Abbrechen") << false << false;
        QTest::newRow("Abbrechen of the progress window") << false << true;
        QTest::newRow("window closed") << true << false;
    }
    void interrupted()
    {
        QFETCH(bool, closeWindow);
        QFETCH(bool, inProgressWindow);
        Fixture f;
        bool lockedMeanwhile = false;
        f.onFrame = [&](int frame) {
            // The third frame is well inside the export. Acting on one frame only also keeps the
            // click from being repeated.
            if (frame != 3)
                return;
            lockedMeanwhile =
                !control<QPushButton>(f.window, QStringLiteral("exportButton"))->isEnabled() &&
                !control<QLineEdit>(f.window, QStringLiteral("fileEdit"))->isEnabled() &&
                control<QPushButton>(f.window, QStringLiteral("cancelButton"))->isEnabled();
            auto* progress = f.window.findChild<QProgressDialog*>(QStringLiteral("exportProgress"));
            lockedMeanwhile = lockedMeanwhile && progress;
            if (closeWindow)
                f.window.close();
            else if (inProgressWindow && progress)
                progress->cancel();
            else
                control<QPushButton>(f.window, QStringLiteral("cancelButton"))->click();
        };
        control<QLineEdit>(f.window, QStringLiteral("fileEdit"))
            ->setText(f.folder.filePath("show.mp4"));
        control<QPushButton>(f.window, QStringLiteral("exportButton"))->click();
        QVERIFY(lockedMeanwhile);
        // The export has to stop after the frame in which it was interrupted, without composing a
        // fourth.
        QCOMPARE(f.frames, 3);
        QCOMPARE(f.files(), QStringList{});
        QVERIFY(!f.window.isExporting());
        // The user knows about the cancelling, so only the status label tells of it and no message
        // box appears.
        QVERIFY(f.platform.messages.isEmpty());
        // Closing during the export has to close the window in the end as well, while both ways of
        // cancelling leave it open.
        QCOMPARE(f.window.isVisible(), !closeWindow);
        QVERIFY(control<QLabel>(f.window, QStringLiteral("statusLabel"))
                    ->text()
                    .contains("abgebrochen"));
    }

    void existingFile_data()
    {
        QTest::addColumn<bool>("replace");
        QTest::newRow("kept") << false;
        QTest::newRow("replaced") << true;
    }
    void existingFile()
    {
        QFETCH(bool, replace);
        Fixture f;
        const QString path = f.folder.filePath("show.mp4");
        {
            // The block closes the file, so its content is on the disk before the export looks at
            // it.
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("alt");
        }
        f.platform.yesNoAnswers.enqueue(replace);
        control<QLineEdit>(f.window, QStringLiteral("fileEdit"))->setText(path);
        control<QPushButton>(f.window, QStringLiteral("exportButton"))->click();
        QCOMPARE(f.platform.questions.size(), 1);
        QVERIFY(f.platform.questions[0].text.contains("show.mp4"));
        // Declining must end the export before any frame is composed, not only before the file is
        // replaced.
        QCOMPARE(f.frames > 0, replace);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Kept means the three old bytes are unchanged; replaced means that anything else is
        // there.
        QCOMPARE(file.readAll() == "alt", !replace);
    }

    // A picture of the show is never the video's target, whatever is answered.
    void aFileOfTheShowIsRefused()
    {
        Fixture f;
        const QString picture = f.folder.filePath("bild.mp4");
        {
            QFile file(picture);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("Bild");
        }
        // The painter is left empty, as a refused export composes no frame.
        VideoShow show{{{400, ""}}, {}, showScreen, QString(), QString()};
        show.showFiles = {picture};
        // This show takes the place of the Fixture's own, so the window has to ask the source for
        // the files that belong to the show.
        f.window.setShowSource([show] { return show; });
        control<QLineEdit>(f.window, QStringLiteral("fileEdit"))->setText(picture);
        // A yes is waiting in case the window asks whether to replace the file. The refusal has to
        // come before that question, so the answer stays unused.
        f.platform.yesNoAnswers.enqueue(true);
        control<QPushButton>(f.window, QStringLiteral("exportButton"))->click();
        QVERIFY(f.platform.questions.isEmpty());
        QCOMPARE(f.platform.messages.size(), 1);
        QVERIFY2(f.platform.messages[0].text.contains(u"gehört zur Show selbst"),
                 qPrintable(f.platform.messages[0].text));
        QFile file(picture);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("Bild"));
    }

    void failureIsShown()
    {
        Fixture f;
        // The window accepts the name; the missing folder is reported by the export and has to
        // reach the user with its name in it.
        control<QLineEdit>(f.window, QStringLiteral("fileEdit"))
            ->setText(f.folder.filePath("fehlt/show.mp4"));
        control<QPushButton>(f.window, QStringLiteral("exportButton"))->click();
        QCOMPARE(f.platform.messages.size(), 1);
        QCOMPARE(f.platform.messages[0].icon, MessageIcon::Exclamation);
        QVERIFY2(f.platform.messages[0].text.contains("fehlt"),
                 qPrintable(f.platform.messages[0].text));
        // The label repeats the message, so the reason can still be read after the message box is
        // closed.
        QCOMPARE(control<QLabel>(f.window, QStringLiteral("statusLabel"))->text(),
                 f.platform.messages[0].text);
        QCOMPARE(f.files(), QStringList{});
        // The controls were locked for the export and have to be free again after a failure, so
        // that the user can correct the name and retry.
        QVERIFY(control<QPushButton>(f.window, QStringLiteral("exportButton"))->isEnabled());
    }
};

QTEST_MAIN(VideoExportWindowTest)
#include "video_export_window_test.moc"
