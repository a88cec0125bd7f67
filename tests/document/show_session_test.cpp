#include "document/show_session.h"

#include <QSignalSpy>
#include <QTest>

#include <optional>

class ShowSessionTest : public QObject
{
    Q_OBJECT

private slots:
    void pageText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::addColumn<std::optional<int>>("page");
        QTest::newRow("plain") << "3" << 3.0 << std::optional(3);
        QTest::newRow("leading blank of a page number") << " 12" << 12.0 << std::optional(12);
        QTest::newRow("leading number only") << "4abc" << 4.0 << std::optional(4);
        QTest::newRow("half goes to even") << "2.5" << 2.5 << std::optional(2);
        QTest::newRow("no number") << "abc" << 0.0 << std::optional(0);
        QTest::newRow("too large for a slot") << "1e30" << 1e30 << std::optional<int>();
    }
    void pageText()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QFETCH(std::optional<int>, page);
        ShowSession session;
        QSignalSpy changed(&session, &ShowSession::pageChanged);
        session.setPageText(text);
        QCOMPARE(session.pageText(), text);
        QCOMPARE(session.pageValue(), value);
        QCOMPARE(session.page(), page);
        QCOMPARE(changed.count(), 1);
    }

    // Writing the text the page already holds is no change; a refresh
    // always asks the views to draw.
    void sameTextIsNoChange()
    {
        ShowSession session;
        QCOMPARE(session.pageText(), QStringLiteral("1"));
        QSignalSpy changed(&session, &ShowSession::pageChanged);
        session.setPageText(QStringLiteral("1"));
        QCOMPARE(changed.count(), 0);
        session.refreshPage();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(session.pageText(), QStringLiteral("1"));
    }

    // The views hear which slides differ from what they saw last; telling
    // them of writes that changed nothing is no change.
    void slidesChangedMarksModified()
    {
        ShowSession session;
        Document& document = session.document();
        QSignalSpy slides(&session, &ShowSession::slidesChanged);
        QSignalSpy modified(&session, &ShowSession::modifiedChanged);
        for (int slot = 1; slot <= 3; ++slot)
            document.Dias(slot)->PicturePath = QStringLiteral("/b/%1.png").arg(slot);
        document.DiaCount = 3;
        session.notifySlidesChanged();
        document.Dias(2)->Left = 9;
        session.notifySlidesChanged();
        session.notifySlidesChanged();
        QCOMPARE(slides.count(), 2);
        QCOMPARE(slides.at(0).at(0).toInt(), 1);
        QCOMPARE(slides.at(0).at(1).toInt(), 4);
        QCOMPARE(slides.at(1).at(0).toInt(), 2);
        QCOMPARE(slides.at(1).at(1).toInt(), 3);
        QVERIFY(session.isModified());
        QCOMPARE(modified.count(), 1); // only the change from unmodified
        session.setModified(false);
        QCOMPARE(modified.count(), 2);
        QCOMPARE(modified.at(1).at(0).toBool(), false);
    }

    void fileAndFolder()
    {
        ShowSession session;
        QSignalSpy file(&session, &ShowSession::fileChanged);
        session.setFileName(QStringLiteral("/shows/a.dia"));
        session.setFileName(QStringLiteral("/shows/a.dia"));
        QCOMPARE(file.count(), 1);
        QCOMPARE(session.document().CurrentFileName, QStringLiteral("/shows/a.dia"));
    }

    // The show folder is the show file's folder; the file dialog's answers,
    // a cancel included, do not move it.
    void showFolderFollowsTheFile_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("folder");
        QTest::newRow("no file") << ""
                                 << "";
        QTest::newRow("a Linux path") << "/reise/bilder/see.dia"
                                      << "/reise/bilder/";
        QTest::newRow("a Windows path") << "C:\\Reise\\see.dia"
                                        << "C:\\Reise\\";
        QTest::newRow("in the root") << "/see.dia"
                                     << "/";
    }
    void showFolderFollowsTheFile()
    {
        QFETCH(QString, file);
        QFETCH(QString, folder);
        ShowSession session;
        session.setDialogChoice({QStringLiteral("/anderswo/x.dia"), QStringLiteral("x.dia")});
        session.setFileName(file);
        QCOMPARE(session.showFolder(), folder);
        session.setDialogChoice({});
        QCOMPARE(session.showFolder(), folder);
        session.setDialogChoice({QStringLiteral("/anderswo/y.dia"), QStringLiteral("y.dia")});
        QCOMPARE(session.showFolder(), folder);
    }

    // A change is one step: undoing it puts the touched slots and the count
    // back, the show equals its file again and the page turns to the slide.
    void changeIsOneUndoStep()
    {
        ShowSession session;
        Document& document = session.document();
        for (int slot = 1; slot <= 3; ++slot) {
            document.Dias(slot)->PicturePath = QStringLiteral("/b/%1.png").arg(slot);
            document.DiaTexts(slot)->Text = QStringLiteral("Seite %1").arg(slot);
        }
        document.DiaCount = 3;
        session.setModified(false);
        QSignalSpy slides(&session, &ShowSession::slidesChanged);

        QVERIFY(session.change(QStringLiteral("Dia entfernen"), [&] {
            return document.removeSlide(2) == RemoveSlideOutcome::Removed;
        }));
        QCOMPARE(slides.count(), 1);
        QCOMPARE(slides.at(0).at(0).toInt(), 2);
        QCOMPARE(slides.at(0).at(1).toInt(), 4);
        QVERIFY(session.isModified());
        QCOMPARE(session.history().undoText(), QStringLiteral("Dia entfernen"));
        QCOMPARE(document.DiaTexts(2)->Text, QStringLiteral("Seite 3"));

        session.setPageText(QStringLiteral("1"));
        QVERIFY(session.undo());
        QCOMPARE(document.DiaTexts(2)->Text, QStringLiteral("Seite 2"));
        QCOMPARE(document.DiaTexts(3)->Text, QStringLiteral("Seite 3"));
        QCOMPARE(int(document.DiaCount), 3);
        QCOMPARE(session.pageText(), QStringLiteral("2"));
        QVERIFY(!session.isModified());
        QVERIFY(session.redo());
        QCOMPARE(document.DiaTexts(2)->Text, QStringLiteral("Seite 3"));
        QCOMPARE(int(document.DiaCount), 2);
        QVERIFY(session.isModified());
    }

    // What changes while a change is open belongs to it; undo waits for its
    // end. A change that changed nothing records nothing.
    void openChangeCollectsItsParts()
    {
        ShowSession session;
        Document& document = session.document();
        QVERIFY(!session.change(QStringLiteral("nichts"), [] { return false; }));
        QVERIFY(!session.history().canUndo());
        QVERIFY(!session.isModified());

        session.beginChange(QStringLiteral("Bilder importieren"));
        document.Dias(1)->PicturePath = QStringLiteral("/a.png");
        session.notifySlidesChanged();
        session.change(QStringLiteral("Dia zentrieren"), [&] {
            document.Dias(1)->Left = 5;
            return true;
        });
        QVERIFY(session.isChanging());
        QVERIFY(!session.undo());
        document.Dias(2)->PicturePath = QStringLiteral("/b.png");
        session.notifySlidesChanged();
        session.endChange();

        QVERIFY(!session.isChanging());
        QCOMPARE(session.history().undoText(), QStringLiteral("Bilder importieren"));
        QVERIFY(session.undo());
        QVERIFY(!session.history().canUndo());
        QVERIFY(document.Dias(1)->PicturePath.isEmpty());
        QVERIFY(document.Dias(2)->PicturePath.isEmpty());
        QCOMPARE(document.Dias(1)->Left, 0.0f);
    }

    // A change made past the history (notified only) leaves no step equal
    // to the file: undoing the recorded steps keeps the show modified.
    void unrecordedChangeStaysModified()
    {
        ShowSession session;
        Document& document = session.document();
        document.Dias(1)->PicturePath = QStringLiteral("/a.jpg");
        session.change(QStringLiteral("Musik"), [&] {
            document.Dias(1)->MusicPath = QStringLiteral("/m.ogg");
            return true;
        });
        session.setModified(false);
        session.change(QStringLiteral("Übergang"), [&] {
            document.Dias(1)->Effect = QStringLiteral("Zoom");
            return true;
        });
        document.Dias(1)->Left = 7;
        session.notifySlidesChanged();
        QVERIFY(session.undo());
        QVERIFY(session.isModified());
        QVERIFY(session.undo());
        QVERIFY(session.isModified());
    }

    // A show replaced while a change is open (a new show during an import)
    // ends that change without a step: it would bring back the old show.
    void showReplacedDuringAChange()
    {
        ShowSession session;
        session.beginChange(QStringLiteral("Bilder importieren"));
        session.document().Dias(1)->PicturePath = QStringLiteral("/a.png");
        session.notifySlidesChanged();
        session.document().clearShow();
        session.notifyShowReplaced();
        session.endChange();
        QVERIFY(!session.history().canUndo());
        QVERIFY(!session.isChanging());
    }

    // Another show in the document starts a fresh history.
    void showReplacedClearsTheHistory()
    {
        ShowSession session;
        session.change(QStringLiteral("Musik"), [&] {
            session.document().Dias(1)->MusicPath = QStringLiteral("/m.ogg");
            return true;
        });
        QSignalSpy history(&session, &ShowSession::historyChanged);
        session.setModified(false);
        session.notifyShowReplaced();
        QVERIFY(!session.history().canUndo());
        QVERIFY(!session.isModified());
        QVERIFY(history.count() >= 1);
    }
};

QTEST_GUILESS_MAIN(ShowSessionTest)
#include "show_session_test.moc"
