// The windows and the shared picture cache: what is decoded ahead is used,
// what changed on disk is decoded afresh, and late results of a replaced
// show change nothing.
#include "platform/picture_view.h"
#include "player/playback_controller.h"
#include "player/player.h"
#include "render/decode_ahead.h"
#include "test_pictures.h"
#include "test_program.h"
#include "window_controls.h"

#include <QFile>
#include <QLineEdit>
#include <QMutex>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWaitCondition>

namespace {
const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::magenta};

QColor lowerRight(const QImage& image)
{
    return image.isNull() ? QColor()
                          : image.pixelColor(image.width() * 3 / 4, image.height() * 3 / 4);
}

// Slides 1 … count, each a picture of its own colour shown at 160 × 120.
void putShow(TestProgram& test, int count)
{
    for (int slot = 1; slot <= count; ++slot) {
        const QString path =
            test.picture(QStringLiteral("dia%1.png").arg(slot), QSize(64, 48), colours[slot - 1]);
        DiaRecord& dia = putPicture(test.document(), slot, path, QSizeF(160, 120));
        dia.Left = 100;
        dia.Top = 80;
    }
}

// Holds every decode of one file until released.
struct Gate
{
    QMutex mutex;
    QWaitCondition opened;
    bool open = false;
    int waiting = 0;

    void pass()
    {
        QMutexLocker lock(&mutex);
        ++waiting;
        while (!open)
            opened.wait(&mutex);
    }
    void release()
    {
        const QMutexLocker lock(&mutex);
        open = true;
        opened.wakeAll();
    }
    int held()
    {
        const QMutexLocker lock(&mutex);
        return waiting;
    }
};
} // namespace

class WindowsDecodeAheadTest : public QObject
{
    Q_OBJECT

private slots:
    void pageTurnUsesWhatWasDecodedAhead_data();
    void pageTurnUsesWhatWasDecodedAhead();
    void pageTurnShowsReplacedFile();
    void playerStepUsesWhatWasDecodedAhead_data();
    void playerStepUsesWhatWasDecodedAhead();
    void stripResultAfterReplacedShowDoesNothing();
    void aheadResultAfterPlayerClosedDoesNothing();
};

void WindowsDecodeAheadTest::pageTurnUsesWhatWasDecodedAhead_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<bool>("ahead");
    QTest::newRow("next") << "2"
                          << "3" << true;
    QTest::newRow("after next") << "2"
                                << "4" << true;
    QTest::newRow("previous") << "2"
                              << "1" << true;
    QTest::newRow("a jump") << "1"
                            << "5" << false;
}

// After a page turn the pages around it are decoded on the workers; turning
// onto one of them decodes nothing more, and shows its picture.
void WindowsDecodeAheadTest::pageTurnUsesWhatWasDecodedAhead()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(bool, ahead);
    TestProgram test;
    putShow(test, 5);
    EditorWindow& editor = test.editor();
    control<QLineEdit>(editor, QStringLiteral("Text1"))->setText(from);
    QCoreApplication::processEvents(); // the requests follow the drawn page
    test.program.pictures().waitForIdle();

    const QString path = test.document().Dias(to.toInt())->PicturePath;
    QCOMPARE(test.program.pictures().isReady(path, QSize(160, 120)), ahead);
    const int loadsBefore = test.platform.pictureLoads;
    control<QLineEdit>(editor, QStringLiteral("Text1"))->setText(to);

    QCOMPARE(test.platform.pictureLoads - loadsBefore, ahead ? 0 : 1);
    QCOMPARE(control<PictureView>(editor, QStringLiteral("Image1"))->image().size(),
             QSize(160, 120));
    QCOMPARE(lowerRight(control<PictureView>(editor, QStringLiteral("Image1"))->image()),
             colours[to.toInt() - 1]);
}

// A file rewritten under its name after it was decoded ahead is decoded
// afresh: the page shows what the file holds now.
void WindowsDecodeAheadTest::pageTurnShowsReplacedFile()
{
    TestProgram test;
    putShow(test, 3);
    EditorWindow& editor = test.editor();
    control<QLineEdit>(editor, QStringLiteral("Text1"))->setText(QStringLiteral("3"));
    QCoreApplication::processEvents();
    test.program.pictures().waitForIdle();
    const QString path = test.document().Dias(2)->PicturePath;
    QVERIFY(test.program.pictures().isReady(path, QSize(160, 120)));

    QVERIFY(QFile::remove(path));
    QCOMPARE(
        writeTestPicture(test.folder.path(), QStringLiteral("dia2.png"), QSize(30, 20), Qt::cyan),
        path);
    control<QLineEdit>(editor, QStringLiteral("Text1"))->setText(QStringLiteral("2"));

    QCOMPARE(lowerRight(control<PictureView>(editor, QStringLiteral("Image1"))->image()),
             QColor(Qt::cyan));
}

