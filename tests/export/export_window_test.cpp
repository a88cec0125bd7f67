#include "document/conversions.h"
#include "export/export_window.h"
#include "export_fixtures.h"
#include "platform/folder_list.h"
#include "test_pictures.h"
#include "test_program.h"
#include "window_controls.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {
// The program with its export window open. Folders are made in the test
// program's folder.
struct Session : TestProgram
{
    QPointer<ExportWindow> window = program.showForm5();

    QString subfolder(const QString& name)
    {
        QDir(folder.path()).mkpath(name);
        return folder.filePath(name);
    }
    // Opens the folder in the list, names the show and exports.
    void exportTo(const QString& folder, const QString& name)
    {
        QVERIFY(control<FolderList>(window, QStringLiteral("Dir1"))->setPath(folder));
        control<QLineEdit>(window, QStringLiteral("Text1"))->setText(name);
        click(window, QStringLiteral("Command4"));
    }
};

// The two-slide show of the Urlaub example: a.jpg and b.jpg in two folders.
void putUrlaubShow(Session& session, QString& a, QString& b)
{
    a = writeTestPicture(session.subfolder("Bilder"), "a.jpg", {64, 48}, Qt::red);
    b = writeTestPicture(session.subfolder("Fotos"), "b.jpg", {48, 64}, Qt::green);
    Document& document = session.program.document();
    putSlide(document, 1, a, QStringLiteral("a.jpg"));
    putSlide(document, 2, b, QStringLiteral("b.jpg"));
    document.DiaCount = 2;
}
} // namespace

class ExportWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void startState()
    {
        Session session;
        ExportWindow* window = session.window;
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QStringLiteral("DiaShow exportieren"));
        QCOMPARE(window->size(), QSize(254, 277));
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QCOMPARE(control<QLineEdit>(window, QStringLiteral("Text1"))->text(),
                 QStringLiteral("DiaShow - Unbennannt"));
        // Not the working folder: the home folder until an export went elsewhere.
        QCOMPARE(control<FolderList>(window, QStringLiteral("Dir1"))->path(), QDir::homePath());
        QCOMPARE(control<FolderList>(window, QStringLiteral("Dir1"))->toolTip(),
                 QStringLiteral("Exportieren nach..."));
        QCOMPARE(control<QComboBox>(window, QStringLiteral("Drive1"))->currentText(),
                 QStringLiteral("/"));
        QVERIFY(!control<QLabel>(window, QStringLiteral("Label2"))->isVisible());
        QCOMPARE(control<QLabel>(window, QStringLiteral("Label2"))->text(),
                 QStringLiteral("Dateien werden kopiert..Bitte warten"));
        QVERIFY(!control<QProgressBar>(window, QStringLiteral("progress"))->isVisible());
        QCOMPARE(session.program.showForm5(), window); // one instance
    }

    // The Urlaub example: the show file in the export folder names the
    // copies, the header says "C:\Musik", both pictures are copied, and the
    // document, its file and the editor's title stay as they were.
    void exportsShowAndCopies()
    {
        Session session;
        QString a, b;
        putUrlaubShow(session, a, b);
        Document& document = session.program.document();
        document.CurrentFileName = QStringLiteral("/irgendwo/alt.dia");
        const QString music = document.Dias(1)->MusicPath;
        const QString title = session.program.editor().windowTitle();
        const QString folder = session.subfolder("Export");

        session.exportTo(folder, QStringLiteral("Urlaub"));

        QCOMPARE(fileBytes(joinPath(folder, "Urlaub.dia")),
                 exportHeader() + expectedRecord(joinPath(folder, "a.jpg"), "a.jpg") +
                     expectedRecord(joinPath(folder, "b.jpg"), "b.jpg"));
        QCOMPARE(fileBytes(joinPath(folder, "a.jpg")), fileBytes(a));
        QCOMPARE(fileBytes(joinPath(folder, "b.jpg")), fileBytes(b));
        QCOMPARE(entriesUnder(folder), (QStringList{"Urlaub.dia", "a.jpg", "b.jpg"}));
        QVERIFY(session.platform.messages.isEmpty());
        QVERIFY(!session.program.form5());

        QCOMPARE(document.Dias(1)->PicturePath, a);
        QCOMPARE(document.Dias(2)->PicturePath, b);
        QCOMPARE(document.Dias(1)->MusicPath, music);
        QCOMPARE(document.DiaCount, qint16(2));
        QCOMPARE(document.CurrentFileName, QStringLiteral("/irgendwo/alt.dia"));
        QCOMPARE(session.program.editor().windowTitle(), title);
    }

    void emptyShowWritesTheHeaderOnly()
    {
        Session session;
        const QString folder = session.subfolder("Leer");
        session.exportTo(folder, QStringLiteral("Urlaub"));
        QCOMPARE(fileBytes(joinPath(folder, "Urlaub.dia")), exportHeader());
        QCOMPARE(entriesUnder(folder), QStringList{"Urlaub.dia"});
        QVERIFY(!session.program.form5());
    }

    // The export opens again with "Öffnen": the same slides, pictures in the
    // export folder, "C:\Musik" as the show's music. Exported again into its
    // own folder, it copies nothing and the folder stays as it was.
    void exportOpensAgainAndReexports()
    {
        Session session;
        QString a, b;
        putUrlaubShow(session, a, b);
        const QString folder = session.subfolder("Export");
        const QString showFile = joinPath(folder, "Urlaub.dia");
        session.exportTo(folder, QStringLiteral("Urlaub"));
        const QByteArray exported = fileBytes(showFile);
        const QByteArray copyA = fileBytes(joinPath(folder, "a.jpg"));

        session.platform.yesNoAnswers.enqueue(true);
        session.platform.fileAnswers.enqueue(FakePlatform::choice(showFile));
        trigger(session.program.editor(), QStringLiteral("mnuFileOpen"));

        const Document& document = session.program.document();
        QCOMPARE(document.DiaCount, qint16(2));
        QCOMPARE(document.Dias(1)->PicturePath, joinPath(folder, "a.jpg"));
        QCOMPARE(document.Dias(2)->PicturePath, joinPath(folder, "b.jpg"));
        QCOMPARE(document.Dias(1)->MusicPath, QStringLiteral("C:\\Musik"));
        QCOMPARE(document.Dias(2)->PictureName, QStringLiteral("b.jpg"));
        QCOMPARE(document.Dias(2)->Left, 100.0f);
        QCOMPARE(document.DiaTexts(2)->Text, QStringLiteral("Am See"));
        QCOMPARE(document.DiaTexts(2)->Alignment, QStringLiteral("Unten"));
        QVERIFY(!document.isOccupied(3));
        QVERIFY(session.platform.loadPicture(document.Dias(1)->PicturePath, {}));

        // Onto the open show itself the export is refused, and the window
        // stays for another name.
        session.window = session.program.showForm5();
        session.exportTo(folder, QStringLiteral("Urlaub"));
        QCOMPARE(session.platform.messages.size(), 1);
        QCOMPARE(session.platform.messages[0].text,
                 QStringLiteral("Die Datei %1 ist die geöffnete Dia-Show. Bitte wählen Sie für "
                                "den Export einen anderen Namen oder Ordner.")
                     .arg(showFile));
        QVERIFY(session.program.form5());
        QCOMPARE(fileBytes(showFile), exported);

        // Under another name the pictures already there are the copies.
        session.exportTo(folder, QStringLiteral("Kopie"));
        QCOMPARE(fileBytes(joinPath(folder, "Kopie.dia")), exported);
        QCOMPARE(fileBytes(showFile), exported);
        QCOMPARE(fileBytes(joinPath(folder, "a.jpg")), copyA);
        QCOMPARE(entriesUnder(folder), (QStringList{"Kopie.dia", "Urlaub.dia", "a.jpg", "b.jpg"}));
        QCOMPARE(session.platform.messages.size(), 1);
        QCOMPARE(session.platform.questions.size(), 1); // the one before opening
    }

    // A show brought from Windows shows its pictures from its own folder, so
    // the export takes them from there.
    void pictureBesideTheOpenedShowIsExported()
    {
        Session session;
        const QString show = session.subfolder("Mitgebracht");
        const QString see = writeTestPicture(show, "See.jpg", {32, 24});
        QFile file(joinPath(show, "reise.dia"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(exportHeader() + expectedRecord("C:\\Bilder\\see.jpg", "see.jpg"));
        file.close();
        session.platform.fileAnswers.enqueue(FakePlatform::choice(file.fileName()));
        trigger(session.program.editor(), QStringLiteral("mnuFileOpen"));
        QCOMPARE(session.program.document().DiaCount, qint16(1));
        const QString folder = session.subfolder("Export");

        session.window = session.program.showForm5();
        session.exportTo(folder, QStringLiteral("Reise"));

        QCOMPARE(fileBytes(joinPath(folder, "see.jpg")), fileBytes(see));
        QCOMPARE(fileBytes(joinPath(folder, "Reise.dia")),
                 exportHeader() + expectedRecord(joinPath(folder, "see.jpg"), "see.jpg"));
        QVERIFY(session.platform.messages.isEmpty());
    }

    // Events run between copies: the notice is up and the bar moves.
    void progressMovesWhileCopying()
    {
        Session session;
        Document& document = session.program.document();
        const QString pictures = session.subfolder("Bilder");
        for (int slot = 1; slot <= 3; ++slot) {
            const QString name = QStringLiteral("bild%1.jpg").arg(slot);
            putSlide(document, slot, writeTestPicture(pictures, name, {16, 16}), name);
        }
        document.DiaCount = 3;
        const QString folder = session.subfolder("Export");
        QList<QPair<bool, int>> seen; // notice visible, bar value, while events ran
        QTimer watcher;
        watcher.setInterval(0);
        QObject::connect(&watcher, &QTimer::timeout, [&] {
            if (session.window &&
                control<QProgressBar>(session.window, QStringLiteral("progress"))->maximum() == 3) {
                const QPair<bool, int> now{
                    control<QLabel>(session.window, QStringLiteral("Label2"))->isVisible(),
                    control<QProgressBar>(session.window, QStringLiteral("progress"))->value()};
                if (seen.isEmpty() || seen.last() != now)
                    seen.append(now);
            }
            // A second press while the export runs starts nothing.
            if (session.window)
                click(session.window, QStringLiteral("Command4"));
        });
        watcher.start();

        session.exportTo(folder, QStringLiteral("Urlaub"));
        watcher.stop();

        const QList<QPair<bool, int>> expected{{true, 1}, {true, 2}, {true, 3}};
        QCOMPARE(seen, expected);
        QCOMPARE(entriesUnder(folder).size(), 4);
        QVERIFY(session.platform.messages.isEmpty());
        QVERIFY(!session.program.form5());
    }

    // Ending the program while the export lets events run stops it.
    void quittingStopsTheExport()
    {
        Session session;
        QString a, b;
        putUrlaubShow(session, a, b);
        const QString folder = session.subfolder("Export");
        QTimer::singleShot(0, [&] { session.program.quit(); });
        session.exportTo(folder, QStringLiteral("Urlaub"));
        QVERIFY(entriesUnder(folder).isEmpty());
        QVERIFY(session.platform.messages.isEmpty());
    }

    // What cannot be written is said in one stop message; what can is
    // written, and the window still closes.
    void failuresAreListedAndTheWindowCloses()
    {
        Session session;
        QString a, b;
        putUrlaubShow(session, a, b);
        const QString folder = session.subfolder("Export");
        // A target that cannot be replaced, for root too; a folder in the
        // way of a copy only moves the copy to the next free name.
        QDir(folder).mkdir("Urlaub.dia");
        QDir(folder).mkdir("a.jpg");

        session.exportTo(folder, QStringLiteral("Urlaub"));

        QCOMPARE(session.platform.messages.size(), 1);
        const FakePlatform::Message& message = session.platform.messages.first();
        QCOMPARE(message.icon, MessageIcon::Stop);
        QCOMPARE(message.title, QStringLiteral("Kormel"));
        const QStringList lines = message.text.split(u'\n');
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0], QStringLiteral("Folgende Dateien konnten nicht exportiert werden:"));
        QVERIFY2(lines[1].startsWith(joinPath(folder, "Urlaub.dia") +
                                     QStringLiteral(": konnte nicht geschrieben werden")),
                 qPrintable(lines[1]));
        QCOMPARE(fileBytes(joinPath(folder, "b.jpg")), fileBytes(b));
        QCOMPARE(fileBytes(joinPath(folder, "a (2).jpg")), fileBytes(a));
        QVERIFY(QFileInfo(joinPath(folder, "a.jpg")).isDir());
        QVERIFY(!session.program.form5());
    }

    // A stored path naming a file that is no picture: the page view would not
    // show it, so the export does not carry it off.
    void onlyPicturesAreCopied()
    {
        Session session;
        const QString secret = joinPath(session.subfolder("Privat"), "schluessel.jpg");
        {
            QFile file(secret);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("-----BEGIN PRIVATE KEY-----\n");
        }
        putSlide(session.program.document(), 1, secret, QStringLiteral("schluessel.jpg"));
        session.program.document().DiaCount = 1;
        const QString folder = session.subfolder("Export");

        session.exportTo(folder, QStringLiteral("Urlaub"));

        QCOMPARE(entriesUnder(folder), QStringList{"Urlaub.dia"});
        QCOMPARE(session.platform.messages.size(), 1);
        // The line names the file the show points at and what is wrong with it.
        QVERIFY2(session.platform.messages[0].text.contains(
                     secret + QStringLiteral(": kein Bild, das Kormel lesen kann")),
                 qPrintable(session.platform.messages[0].text));
    }

    // A folder without write permission: nothing is written, everything is
    // listed, the window closes. Root writes there anyway, so this runs once
    // more as an ordinary user.
    void readOnlyExportFolder()
    {
        Session session;
        QString a, b;
        putUrlaubShow(session, a, b);
        const QString folder = session.subfolder("Export");
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        QFile probe(joinPath(folder, "probe"));
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ExeOwner);
            QSKIP("This user writes into read-only folders (root).");
        }

        session.exportTo(folder, QStringLiteral("Urlaub"));
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner);

        QVERIFY(entriesUnder(folder).isEmpty());
        QCOMPARE(session.platform.messages.size(), 1);
        QCOMPARE(session.platform.messages[0].icon, MessageIcon::Stop);
        QCOMPARE(session.platform.messages[0].text.split(u'\n').size(), 4);
        QVERIFY(!session.program.form5());
    }

    void failureTextIsCapped_data()
    {
        QTest::addColumn<int>("failures");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("last");
        QTest::newRow("one") << 1 << 2 << "/e/bild1.jpg: Bild nicht gefunden";
        QTest::newRow("twenty") << 20 << 21 << "/e/bild20.jpg: Bild nicht gefunden";
        QTest::newRow("twenty-five") << 25 << 22 << "… und 5 weitere";
    }
    void failureTextIsCapped()
    {
        QFETCH(int, failures);
        QFETCH(int, lines);
        QFETCH(QString, last);
        std::vector<ExportFailure> list;
        for (int i = 1; i <= failures; ++i)
            list.push_back(
                {QStringLiteral("/e/bild%1.jpg").arg(i), ExportProblem::PictureMissing, {}});
        const QStringList text = ExportWindow::failureText(list).split(u'\n');
        QCOMPARE(text.size(), lines);
        QCOMPARE(text.last(), last);
    }

    void slashInTheNameKeepsTheWindowOpen()
    {
        Session session;
        const QString folder = session.subfolder("Export");
        session.exportTo(folder, QStringLiteral("Urlaub/2024"));
        QCOMPARE(session.platform.messages.size(), 1);
        QCOMPARE(session.platform.messages[0].text,
                 QStringLiteral("Der Name der Show darf keinen Schrägstrich enthalten."));
        QCOMPARE(session.platform.messages[0].icon, MessageIcon::Exclamation);
        QVERIFY(entriesUnder(session.folder.path()) == QStringList{"Export"});
        QCOMPARE(session.program.form5(), session.window.data());
        QVERIFY(!control<QLabel>(session.window, QStringLiteral("Label2"))->isVisible());
    }

    void cancelWritesNothing()
    {
        Session session;
        QString a, b;
        putUrlaubShow(session, a, b);
        const QString folder = session.subfolder("Export");
        control<FolderList>(session.window, QStringLiteral("Dir1"))->setPath(folder);
        click(session.window, QStringLiteral("Command3"));
        QVERIFY(!session.program.form5());
        QVERIFY(entriesUnder(folder).isEmpty());
    }

    // "Ordner erstellen" makes the folder in the open one and lists it
    // without opening it; a cancelled, empty or impossible name does nothing.
    void createFolder_data()
    {
        QTest::addColumn<std::optional<QString>>("answer");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("new name") << std::optional<QString>("Neu") << QStringList{"Alt", "Neu"};
        QTest::newRow("cancelled") << std::optional<QString>() << QStringList{"Alt"};
        QTest::newRow("empty") << std::optional<QString>("") << QStringList{"Alt"};
        QTest::newRow("exists already") << std::optional<QString>("Alt") << QStringList{"Alt"};
        QTest::newRow("slash") << std::optional<QString>("a/b") << QStringList{"Alt"};
        QTest::newRow("parent") << std::optional<QString>("..") << QStringList{"Alt"};
    }
    void createFolder()
    {
        QFETCH(std::optional<QString>, answer);
        QFETCH(QStringList, after);
        Session session;
        const QString folder = session.subfolder("Export");
        QDir(folder).mkdir("Alt");
        control<FolderList>(session.window, QStringLiteral("Dir1"))->setPath(folder);
        session.platform.inputAnswers.enqueue(answer);

        click(session.window, QStringLiteral("Command1"));

        QCOMPARE(session.platform.inputs.size(), 1);
        QCOMPARE(session.platform.inputs[0].prompt,
                 QStringLiteral("Bitte geben Sie den neuen Ordnernamen ein!"));
        QCOMPARE(session.platform.inputs[0].title, QStringLiteral("Kormel"));
        QCOMPARE(session.platform.inputs[0].defaultText, QString());
        QCOMPARE(entriesUnder(folder), after);
        QCOMPARE(entriesUnder(session.folder.path()).size(), after.size() + 1);
        QCOMPARE(control<FolderList>(session.window, QStringLiteral("Dir1"))->path(), folder);
        for (const QString& name : after)
            QVERIFY(control<FolderList>(session.window, QStringLiteral("Dir1"))
                        ->itemFor(joinPath(folder, name)));
        QVERIFY(session.platform.messages.isEmpty());
    }

    // "Ordner löschen" removes only an empty folder and opens its parent;
    // every failure gives the same message and the folder stays open.
    void deleteFolder_data()
    {
        QTest::addColumn<QString>("content"); // "", "file" or "folder"
        QTest::addColumn<bool>("removed");
        QTest::newRow("empty folder") << "" << true;
        QTest::newRow("holds a file") << "file" << false;
        QTest::newRow("holds a folder") << "folder" << false;
    }
    void deleteFolder()
    {
        QFETCH(QString, content);
        QFETCH(bool, removed);
        Session session;
        const QString parent = session.subfolder("Export");
        const QString doomed = session.subfolder("Export/Weg");
        if (content == u"file")
            writeTestPicture(doomed, "bild.jpg", {8, 8});
        else if (content == u"folder")
            QDir(doomed).mkdir("innen");
        control<FolderList>(session.window, QStringLiteral("Dir1"))->setPath(doomed);

        click(session.window, QStringLiteral("Command2"));

        QCOMPARE(QFileInfo::exists(doomed), !removed);
        if (removed) {
            QVERIFY(session.platform.messages.isEmpty());
            QCOMPARE(control<FolderList>(session.window, QStringLiteral("Dir1"))->path(), parent);
            QVERIFY(!control<FolderList>(session.window, QStringLiteral("Dir1"))->itemFor(doomed));
        } else {
            QCOMPARE(session.platform.messages.size(), 1);
            QCOMPARE(session.platform.messages[0].text,
                     QStringLiteral("Ordner konnte nicht gelöscht werden, da er Daten enthält!"));
            QCOMPARE(session.platform.messages[0].icon, MessageIcon::None);
            QCOMPARE(session.platform.messages[0].title, QStringLiteral("Kormel"));
            QCOMPARE(control<FolderList>(session.window, QStringLiteral("Dir1"))->path(), doomed);
        }
    }

    void deletingTheRootIsRefused()
    {
        Session session;
        control<FolderList>(session.window, QStringLiteral("Dir1"))->setPath(QStringLiteral("/"));
        click(session.window, QStringLiteral("Command2"));
        QCOMPARE(session.platform.messages.size(), 1);
        QCOMPARE(session.platform.messages[0].text,
                 QStringLiteral("Ordner konnte nicht gelöscht werden, da er Daten enthält!"));
        QCOMPARE(control<FolderList>(session.window, QStringLiteral("Dir1"))->path(),
                 QStringLiteral("/"));
    }

    // The list shows the way up and the sub-folders; activating opens.
    void folderListNavigates()
    {
        Session session;
        const QString top = session.subfolder("Oben");
        const QString below = session.subfolder("Oben/Unten");
        FolderList* list = control<FolderList>(session.window, QStringLiteral("Dir1"));
        QVERIFY(list->setPath(below));
        QVERIFY(list->itemFor(QStringLiteral("/")));
        QTreeWidgetItem* up = list->itemFor(top);
        QVERIFY(up);
        emit list->itemActivated(up, 0);
        QCOMPARE(list->path(), top);
        QTreeWidgetItem* down = list->itemFor(below);
        QVERIFY(down);
        QCOMPARE(down->parent(), list->itemFor(top));
        QVERIFY(!list->setPath(joinPath(top, "fehlt")));
        QCOMPARE(list->path(), top);
    }

    // Enter in the folder list opens the folder; it does not start the
    // export, though "Exportieren" is the default button.
    void enterInTheFolderListOpensTheFolder()
    {
        Session session;
        const QString top = session.subfolder("Oben");
        const QString below = session.subfolder("Oben/Unten");
        FolderList* list = control<FolderList>(session.window, QStringLiteral("Dir1"));
        QVERIFY(list->setPath(top));
        list->setCurrentItem(list->itemFor(below));
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(list->path(), below);
        QVERIFY(entriesUnder(session.folder.path()) == (QStringList{"Oben", "Oben/Unten"}));
        QCOMPARE(session.program.form5(), session.window.data());
    }

    // A show file of that name in the folder is replaced only after a Yes.
    void existingShowFileIsReplacedOnlyOnYes_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Ja") << true;
        QTest::newRow("Nein") << false;
    }
    void existingShowFileIsReplacedOnlyOnYes()
    {
        QFETCH(bool, yes);
        Session session;
        QString a, b;
        putUrlaubShow(session, a, b);
        const QString folder = session.subfolder("Export");
        const QString showFile = joinPath(folder, "Urlaub.dia");
        {
            QFile old(showFile);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("1024\r\n768\r\n\"alt\"\r\n");
        }
        session.platform.yesNoAnswers.enqueue(yes);

        session.exportTo(folder, QStringLiteral("Urlaub"));

        QCOMPARE(session.platform.questions.size(), 1);
        QCOMPARE(
            session.platform.questions[0].text,
            QStringLiteral("Die Datei %1 gibt es schon. Soll sie ersetzt werden?").arg(showFile));
        QCOMPARE(session.platform.questions[0].title, QStringLiteral("Kormel"));
        if (yes) {
            QCOMPARE(fileBytes(showFile), exportHeader() +
                                              expectedRecord(joinPath(folder, "a.jpg"), "a.jpg") +
                                              expectedRecord(joinPath(folder, "b.jpg"), "b.jpg"));
            QVERIFY(!session.program.form5());
        } else {
            QCOMPARE(fileBytes(showFile), QByteArray("1024\r\n768\r\n\"alt\"\r\n"));
            QCOMPARE(entriesUnder(folder), QStringList{"Urlaub.dia"});
            QCOMPARE(session.program.form5(), session.window.data());
        }
        QVERIFY(session.platform.messages.isEmpty());
    }

    void unreadableDriveKeepsTheFolder()
    {
        Session session;
        session.window->close();
        session.platform.drives = {QStringLiteral("/"), session.folder.filePath("fehlt")};
        session.window = session.program.showForm5();
        const QString folder = session.subfolder("Export");
        control<FolderList>(session.window, QStringLiteral("Dir1"))->setPath(folder);
        // As the user picks the drive: the list's activation, not a set index.
        QComboBox* drives = control<QComboBox>(session.window, QStringLiteral("Drive1"));
        drives->setCurrentIndex(1);
        emit drives->activated(1);
        QCOMPARE(control<FolderList>(session.window, QStringLiteral("Dir1"))->path(), folder);
        QVERIFY(session.platform.messages.isEmpty());
    }
};

QTEST_MAIN(ExportWindowTest)
#include "export_window_test.moc"
