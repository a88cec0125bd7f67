/*
 * Drives the picture browser through real windows: a test lays out folders and files in a
 * temporary directory, opens the browser from the import window, works its controls by name and
 * compares the lists that result. Pictures picked in File1 arrive as full paths in List1 of the
 * import window once the browser's Command1 is clicked. The shared TestProgram owns the windows
 * and the temporary directory, and it is rebuilt for each test, so nothing selected or imported
 * carries over. A browser pointer is good only until its Command1 or Command2 is clicked, so the
 * browser has to be opened again for a second round.
 */
#include "import/import_window.h"
#include "import/picture_browser.h"
#include "platform/folder_list.h"
#include "platform/picture_view.h"
#include "test_pictures.h"
#include "test_program.h"
#include "window_controls.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <memory>

class PictureBrowserTest : public QObject
{
    Q_OBJECT

private:
    // Set by init() and dropped by cleanup(), so it is null outside a running test. The helpers
    // below dereference it unchecked.
    std::unique_ptr<TestProgram> m_test;

    // Makes the folder together with any missing parents, so "Laufwerk/Arbeit/Fotos" works in one
    // call, and a folder that already exists is no error. The helpers stop with qFatal because a
    // failing QVERIFY would only return from the helper and let the test run on.
    QString folder(const QString& name)
    {
        const QString path = m_test->folder.filePath(name);
        if (!QDir().mkpath(path))
            qFatal("cannot make %s", qPrintable(path));
        return path;
    }

    // Leaves an empty file, which is enough for a listing that goes by name but cannot be decoded
    // as a picture. The folder must exist already.
    static void touch(const QString& folder, const QString& name)
    {
        QFile file(QDir(folder).filePath(name));
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(file.fileName()));
    }

    static QStringList entries(const QListWidget* list)
    {
        QStringList result;
        for (int row = 0; row < list->count(); ++row)
            result << list->item(row)->text();
        return result;
    }

    // Adds to the selection without clearing what was selected before. A name has to match exactly
    // one entry, so a file missing from the listing stops the run here instead of showing up later
    // as a wrong result.
    static void select(QListWidget* list, const QStringList& names)
    {
        for (const QString& name : names) {
            const auto found = list->findItems(name, Qt::MatchExactly);
            if (found.size() != 1)
                qFatal("no entry %s", qPrintable(name));
            found.first()->setSelected(true);
        }
    }

    // The browser opened from the import window, showing `path`.
    PictureBrowser* browse(const QString& path)
    {
        ImportWindow* importWindow = m_test->program.showForm4();
        if (!importWindow)
            qFatal("import window did not open");
        // The click is what creates the browser, so form6() may only be asked afterwards.
        control<QPushButton>(importWindow, QStringLiteral("Command1"))->click();
        PictureBrowser* browser = m_test->program.form6();
        if (!browser || !browser->setFolder(path))
            qFatal("browser did not open %s", qPrintable(path));
        return browser;
    }

