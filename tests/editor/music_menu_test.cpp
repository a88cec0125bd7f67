/*
 * Drives the editor's music commands by triggering their menu actions and checks what ends up in
 * the document, the session and the status bar. Each test builds its own TestProgram, so no music
 * or durations carry over between tests or rows. The file chooser is answered from the fake
 * platform's queue, which has to be filled before the action is triggered. Choosing, removing and
 * refusing to fit are checked straight after the trigger, while a successful fit is waited for
 * through slidesChanged.
 */
#include "document/show_session.h"
#include "test_pictures.h"
#include "test_program.h"
#include "window_controls.h"

#include <QAction>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

// "Ansicht" → "Musik wählen...", "Musik entfernen" and "Anzeigedauer an
// Musik anpassen": through the session, so every window knows, and the show
// counts as changed.
class MusicMenuTest : public QObject
{
    Q_OBJECT

private slots:
    void chooseAndRemoveMusic_data()
    {
        QTest::addColumn<bool>("chosen");
        QTest::newRow("a file chosen") << true;
        QTest::newRow("chooser cancelled") << false;
    }
    void chooseAndRemoveMusic()
    {
        QFETCH(bool, chosen);
        TestProgram test;
        ShowSession& session = test.program.session();
        // The chooser starts in the folder of the music chosen before.
        const QString before = test.folder.filePath(QStringLiteral("alt.ogg"));
        session.setMusicPath(before);
        // Setting the music beforehand may itself count as a change, so the flag is cleared and
        // the spy created only now. What they report below comes from the menu alone.
        session.setModified(false);
        QSignalSpy changes(&session, &ShowSession::musicChanged);
        const QString song = writeTestTone(test.folder.path(), QStringLiteral("lied.wav"), 500);
        if (chosen)
            test.platform.fileAnswers.enqueue(FakePlatform::choice(song));

        control<QAction>(test.editor(), QStringLiteral("mnuViewMusic"))->trigger();
        QCOMPARE(test.platform.fileDialogs.size(), 1);
        const FakePlatform::FileDialogCall call = test.platform.fileDialogs.first();
        QCOMPARE(call.title, QStringLiteral("Musik wählen"));
        for (const char* pattern : {"*.mp3", "*.ogg", "*.opus", "*.flac", "*.wav", "*.m4a"})
            QVERIFY2(call.filter.contains(QLatin1String(pattern)), qPrintable(call.filter));
        QCOMPARE(call.startFolder, test.folder.path());
        QCOMPARE(test.document().Dias(1)->MusicPath, chosen ? song : before);
        QCOMPARE(session.isModified(), chosen);
        QCOMPARE(changes.size(), chosen ? 1 : 0);
        if (chosen)
            QVERIFY(control<QLabel>(test.editor(), QStringLiteral("statusText"))
                        ->text()
                        .contains(song));

        // The cancelled row still has "alt.ogg" to remove and is unmodified up to here, so that
        // row shows that removing marks the show as changed.
        control<QAction>(test.editor(), QStringLiteral("mnuViewNoMusic"))->trigger();
        QVERIFY(test.document().Dias(1)->MusicPath.isEmpty());
        QVERIFY(session.isModified());
        QCOMPARE(control<QLabel>(test.editor(), QStringLiteral("statusText"))->text(),
                 QStringLiteral("Die Show hat keine Musik."));
    }

    // Every slide of the show gets its share of the music's length.
    void displayTimesFollowTheMusic()
    {
        TestProgram test;
        for (int slot = 1; slot <= 3; ++slot) {
            putPicture(test.document(), slot, test.picture(QStringLiteral("%1.png").arg(slot)));
            test.document().Dias(slot)->Duration = 500;
        }
        // The expected share is 6000 / 3 = 2000 for each filled slot. The slots start at 500, so
        // durations left untouched would fail.
        test.document().Dias(1)->MusicPath =
            writeTestTone(test.folder.path(), QStringLiteral("lied.wav"), 6000);
        test.program.session().setModified(false);
        QSignalSpy changed(&test.program.session(), &ShowSession::slidesChanged);

        control<QAction>(test.editor(), QStringLiteral("mnuViewFitMusic"))->trigger();
        // wait() counts only signals that arrive while it runs, so this needs the fit to finish
        // later, from the event loop, and within ten seconds.
        QVERIFY(changed.wait(10000));
        for (int slot = 1; slot <= 3; ++slot)
            QVERIFY2(qAbs(test.document().Dias(slot)->Duration - 2000.0f) <= 10,
                     qPrintable(QString::number(test.document().Dias(slot)->Duration)));
        // Slot 4 holds no picture: it must neither get a share nor be counted when the length is
        // divided.
        QCOMPARE(test.document().Dias(4)->Duration, 0.0f);
        QVERIFY(test.program.session().isModified());
        QVERIFY(control<QLabel>(test.editor(), QStringLiteral("statusText"))
                    ->text()
                    .contains(QStringLiteral("3 Dias")));
    }

    void fitWithoutPlayableMusic_data()
    {
        QTest::addColumn<QString>("music");
        QTest::addColumn<QString>("notice");
        QTest::newRow("no music") << ""
                                  << "keine Musik";
        QTest::newRow("file gone") << "/nirgends/lied.mp3"
                                   << "/nirgends/lied.mp3";
    }
    void fitWithoutPlayableMusic()
    {
        QFETCH(QString, music);
        QFETCH(QString, notice);
        TestProgram test;
        putPicture(test.document(), 1, test.picture(QStringLiteral("a.png")));
        test.document().Dias(1)->Duration = 500;
        test.document().Dias(1)->MusicPath = music;
        control<QAction>(test.editor(), QStringLiteral("mnuViewFitMusic"))->trigger();
        // Nothing is waited for here, so the notice has to be in the status bar by the time the
        // trigger returns.
        QVERIFY2(
            control<QLabel>(test.editor(), QStringLiteral("statusText"))->text().contains(notice),
            qPrintable(control<QLabel>(test.editor(), QStringLiteral("statusText"))->text()));
        QCOMPARE(test.document().Dias(1)->Duration, 500.0f);
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so its moc output has to be included after
// it for the test to link.
QTEST_MAIN(MusicMenuTest)
#include "music_menu_test.moc"
