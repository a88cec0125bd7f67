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

    void slidesChangedMarksModified()
    {
        ShowSession session;
        QSignalSpy slides(&session, &ShowSession::slidesChanged);
        QSignalSpy modified(&session, &ShowSession::modifiedChanged);
        session.notifySlidesChanged(4, 9);
        session.notifySlidesChanged(2, 2);
        QCOMPARE(slides.count(), 2);
        QCOMPARE(slides.at(0).at(0).toInt(), 4);
        QCOMPARE(slides.at(0).at(1).toInt(), 9);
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
};

QTEST_GUILESS_MAIN(ShowSessionTest)
#include "show_session_test.moc"