private slots:
    // QTest calls init() before and cleanup() after each test function, and for each data row too.
    void init() { m_test = std::make_unique<TestProgram>(); }
    void cleanup() { m_test.reset(); }

    void patternFilter()
    {
        const QString bilder = folder(QStringLiteral("Bilder"));
        for (const QString name : {"notes.txt", "B.JPG", "b.gif", "a.jpg", "c.jpeg.bak"})
            touch(bilder, name);
        // A folder whose name fits the picture pattern must not be listed among the files.
        folder(QStringLiteral("Bilder/Unterordner.jpg"));
        PictureBrowser* browser = browse(bilder);
        QCOMPARE(browser->windowTitle(), QStringLiteral("Bilder auswählen"));
        // The order ignores case: "b.gif" comes before "B.JPG" because g sorts before j, while a
        // plain byte order would put "B.JPG" first. "c.jpeg.bak" is left out because only the last
        // ending counts.
        QCOMPARE(entries(control<QListWidget>(browser, QStringLiteral("File1"))),
                 (QStringList{"a.jpg", "b.gif", "B.JPG"}));
        QCOMPARE(control<QListWidget>(browser, QStringLiteral("File1"))->selectionMode(),
                 QAbstractItemView::ExtendedSelection);
    }

    void handsOverInListOrder()
    {
        const QString bilder = folder(QStringLiteral("Bilder"));
        for (const QString name : {"a.jpg", "b.gif", "c.bmp"})
            touch(bilder, name);
        PictureBrowser* browser = browse(bilder);
        // Becomes null when the browser is destroyed, which a raw pointer could not show.
        QPointer<PictureBrowser> guard(browser);
        // Selected from the bottom up on purpose: the import list must still receive a.jpg before
        // c.bmp.
        select(control<QListWidget>(browser, QStringLiteral("File1")), {"c.bmp", "a.jpg"});
        control<QPushButton>(browser, QStringLiteral("Command1"))->click();

        QCOMPARE(entries(control<QListWidget>(m_test->program.form4(), QStringLiteral("List1"))),
                 (QStringList{bilder + "/a.jpg", bilder + "/c.bmp"}));
        // The program lets go of the browser at once, but the object itself goes later through the
        // event loop, so the next check has to wait for it.
        QCOMPARE(m_test->program.form6(), nullptr);
        QTRY_VERIFY(guard.isNull());
    }

    void rootFolderPath()
    {
        // The root path already ends in a slash, so joining folder, slash and name blindly would
        // give "//a.jpg" instead of "/a.jpg".
        PictureBrowser* browser = browse(QStringLiteral("/"));
        QCOMPARE(browser->folder(), QStringLiteral("/"));
        QCOMPARE(control<FolderList>(browser, QStringLiteral("Dir1"))->topLevelItem(0)->text(0),
                 QStringLiteral("/"));
        // The test cannot count on writing to the root folder, so it puts a made-up entry in place
        // of the real listing.
        control<QListWidget>(browser, QStringLiteral("File1"))->clear();
        control<QListWidget>(browser, QStringLiteral("File1"))->addItem(QStringLiteral("a.jpg"));
        select(control<QListWidget>(browser, QStringLiteral("File1")), {"a.jpg"});
        control<QPushButton>(browser, QStringLiteral("Command1"))->click();
        QCOMPARE(entries(control<QListWidget>(m_test->program.form4(), QStringLiteral("List1"))),
                 QStringList{"/a.jpg"});
    }

    void nothingSelectedOrCancelled_data()
    {
        // Both rows must leave the import list empty and the browser closed. Only the cancelling
        // row selects a picture, to show that the selection is dropped.
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK with nothing selected") << true;
        QTest::newRow("Abbrechen with a selection") << false;
    }
    void nothingSelectedOrCancelled()
    {
        QFETCH(bool, ok);
        const QString bilder = folder(QStringLiteral("Bilder"));
        touch(bilder, QStringLiteral("a.jpg"));
        PictureBrowser* browser = browse(bilder);
        if (!ok)
            select(control<QListWidget>(browser, QStringLiteral("File1")), {"a.jpg"});
        (ok ? control<QPushButton>(browser, QStringLiteral("Command1"))
            : control<QPushButton>(browser, QStringLiteral("Command2")))
            ->click();
        QCOMPARE(control<QListWidget>(m_test->program.form4(), QStringLiteral("List1"))->count(),
                 0);
        QCOMPARE(m_test->program.form6(), nullptr);
    }

    void twoFoldersInOneList()
    {
        const QString first = folder(QStringLiteral("Sommer"));
        const QString second = folder(QStringLiteral("Winter"));
        touch(first, QStringLiteral("see.jpg"));
        touch(second, QStringLiteral("berg.jpg"));
        touch(second, QStringLiteral("schnee.jpg"));

        PictureBrowser* browser = browse(first);
        select(control<QListWidget>(browser, QStringLiteral("File1")), {"see.jpg"});
        control<QPushButton>(browser, QStringLiteral("Command1"))->click();
        // The first browser is gone after its click. The second one appends to the same import
        // list, so see.jpg stays on top and the Winter pictures follow in list order, not in the
        // order they are selected.
        browser = browse(second);
        select(control<QListWidget>(browser, QStringLiteral("File1")), {"schnee.jpg", "berg.jpg"});
        control<QPushButton>(browser, QStringLiteral("Command1"))->click();

        QCOMPARE(entries(control<QListWidget>(m_test->program.form4(), QStringLiteral("List1"))),
                 (QStringList{first + "/see.jpg", second + "/berg.jpg", second + "/schnee.jpg"}));
    }

    void okAfterTheImportWindowClosed()
    {
        const QString bilder = folder(QStringLiteral("Bilder"));
        touch(bilder, QStringLiteral("a.jpg"));
        PictureBrowser* browser = browse(bilder);
        QPointer<ImportWindow> importWindow = m_test->program.form4();
        control<QPushButton>(importWindow, QStringLiteral("Command5"))->click();
        // Closing destroys the window only later. Without this wait the OK click could still find
        // the old import window and would not test the case of having none.
        QTRY_VERIFY(importWindow.isNull());

        select(control<QListWidget>(browser, QStringLiteral("File1")), {"a.jpg"});
        control<QPushButton>(browser, QStringLiteral("Command1"))->click();
        QCOMPARE(m_test->program.form6(), nullptr);
        ImportWindow* reopened = m_test->program.showForm4();
        QVERIFY(reopened);
        // The pictures confirmed while no import window existed are not kept for the next one.
        QCOMPARE(control<QListWidget>(reopened, QStringLiteral("List1"))->count(), 0);
    }

    // Never the working folder: the folder pictures were last chosen in.
    void startsAtTheFolderLastUsed()
    {
        const QString drive = folder(QStringLiteral("Laufwerk"));
        const QString work = folder(QStringLiteral("Laufwerk/Arbeit/Fotos"));
        const QString elsewhere = folder(QStringLiteral("Anderswo"));
        touch(work, QStringLiteral("x.png"));
        // Both drives contain the work folder, since "/" contains everything. The check of Drive1
        // further down expects the closer one, Laufwerk, to be chosen.
        m_test->platform.drives = {QStringLiteral("/"), drive};
        // The working folder belongs to the whole process, so it is remembered here and put back
        // once the second browser has opened.
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(elsewhere));
        control<QPushButton>(m_test->program.showForm4(), QStringLiteral("Command1"))->click();
        PictureBrowser* first = m_test->program.form6();
        QVERIFY(first);
        QVERIFY(first->folder() != elsewhere);
        QVERIFY(first->setFolder(work));
        control<QListWidget>(first, QStringLiteral("File1"))->item(0)->setSelected(true);
        click(first, QStringLiteral("Command1"));
        // Carries out pending deletions now, so the second browser is a new object and has to get
        // its folder from what the program remembered.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!m_test->program.form6());

        control<QPushButton>(m_test->program.showForm4(), QStringLiteral("Command1"))->click();
        QDir::setCurrent(before);

        PictureBrowser* browser = m_test->program.form6();
        QVERIFY(browser);
        QCOMPARE(browser->folder(), work);
        QCOMPARE(control<QComboBox>(browser, QStringLiteral("Drive1"))->currentText(), drive);
        QCOMPARE(entries(control<QListWidget>(browser, QStringLiteral("File1"))),
                 QStringList{"x.png"});
        // The way from the drive down to the folder.
        QTreeWidgetItem* item =
            control<FolderList>(browser, QStringLiteral("Dir1"))->topLevelItem(0);
        QStringList way;
        // Following the first child is enough because each folder on this way has just one
        // subfolder. The top row carries the drive's full path, the rows below only their own
        // names.
        for (; item; item = item->childCount() ? item->child(0) : nullptr)
            way << item->text(0);
        QCOMPARE(way, (QStringList{drive, "Arbeit", "Fotos"}));
    }

    void folderList()
    {
        const QString top = folder(QStringLiteral("Oben"));
        const QString inner = folder(QStringLiteral("Oben/innen"));
        folder(QStringLiteral("Oben/Andere"));
        touch(inner, QStringLiteral("tief.gif"));
        PictureBrowser* browser = browse(top);
        QTreeWidgetItem* current =
            control<FolderList>(browser, QStringLiteral("Dir1"))->currentItem();
        QVERIFY(current);
        QCOMPARE(current->text(0), QStringLiteral("Oben"));
        QStringList children;
        for (int i = 0; i < current->childCount(); ++i)
            children << current->child(i)->text(0);
        QCOMPARE(children, (QStringList{"Andere", "innen"}));

        // Emitting the signal by hand stands in for the user activating the row. Row 1 is "innen",
        // as the check above has established.
        emit control<FolderList>(browser, QStringLiteral("Dir1"))
            ->itemActivated(current->child(1), 0);
        QCOMPARE(browser->folder(), inner);
        QCOMPARE(entries(control<QListWidget>(browser, QStringLiteral("File1"))),
                 QStringList{"tief.gif"});
        // The current row is read anew because it is now "innen", and its parent leads back up to
        // "Oben".
        emit control<FolderList>(browser, QStringLiteral("Dir1"))
            ->itemActivated(
                control<FolderList>(browser, QStringLiteral("Dir1"))->currentItem()->parent(), 0);
        QCOMPARE(browser->folder(), top);
    }

    void driveList_data()
    {
        QTest::addColumn<bool>("readable");
        QTest::newRow("a readable drive opens") << true;
        QTest::newRow("a missing drive leaves the folder") << false;
    }
    void driveList()
    {
        QFETCH(bool, readable);
        const QString start = folder(QStringLiteral("Start"));
        // The path "weg" is named but never created, so opening it as a drive has to fail.
        const QString other =
            readable ? folder(QStringLiteral("Stick")) : m_test->folder.filePath("weg");
        touch(start, QStringLiteral("s.jpg"));
        m_test->platform.drives = {QStringLiteral("/"), other};
        PictureBrowser* browser = browse(start);
        QCOMPARE(control<QComboBox>(browser, QStringLiteral("Drive1"))->currentText(),
                 QStringLiteral("/"));

        // Setting the index from code does not emit activated(), which Qt keeps for choices made
        // by the user, so the signal is sent separately.
        control<QComboBox>(browser, QStringLiteral("Drive1"))->setCurrentIndex(1);
        emit control<QComboBox>(browser, QStringLiteral("Drive1"))->activated(1);
        QCOMPARE(browser->folder(), readable ? other : start);
        // After a failed change the box must go back to "/", or it would name a drive whose folder
        // is not the one shown. The new drive is empty, so its file list is too.
        QCOMPARE(control<QComboBox>(browser, QStringLiteral("Drive1"))->currentText(),
                 readable ? other : QStringLiteral("/"));
        QCOMPARE(entries(control<QListWidget>(browser, QStringLiteral("File1"))),
                 readable ? QStringList() : QStringList{"s.jpg"});
    }

    void preview()
    {
        const QString bilder = folder(QStringLiteral("Vorschau"));
        // By name a.png comes before kaputt.jpg, which makes them rows 0 and 1 below.
        writeTestPicture(bilder, QStringLiteral("a.png"), {300, 200});
        touch(bilder, QStringLiteral("kaputt.jpg"));
        PictureBrowser* browser = browse(bilder);
        QCOMPARE(control<PictureView>(browser, QStringLiteral("Picture1"))
                     ->palette()
                     .color(QPalette::Window),
                 QColor(Qt::white));
        QVERIFY(
            !control<PictureView>(browser, QStringLiteral("Picture1"))
                 ->geometry()
                 .intersects(control<QListWidget>(browser, QStringLiteral("File1"))->geometry()));

        control<QListWidget>(browser, QStringLiteral("File1"))->setCurrentRow(0);
        QVERIFY(control<PictureView>(browser, QStringLiteral("Picture1"))->hasPicture());
        // The view holds an image of its own size, not the 300 by 200 of the file.
        QCOMPARE(control<PictureView>(browser, QStringLiteral("Picture1"))->image().size(),
                 control<PictureView>(browser, QStringLiteral("Picture1"))->size());
        const QImage shown = control<PictureView>(browser, QStringLiteral("Picture1"))->image();
        control<QListWidget>(browser, QStringLiteral("File1"))->setCurrentRow(1);
        // A file that cannot be decoded leaves the previous preview standing. QImage compares by
        // content, so this holds even if the view made a new image.
        QCOMPARE(control<PictureView>(browser, QStringLiteral("Picture1"))->image(), shown);

        // The unreadable file can still be handed over.
        select(control<QListWidget>(browser, QStringLiteral("File1")), {"kaputt.jpg"});
        control<QPushButton>(browser, QStringLiteral("Command1"))->click();
        QCOMPARE(entries(control<QListWidget>(m_test->program.form4(), QStringLiteral("List1"))),
                 QStringList{bilder + "/kaputt.jpg"});
    }
};

// Supplies main() with the application object that widgets need. The moc include has to follow the
// class, because a Q_OBJECT class declared in a .cpp file gets its generated code that way.
QTEST_MAIN(PictureBrowserTest)
#include "picture_browser_test.moc"