void WindowsDecodeAheadTest::playerStepUsesWhatWasDecodedAhead_data()
{
    QTest::addColumn<bool>("automatic");
    QTest::addColumn<QString>("step");
    QTest::addColumn<double>("slide");
    QTest::newRow("by hand forward") << false << ">>" << 3.0;
    QTest::newRow("by hand back") << false << "<<" << 1.0;
    QTest::newRow("timed") << true << "tick" << 3.0;
}

// Once a slide is shown the player has the next one and the one before
// decoded ahead; the step to either decodes nothing more.
void WindowsDecodeAheadTest::playerStepUsesWhatWasDecodedAhead()
{
    QFETCH(bool, automatic);
    QFETCH(QString, step);
    QFETCH(double, slide);
    TestProgram test;
    // The page is set while the show is empty, so the editor draws and asks
    // for nothing: whatever is ready was asked for by the player.
    control<QLineEdit>(test.editor(), QStringLiteral("Text1"))->setText(QStringLiteral("2"));
    putShow(test, 4);
    for (int slot = 1; slot <= 4; ++slot) {
        test.document().Dias(slot)->Width = 200;
        test.document().Dias(slot)->Height = 150;
    }
    PlayerWindow* player = test.program.showForm3();
    QVERIFY(player);
    if (automatic)
        control<QPushButton>(player, QStringLiteral("Check1"))->click();
    QCoreApplication::processEvents();
    test.program.pictures().waitForIdle();

    const int loadsBefore = test.platform.pictureLoads;
    if (step == u">>")
        control<QPushButton>(player, QStringLiteral("Command2"))->click();
    else if (step == u"<<")
        control<QPushButton>(player, QStringLiteral("Command1"))->click();
    else
        player->controller().tick();

    QCOMPARE(player->slideNumber(), slide);
    QCOMPARE(test.platform.pictureLoads, loadsBefore);
    QCOMPARE(player->shownPicture().size(), QSize(200, 150));
    QCOMPARE(lowerRight(player->shownPicture()), colours[int(slide) - 1]);
    player->close();
}

// The show is replaced while the strip's pictures are still being decoded:
// what arrives afterwards leaves the new show's empty strip alone.
void WindowsDecodeAheadTest::stripResultAfterReplacedShowDoesNothing()
{
    TestProgram test;
    putShow(test, 3);
    const QString held = test.document().Dias(3)->PicturePath;
    Gate gate;
    test.platform.beforeLoad = [&gate, held](const QString& path) {
        if (path == held)
            gate.pass();
    };
    EditorWindow& editor = test.editor();
    QTimer::singleShot(0, &editor, [&] {
        QTRY_COMPARE(gate.held(), 1);
        test.platform.yesNoAnswers.enqueue(true); // "Wollen Sie wirklich …": yes
        trigger(editor, QStringLiteral("mnuFileNew"));
        gate.release();
    });

    control<QPushButton>(editor, QStringLiteral("Check1"))->setChecked(true);
    test.program.pictures().waitForIdle();
    QCoreApplication::processEvents();

    QVERIFY(test.document().isEmpty());
    for (int i = 1; i <= 14; ++i)
        QVERIFY(!control<PictureView>(editor, QStringLiteral("Image2_%1").arg(size_t(i)))
                     ->hasPicture());
    QCOMPARE(test.platform.loadsOf(held), 1);
}

// The player closes while a slide it asked for is still being decoded; the
// late result reaches no window, and the next player starts as usual.
void WindowsDecodeAheadTest::aheadResultAfterPlayerClosedDoesNothing()
{
    TestProgram test;
    control<QLineEdit>(test.editor(), QStringLiteral("Text1"))
        ->setText(QStringLiteral("1")); // drawn while empty: asks for nothing
    putShow(test, 3);
    const QString held = test.document().Dias(2)->PicturePath;
    Gate gate;
    test.platform.beforeLoad = [&gate, held](const QString& path) {
        if (path == held)
            gate.pass();
    };
    QPointer<PlayerWindow> player = test.program.showForm3();
    QVERIFY(player);
    QTRY_COMPARE(gate.held(), 1);
    player->close();
    QTRY_VERIFY(player.isNull());

    gate.release();
    test.program.pictures().waitForIdle();
    QCoreApplication::processEvents();

    QCOMPARE(control<QLineEdit>(test.editor(), QStringLiteral("Text1"))->text(),
             QStringLiteral("1"));
    player = test.program.showForm3();
    QVERIFY(player);
    QCOMPARE(player->slideNumber(), 1.0);
    control<QPushButton>(player, QStringLiteral("Command2"))->click();
    QCOMPARE(lowerRight(player->shownPicture()), colours[1]);
    QCOMPARE(test.platform.loadsOf(held), 1); // the late result was kept, not decoded again
    player->close();
}

QTEST_MAIN(WindowsDecodeAheadTest)
#include "windows_decode_ahead_test.moc"
