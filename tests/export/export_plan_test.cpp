/*
 * Tests how an export is planned and carried out. planExport turns a show and its settings into a
 * plan that holds the new show file's bytes, a list of copies and the failures already known;
 * runPlan then writes the file and makes the copies. Tests build a Document with putSlide, export
 * it into a temporary folder and compare the show file byte for byte with exportHeader and
 * expectedRecord. The rest covers the small functions the plan depends on, for names, picture
 * lookup and replacing writes. The pictures and music must exist on disk before planExport is
 * called, because it looks them up and compares them with files in the export folder.
 */
#include "document/conversions.h"
#include "export/export_plan.h"
#include "export_fixtures.h"
#include "test_pictures.h"

#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

// QTest keeps column values in QVariants, so the type must be declared before addColumn and QFETCH
// use it.
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {
// What the window does with a plan, without the window.
std::vector<ExportFailure> runPlan(const ExportPlan& plan)
{
    // Starts with the failures found while planning and adds those met while writing. An empty
    // result means both went well; a result as long as plan.failures means that the writing added
    // none.
    std::vector<ExportFailure> failures = plan.failures;
    if (auto failure = writeFileReplacing(plan.showFilePath, plan.showFileBytes))
        failures.push_back(*failure);
    // Copies marked sameFile are made as well, even when source and target are one file.
    // copyFileReplacing reports no failure for that and leaves the file as it is.
    for (const ExportCopy& copy : plan.copies) {
        if (auto failure = copyFileReplacing(copy.source, copy.target))
            failures.push_back(*failure);
    }
    return failures;
}

// Makes the folders in between too, so a name such as "a/b/Export" works, and a folder that
// already exists is no problem. Returns the full path.
QString makeFolder(const QTemporaryDir& root, const QString& name)
{
    QDir(root.path()).mkpath(name);
    return root.filePath(name);
}
} // namespace

class ExportPlanTest : public QObject
{
    Q_OBJECT

private slots:
    void copyName_data()
    {
        QTest::addColumn<QString>("pictureName");
        QTest::addColumn<QString>("picturePath");
        QTest::addColumn<std::optional<QString>>("expected");
        // An optional without a value is the answer for a name that cannot serve as a file name.
        const std::optional<QString> refused;
        QTest::newRow("bare name") << "bild.jpg"
                                   << "/x/y.jpg" << std::optional<QString>("bild.jpg");
        // Only the part after the last separator counts, and both kinds of slash separate on every
        // system: "../../.bashrc" gives ".bashrc" and "..\..\boot.ini" gives "boot.ini".
        QTest::newRow("climbing out") << "../../.bashrc"
                                      << "/x/y.jpg" << std::optional<QString>(".bashrc");
        QTest::newRow("windows folders") << "..\\..\\boot.ini"
                                         << "/x/y.jpg" << std::optional<QString>("boot.ini");
        QTest::newRow("absolute") << "/etc/passwd"
                                  << "/x/y.jpg" << std::optional<QString>("passwd");
        QTest::newRow("empty name takes the stored path's last part")
            << ""
            << "C:\\Bilder\\see.jpg" << std::optional<QString>("see.jpg");
        // A name that is present but useless is refused outright. The stored path would offer
        // "y.jpg", but it is consulted only when the name is empty.
        QTest::newRow("ends in dot dot") << "sub/.."
                                         << "/x/y.jpg" << refused;
        QTest::newRow("dot") << "."
                             << "/x/y.jpg" << refused;
        QTest::newRow("ends in a separator") << "sub\\"
                                             << "/x/y.jpg" << refused;
        QTest::newRow("empty name, path ends in a separator") << ""
                                                              << "/x/" << refused;
    }
    void copyName()
    {
        QFETCH(QString, pictureName);
        QFETCH(QString, picturePath);
        QFETCH(std::optional<QString>, expected);
        DiaRecord dia;
        dia.PictureName = pictureName;
        dia.PicturePath = picturePath;
        // Without the colons this would name the test method, which hides the free function. The
        // same holds for numberedName and resolvePicture below.
        QCOMPARE(::copyName(dia), expected);
    }

    void numberedName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("expected");
        QTest::newRow("extension") << "bild.jpg" << 2 << "bild (2).jpg";
        // The number goes before the last dot only, so "a.tar.gz" with 3 becomes "a.tar (3).gz".
        QTest::newRow("last extension only") << "a.tar.gz" << 3 << "a.tar (3).gz";
        QTest::newRow("no extension") << "bild" << 2 << "bild (2)";
        // A dot at the very start begins no extension, so the number goes to the end and the name
        // keeps its first character.
        QTest::newRow("hidden file") << ".bashrc" << 2 << ".bashrc (2)";
    }
    void numberedName()
    {
        QFETCH(QString, name);
        QFETCH(int, number);
        QFETCH(QString, expected);
        QCOMPARE(::numberedName(name, number), expected);
    }

    // The file the page view would show: the stored path, else the show
    // folder with the bare name.
    void resolvePicture_data()
    {
        QTest::addColumn<QString>("pictureName");
        QTest::addColumn<QString>("picturePath"); // "@" stands for the stored folder
        QTest::addColumn<bool>("withShowFolder");
        QTest::addColumn<QString>("expected"); // file in the show folder, "@" stored, "" none
        QTest::newRow("stored path") << "a.jpg"
                                     << "@/a.jpg" << true << "@";
        QTest::newRow("windows path, name beside the show")
            << "see.jpg"
            << "C:\\Bilder\\see.jpg" << true << "see.jpg";
        // Letter case is ignored in the show folder, and the result carries the spelling on disk:
        // SEE.JPG is sought and see.jpg is returned.
        QTest::newRow("other letter case") << "SEE.JPG"
                                           << "C:\\Bilder\\SEE.JPG" << true << "see.jpg";
        QTest::newRow("empty name, last part of the stored path")
            << ""
            << "D:\\Fotos\\See.jpg" << true << "see.jpg";
        // Here "@" alone becomes the stored folder itself. It exists but is not a file, so the
        // search goes on to the show folder.
        QTest::newRow("stored path is a folder") << "see.jpg"
                                                 << "@" << true << "see.jpg";
        // The name alone is not enough: without a show folder there is nowhere to look for it,
        // although see.jpg exists.
        QTest::newRow("no show folder") << "see.jpg"
                                        << "C:\\Bilder\\see.jpg" << false << "";
        QTest::newRow("found nowhere") << "fehlt.jpg"
                                       << "C:\\Bilder\\fehlt.jpg" << true << "";
        QTest::newRow("name climbing out is sought as bare name")
            << "../see.jpg"
            << "C:\\see.jpg" << true << "see.jpg";
    }
    void resolvePicture()
    {
        QFETCH(QString, pictureName);
        QFETCH(QString, picturePath);
        QFETCH(bool, withShowFolder);
        QFETCH(QString, expected);
        QTemporaryDir root;
        const QString stored = makeFolder(root, QStringLiteral("stored"));
        const QString show = makeFolder(root, QStringLiteral("show"));
        writeTestPicture(stored, QStringLiteral("a.jpg"), {8, 8});
        writeTestPicture(show, QStringLiteral("see.jpg"), {8, 8});
        // A second see.jpg one level above the show folder. "../see.jpg" would reach it if the
        // name were joined as it stands, so the last row can tell the two files apart.
        writeTestPicture(root.path(), QStringLiteral("see.jpg"), {8, 8}, Qt::green);

        DiaRecord dia;
        dia.PictureName = pictureName;
        dia.PicturePath = QString(picturePath).replace(u'@', stored);
        // The show folder is passed with a slash at its end, while the expected path is built by
        // QDir::filePath, so the result must not have the separator twice. An empty string means
        // there is no show folder.
        const std::optional<QString> found =
            ::resolvePicture(dia, withShowFolder ? show + u'/' : QString());
        if (expected.isEmpty())
            QCOMPARE(found, std::optional<QString>());
        else if (expected == u"@")
            QCOMPARE(found, std::optional<QString>(dia.PicturePath));
        else
            QCOMPARE(found, std::optional<QString>(QDir(show).filePath(expected)));
    }

    // The same show exported to a drive root: no doubled separator.
    void rootFolderJoinsWithoutDoubledSeparator()
    {
        // The plan is checked but never run, since its targets lie directly in the root of the
        // file system. The sources are real files so that planExport finds them.
        QTemporaryDir root;
        const QString a = writeTestPicture(makeFolder(root, "Bilder"), "a.jpg", {8, 8});
        const QString b = writeTestPicture(makeFolder(root, "Fotos"), "b.jpg", {8, 8});
        Document document;
        putSlide(document, 1, a, QStringLiteral("a.jpg"));
        putSlide(document, 2, b, QStringLiteral("b.jpg"));
        document.DiaCount = 2;

        // The settings in braces are the export folder, the show's name without its ending, the
        // page size and the folder the show came from. The last one stays empty in all these
        // tests.
        const ExportPlan plan =
            planExport(showOfDocument(document, {1024, 768}),
                       {QStringLiteral("/"), QStringLiteral("Urlaub"), {1024, 768}, {}, {}});
        QCOMPARE(plan.showFilePath, QStringLiteral("/Urlaub.dia"));
        QCOMPARE(plan.copies.size(), std::size_t(2));
        QCOMPARE(plan.copies[0].target, QStringLiteral("/a.jpg"));
        QCOMPARE(plan.copies[1].target, QStringLiteral("/b.jpg"));
        QCOMPARE(plan.copies[0].source, a);
        QVERIFY(plan.failures.empty());
        QCOMPARE(plan.showFileBytes, exportHeader() + expectedRecord("/a.jpg", "a.jpg") +
                                         expectedRecord("/b.jpg", "b.jpg"));
    }

    // The show's music travels with it: copied beside the pictures, and the
    // copy's path is header item 3. A show without music says "C:\Musik";
    // music that cannot be found is reported and its stored path kept.
    void musicTravelsWithTheShow_data()
    {
        QTest::addColumn<QString>("music"); // "<file>" names the tone written by the test
        QTest::addColumn<bool>("besideTheShow");
        QTest::addColumn<QString>("header3");
        QTest::addColumn<bool>("copied");
        QTest::addColumn<bool>("reported");
        QTest::newRow("music file") << "<file>" << false << "<copy>" << true << false;
        // The stored path is of no use here, and Lied.ogg in the show's folder takes its place, as
        // with pictures.
        QTest::newRow("path of another machine, copy beside the show")
            << "D:\\Lieder\\Lied.ogg" << true << "<copy>" << true << false;
        QTest::newRow("no music") << "" << false << "C:\\Musik" << false << false;
        // This path is what an export writes for a show without music, so it must be read back as
        // no music. Otherwise exporting an exported show would report music that was never there.
        QTest::newRow("what exports write")
            << "C:\\Musik" << false << "C:\\Musik" << false << false;
        QTest::newRow("music gone")
            << "/nirgends/lied.ogg" << false << "/nirgends/lied.ogg" << false << true;
    }
    void musicTravelsWithTheShow()
    {
        QFETCH(QString, music);
        QFETCH(bool, besideTheShow);
        QFETCH(QString, header3);
        QFETCH(bool, copied);
        QFETCH(bool, reported);
        QTemporaryDir root;
        const QString showFolder = makeFolder(root, "Show");
        const QString exportFolder = makeFolder(root, "Export");
        // The song goes either beside the show, where only its name can lead to it, or into a
        // folder of its own, where only the full stored path does.
        const QString song = besideTheShow ? QDir(showFolder).filePath("Lied.ogg")
                                           : QDir(makeFolder(root, "Musik")).filePath("Lied.ogg");
        {
            // The block closes the file, so its bytes are on disk before the plan is made and the
            // copy compared.
            QFile file(song);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("OggS und mehr");
        }
        const QString picture = writeTestPicture(showFolder, "a.jpg", {8, 8});
        Document document;
        putSlide(document, 1, picture, QStringLiteral("a.jpg"));
        document.DiaCount = 1;
        // The music belongs to slide 1. It is set after putSlide, which leaves MusicPath alone.
        document.Dias(1)->MusicPath = music == u"<file>" ? song : music;

        const ExportPlan plan =
            planExport(showOfDocument(document, {1024, 768}),
                       {exportFolder, QStringLiteral("Urlaub"), {1024, 768}, showFolder, {}});
        const QString copy = QDir(exportFolder).filePath("Lied.ogg");
        // "<copy>" can be replaced only now, because the path lies in this run's temporary folder.
        const QString expected3 = header3 == u"<copy>" ? copy : header3;
        QCOMPARE(plan.showFileBytes,
                 QByteArray("1024\r\n768\r\n\"") + expected3.toUtf8() + "\"\r\n" +
                     expectedRecord(QDir(exportFolder).filePath("a.jpg"), "a.jpg"));
        QCOMPARE(plan.failures.size(), std::size_t(reported ? 1 : 0));
        if (reported) {
            // The failure names the path as the show stored it, which is what a user can
            // recognise.
            QCOMPARE(plan.failures[0].file, music);
            QCOMPARE(exportFailureReason(plan.failures[0]), QStringLiteral("Musik nicht gefunden"));
        }
        // Equal sizes mean that carrying out the plan added no failure to those it already had.
        QVERIFY(runPlan(plan).size() == plan.failures.size());
        QCOMPARE(QFileInfo::exists(copy), copied);
        if (copied)
            QCOMPARE(fileBytes(copy), fileBytes(song));
        // The show itself keeps its own music path.
        QCOMPARE(document.Dias(1)->MusicPath, music == u"<file>" ? song : music);
    }

    // The music's copy takes a name of its own beside a user's file of the
    // same name, which stays as it was.
    void musicCopyKeepsTheUsersFile()
    {
        QTemporaryDir root;
        const QString exportFolder = makeFolder(root, "Export");
        const QString song = QDir(makeFolder(root, "Musik")).filePath("lied.ogg");
        // The user's file differs from the song in its letters only. Lied.OGG still occupies the
        // name lied.ogg, so the copy becomes "lied (2).ogg", even where the file system would keep
        // the two apart.
        for (const auto& [path, bytes] :
             {std::pair{song, QByteArray("Musik")},
              std::pair{QDir(exportFolder).filePath("Lied.OGG"), QByteArray("fremd")}}) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        Document document;
        putSlide(document, 1, writeTestPicture(root.path(), "a.jpg", {8, 8}),
                 QStringLiteral("a.jpg"));
        document.DiaCount = 1;
        document.Dias(1)->MusicPath = song;
        const ExportPlan plan =
            planExport(showOfDocument(document, {1024, 768}),
                       {exportFolder, QStringLiteral("Urlaub"), {1024, 768}, {}, {}});
        QVERIFY(runPlan(plan).empty());
        const QString copy = QDir(exportFolder).filePath("lied (2).ogg");
        // Searched with its quotes and line end, so the path must fill a whole line of the show
        // file.
        QVERIFY(plan.showFileBytes.contains("\"" + copy.toUtf8() + "\"\r\n"));
        QCOMPARE(fileBytes(copy), QByteArray("Musik"));
        QCOMPARE(fileBytes(QDir(exportFolder).filePath("Lied.OGG")), QByteArray("fremd"));
    }

    // Different files with the same bare name must not replace each other;
    // one file used twice is copied once.
    void sameNameCollision_data()
    {
        QTest::addColumn<QStringList>("sources"); // relative to the fixture, one per slide
        QTest::addColumn<QStringList>("names");   // the copies' names, one per slide
        QTest::addColumn<int>("copies");
        QTest::newRow("same name in two folders") << QStringList{"A/bild.jpg", "B/bild.jpg"}
                                                  << QStringList{"bild.jpg", "bild (2).jpg"} << 2;
        // Names that differ only in case count as the same, because a file system that ignores
        // case would let the second copy replace the first. The number is added to the second name
        // in its own spelling.
        QTest::newRow("names differing in letter case only")
            << QStringList{"A/Bild.jpg", "B/bild.JPG"} << QStringList{"Bild.jpg", "bild (2).JPG"}
            << 2;
        // The third slide uses the first slide's file again: it gets the same copy's name, and the
        // number of copies stays at 2.
        QTest::newRow("one file on two slides")
            << QStringList{"A/bild.jpg", "B/bild.jpg", "A/bild.jpg"}
            << QStringList{"bild.jpg", "bild (2).jpg", "bild.jpg"} << 2;
        // The second picture has already taken "bild (2).jpg" when the third one asks for it, so
        // the third is numbered from its own full name and becomes "bild (2) (2).jpg".
        QTest::newRow("a free name already used by a later picture")
            << QStringList{"A/bild.jpg", "B/bild.jpg", "C/bild (2).jpg"}
            << QStringList{"bild.jpg", "bild (2).jpg", "bild (2) (2).jpg"} << 3;
        // The export writes Urlaub.dia itself, so that name is taken before the first picture is
        // named.
        QTest::newRow("a picture named like the show file")
            << QStringList{"A/Urlaub.dia"} << QStringList{"Urlaub (2).dia"} << 1;
    }
    void sameNameCollision()
    {
        QFETCH(QStringList, sources);
        QFETCH(QStringList, names);
        QFETCH(int, copies);
        QTemporaryDir root;
        const QString folder = makeFolder(root, QStringLiteral("Export"));
        Document document;
        int slot = 0;
        for (const QString& source : sources) {
            const QFileInfo info(root.filePath(source));
            QDir().mkpath(info.absolutePath());
            QFile file(info.absoluteFilePath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The relative path serves as content, so two sources never hold the same bytes and a
            // mixed-up copy is noticed. A source listed twice is simply written again with the
            // same bytes.
            file.write(source.toUtf8()); // each file tells where it came from
            // Closed before the plan is made, as the bytes must be on disk by then.
            file.close();
            putSlide(document, ++slot, info.absoluteFilePath(), info.fileName());
        }
        document.DiaCount = qint16(slot);

        const ExportPlan plan = planExport(showOfDocument(document, {1024, 768}),
                                           {folder, QStringLiteral("Urlaub"), {1024, 768}, {}, {}});
        // The expected file is the header and one record per slide, in slide order. A slide that
        // shares its copy with another still has a record of its own.
        QByteArray expected = exportHeader();
        for (const QString& name : names)
            expected += expectedRecord(joinPath(folder, name), name);
        QCOMPARE(plan.showFileBytes, expected);
        QCOMPARE(int(plan.copies.size()), copies);

        QVERIFY(runPlan(plan).empty());
        // Goes by slide, not by copy, so a file used on two slides is compared for both.
        for (int i = 0; i < sources.size(); ++i)
            QCOMPARE(fileBytes(joinPath(folder, names[i])), fileBytes(root.filePath(sources[i])));
    }

    // A slide's further pictures are copied with its first: each file once,
    // a name already taken numbered, one found beside the show too, and
    // the copy's companion names the copies. One found nowhere is listed.
    void furtherPicturesOfASlideAreCopied()
    {
        QTemporaryDir root;
        const QString folder = makeFolder(root, QStringLiteral("Export"));
        const QString show = makeFolder(root, QStringLiteral("Show"));
        const QString first = writeTestPicture(root.path(), "see.png", {8, 8});
        const QString other = makeFolder(root, QStringLiteral("anders"));
        // Same name as the first picture but another size, so the files differ and both must be
        // copied.
        const QString sameName = writeTestPicture(other, "see.png", {9, 9});
        const QString beside = writeTestPicture(show, "turm.png", {10, 10});
        Document document;
        putSlide(document, 1, first, QStringLiteral("see.png"));
        putSlide(document, 2, first, QStringLiteral("see.png"));
        DiaRecord& dia = *document.Dias(1);
        const auto add = [&dia](const QString& path, const QString& name) {
            PictureLayer layer;
            layer.path = path;
            layer.name = name;
            dia.ExtraPictures.append(layer);
        };
        // Four cases in order: a taken name that becomes "see (2).png", a path from another system
        // whose file lies beside the show, a file that is nowhere, and the slide's own first
        // picture again, which adds no copy.
        add(sameName, QStringLiteral("see.png"));
        add(QStringLiteral("C:\\Bilder\\turm.png"), QStringLiteral("turm.png"));
        add(root.filePath(QStringLiteral("fehlt.png")), QStringLiteral("fehlt.png"));
        add(first, QStringLiteral("see.png"));
        document.DiaCount = 2;

        const ExportPlan plan =
            planExport(showOfDocument(document, {1024, 768}),
                       {folder, QStringLiteral("Urlaub"), {1024, 768}, show, {}});
        // see.png, "see (2).png" and turm.png. The two slides and the last further picture all
        // share see.png.
        QCOMPARE(int(plan.copies.size()), 3);
        QCOMPARE(plan.failures.size(), size_t(1));
        QCOMPARE(plan.failures.front().problem, ExportProblem::PictureMissing);
        // The one failure is the picture that was not found while planning; the three copies
        // themselves succeed.
        QVERIFY(runPlan(plan).size() == 1);
        QCOMPARE(fileBytes(joinPath(folder, QStringLiteral("see.png"))), fileBytes(first));
        QCOMPARE(fileBytes(joinPath(folder, QStringLiteral("see (2).png"))), fileBytes(sameName));
        QCOMPARE(fileBytes(joinPath(folder, QStringLiteral("turm.png"))), fileBytes(beside));

        const QJsonArray entries =
            QJsonDocument::fromJson(plan.companionBytes).object()["slides"].toArray();
        // Just one entry for two slides: slide 2 has no further pictures and is not listed.
        QCOMPARE(entries.size(), 1);
        QStringList names;
        for (const QJsonValue& layer : entries[0].toObject()["pictures"].toArray())
            names << layer.toObject()["path"].toString();
        // The order is that of the layers on the slide. The picture found nowhere is named at the
        // place its copy would have had.
        QCOMPARE(names, QStringList({joinPath(folder, QStringLiteral("see (2).png")),
                                     joinPath(folder, QStringLiteral("turm.png")),
                                     joinPath(folder, QStringLiteral("fehlt.png")),
                                     joinPath(folder, QStringLiteral("see.png"))}));
        // The show's own further pictures are among the files no export writes over.
        QVERIFY(filesOfTheShow(showOfDocument(document, {1024, 768}), QString(), show)
                    .contains(beside));
    }

    // Files the user keeps in the export folder are never replaced: a copy
    // takes the next free name, unless a file there holds the same bytes.
    void filesInTheExportFolderStay_data()
    {
        QTest::addColumn<QStringList>("present"); // "name=content"; "=source" copies a source
        QTest::addColumn<QStringList>("sources"); // relative to the fixture, one per slide
        QTest::addColumn<QStringList>("names");   // the copies' names, one per slide
        QTest::addColumn<int>("copied");          // copies actually made
        // ok.jpg goes to the first picture. For the second, ok.jpg is taken by that copy and "ok
        // (2).jpg" by the user's file, so it ends at "ok (3).jpg".
        QTest::newRow("a foreign ok (2).jpg")
            << QStringList{"ok (2).jpg=fremd"} << QStringList{"A/ok.jpg", "B/ok.jpg"}
            << QStringList{"ok.jpg", "ok (3).jpg"} << 2;
        QTest::newRow("a foreign ok.jpg") << QStringList{"ok.jpg=fremd"} << QStringList{"A/ok.jpg"}
                                          << QStringList{"ok (2).jpg"} << 1;
        QTest::newRow("a foreign name in other letters")
            << QStringList{"OK.JPG=fremd"} << QStringList{"A/ok.jpg"} << QStringList{"ok (2).jpg"}
            << 1;
        // An entry ending in a slash makes a folder. It occupies the name just as a file does.
        QTest::newRow("a folder of that name")
            << QStringList{"ok.jpg/"} << QStringList{"A/ok.jpg"} << QStringList{"ok (2).jpg"} << 1;
        // The file already there serves as the copy: the name stays ok.jpg, and the copy is
        // planned as sameFile, so the count of copies made is 0.
        QTest::newRow("the same bytes are the copy")
            << QStringList{"ok.jpg==A/ok.jpg"} << QStringList{"A/ok.jpg"} << QStringList{"ok.jpg"}
            << 0;
        // The comparison of bytes is repeated for each name tried: ok.jpg holds something else,
        // "ok (2).jpg" holds the picture and is used as it is.
        QTest::newRow("the same bytes under the next name")
            << QStringList{"ok.jpg=fremd", "ok (2).jpg==A/ok.jpg"} << QStringList{"A/ok.jpg"}
            << QStringList{"ok (2).jpg"} << 0;
        // The record must name the file that is really there, so it takes over the spelling OK.JPG
        // instead of the picture's own.
        QTest::newRow("the same bytes in other letters")
            << QStringList{"OK.JPG==A/ok.jpg"} << QStringList{"A/ok.jpg"} << QStringList{"OK.JPG"}
            << 0;
    }
    void filesInTheExportFolderStay()
    {
        QFETCH(QStringList, present);
        QFETCH(QStringList, sources);
        QFETCH(QStringList, names);
        QFETCH(int, copied);
        QTemporaryDir root;
        const QString folder = makeFolder(root, QStringLiteral("Export"));
        Document document;
        int slot = 0;
        // The sources come before the user's files, because an entry with "==" copies the bytes of
        // a source that must exist by then.
        for (const QString& source : sources) {
            const QFileInfo info(root.filePath(source));
            QDir().mkpath(info.absolutePath());
            QFile file(info.absoluteFilePath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(source.toUtf8()); // each file tells where it came from
            file.close();
            putSlide(document, ++slot, info.absoluteFilePath(), info.fileName());
        }
        document.DiaCount = qint16(slot);
        QHash<QString, QByteArray> kept; // the user's files and what they hold
        for (const QString& entry : present) {
            if (entry.endsWith(u'/')) {
                QVERIFY(QDir(folder).mkdir(entry.chopped(1)));
                // Folders have no bytes to compare later and so do not enter `kept`.
                continue;
            }
            const QString name = entry.section(u'=', 0, 0);
            // Takes everything after the first equals sign. "ok.jpg==A/ok.jpg" gives "=A/ok.jpg",
            // whose remaining sign marks a source to copy; "ok.jpg=fremd" gives the plain text
            // "fremd".
            const QString content = entry.section(u'=', 1);
            const QByteArray bytes = content.startsWith(u'=')
                                         ? fileBytes(root.filePath(content.mid(1)))
                                         : content.toUtf8();
            QFile file(joinPath(folder, name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
            kept.insert(name, bytes);
        }

        const ExportPlan plan = planExport(showOfDocument(document, {1024, 768}),
                                           {folder, QStringLiteral("Urlaub"), {1024, 768}, {}, {}});
        QByteArray expected = exportHeader();
        for (const QString& name : names)
            expected += expectedRecord(joinPath(folder, name), name);
        QCOMPARE(plan.showFileBytes, expected);
        // Copies marked sameFile stay in the plan's list, so the size of the list would count too
        // many.
        QCOMPARE(int(std::count_if(plan.copies.begin(), plan.copies.end(),
                                   [](const ExportCopy& copy) { return !copy.sameFile; })),
                 copied);

        // Carries out the plan as runPlan does, except that sameFile copies are passed over. The
        // later comparisons thus show that the files already present are enough without being
        // written again.
        std::vector<ExportFailure> failures = plan.failures;
        if (auto failure = writeFileReplacing(plan.showFilePath, plan.showFileBytes))
            failures.push_back(*failure);
        for (const ExportCopy& copy : plan.copies) {
            if (copy.sameFile)
                continue;
            if (auto failure = copyFileReplacing(copy.source, copy.target))
                failures.push_back(*failure);
        }
        QVERIFY(failures.empty());
        // Checked after the export has run: whatever the user had there must still hold its old
        // bytes.
        for (auto file = kept.constBegin(); file != kept.constEnd(); ++file)
            QCOMPARE(fileBytes(joinPath(folder, file.key())), file.value());
        for (int i = 0; i < sources.size(); ++i)
            QCOMPARE(fileBytes(joinPath(folder, names[i])), fileBytes(root.filePath(sources[i])));
    }

    // Exporting a show into the folder its pictures already lie in copies
    // nothing and loses nothing, also when a picture from elsewhere has the
    // name of one that lies there.
    void reexportIntoItsOwnFolder()
    {
        QTemporaryDir root;
        const QString folder = makeFolder(root, QStringLiteral("Export"));
        const QString elsewhere = writeTestPicture(makeFolder(root, "Fremd"), "bild.jpg", {8, 8});
        const QString inside = writeTestPicture(folder, "bild.jpg", {8, 8}, Qt::blue);
        const QString other = writeTestPicture(folder, "see.jpg", {8, 8}, Qt::green);
        // Read before the export, as afterwards there would be nothing left to compare these two
        // files with.
        const QByteArray insideBytes = fileBytes(inside);
        const QByteArray otherBytes = fileBytes(other);
        Document document;
        putSlide(document, 1, elsewhere, QStringLiteral("bild.jpg"));
        putSlide(document, 2, inside, QStringLiteral("bild.jpg"));
        // The detour "/./" spells the same file in another way. It must still be recognised as
        // lying in the export folder, so comparing the paths as text would not be enough.
        putSlide(document, 3, folder + QStringLiteral("/./see.jpg"), QStringLiteral("see.jpg"));
        document.DiaCount = 3;

        const ExportPlan plan = planExport(showOfDocument(document, {1024, 768}),
                                           {folder, QStringLiteral("Urlaub"), {1024, 768}, {}, {}});
        QCOMPARE(plan.copies.size(), std::size_t(3));
        // Slide 1 comes first and still gets the numbered name, because bild.jpg in the folder
        // belongs to slide 2 and holds other bytes.
        QCOMPARE(plan.copies[0].target, joinPath(folder, "bild (2).jpg"));
        QVERIFY(!plan.copies[0].sameFile);
        QCOMPARE(plan.copies[1].target, joinPath(folder, "bild.jpg"));
        QVERIFY(plan.copies[1].sameFile);
        QVERIFY(plan.copies[2].sameFile);

        // runPlan does not skip sameFile copies, so here two files really are copied onto
        // themselves and must survive it.
        QVERIFY(runPlan(plan).empty());
        QCOMPARE(fileBytes(inside), insideBytes);
        QCOMPARE(fileBytes(other), otherBytes);
        QCOMPARE(fileBytes(joinPath(folder, "bild (2).jpg")), fileBytes(elsewhere));
        // The list is sorted by character code: capitals come before small letters, and the space
        // in "bild (2).jpg" before the dot in "bild.jpg". Besides the show file, a single picture
        // was added.
        QCOMPARE(entriesUnder(folder),
                 (QStringList{"Urlaub.dia", "bild (2).jpg", "bild.jpg", "see.jpg"}));

        // Copying a file onto itself is no failure and changes nothing.
        QVERIFY(!copyFileReplacing(inside, inside));
        QCOMPARE(fileBytes(inside), insideBytes);
    }

    // Names from a show file never make the export write outside its folder.
    void hostilePictureName_data()
    {
        QTest::addColumn<QString>("pictureName");
        QTest::addColumn<QString>("copy"); // inside the export folder, "" when refused
        QTest::newRow("climbing out") << "../../.bashrc"
                                      << ".bashrc";
        QTest::newRow("climbing out with backslashes") << "..\\..\\boot.ini"
                                                       << "boot.ini";
        QTest::newRow("absolute path") << "/tmp/owned.jpg"
                                       << "owned.jpg";
        // Names whose last part is ".." or empty are refused. An empty second column leads to the
        // failure branch below.
        QTest::newRow("the parent itself") << "sub/.."
                                           << "";
        QTest::newRow("nothing after the separator") << "sub/"
                                                     << "";
    }
    void hostilePictureName()
    {
        QFETCH(QString, pictureName);
        QFETCH(QString, copy);
        QTemporaryDir root;
        // The export folder lies three levels deep, so a name with two steps up would still end
        // inside the temporary root, at a/.bashrc, where entriesUnder would show it.
        const QString folder = makeFolder(root, QStringLiteral("a/b/Export"));
        const QString picture = writeTestPicture(makeFolder(root, "Bilder"), "x.jpg", {8, 8});
        const QStringList before = entriesUnder(root.path());
        Document document;
        putSlide(document, 1, picture, pictureName);
        document.DiaCount = 1;

        const ExportPlan plan = planExport(showOfDocument(document, {1024, 768}),
                                           {folder, QStringLiteral("Urlaub"), {1024, 768}, {}, {}});
        const std::vector<ExportFailure> failures = runPlan(plan);

        // What remains after taking away the earlier entries is what the export created anywhere
        // below the root, not just in its own folder.
        QStringList added = entriesUnder(root.path());
        for (const QString& entry : before)
            added.removeOne(entry);
        // The show file is written even when the picture's name is refused.
        QStringList expectedAdded{QStringLiteral("a/b/Export/Urlaub.dia")};
        if (copy.isEmpty()) {
            QCOMPARE(failures.size(), std::size_t(1));
            QCOMPARE(failures[0].problem, ExportProblem::InvalidName);
            // A refused slide stays in the show with its stored path and name unchanged, since
            // there is no copy to point to.
            QCOMPARE(plan.showFileBytes, exportHeader() + expectedRecord(picture, pictureName));
        } else {
            QVERIFY(failures.empty());
            expectedAdded << QStringLiteral("a/b/Export/") + copy;
            QCOMPARE(fileBytes(joinPath(folder, copy)), fileBytes(picture));
            QCOMPARE(plan.showFileBytes,
                     exportHeader() + expectedRecord(joinPath(folder, copy), copy));
        }
        // entriesUnder returns its list sorted, so the expected one must be sorted before they are
        // compared.
        expectedAdded.sort();
        QCOMPARE(added, expectedAdded);
    }

    // A show from Windows displays from its folder, so it exports from there.
    void missingPictureFoundBesideTheShow_data()
    {
        QTest::addColumn<QString>("pictureName");
        QTest::addColumn<QString>("picturePath");
        QTest::addColumn<QString>("copy");
        QTest::newRow("same name") << "see.jpg"
                                   << "C:\\Bilder\\see.jpg"
                                   << "see.jpg";
        // The file beside the show is see.jpg, but the copy takes the name as the show spells it,
        // See.JPG.
        QTest::newRow("other letter case") << "See.JPG"
                                           << "C:\\Bilder\\See.JPG"
                                           << "See.JPG";
        // The stored path ends in da.jpg, which exists nowhere. The picture's name comes first
        // when looking beside the show, and the path's last part serves only when there is no
        // name.
        QTest::newRow("moved, name only") << "see.jpg"
                                          << "/nicht/mehr/da.jpg"
                                          << "see.jpg";
    }
    void missingPictureFoundBesideTheShow()
    {
        QFETCH(QString, pictureName);
        QFETCH(QString, picturePath);
        QFETCH(QString, copy);
        QTemporaryDir root;
        const QString show = makeFolder(root, QStringLiteral("Show"));
        const QString folder = makeFolder(root, QStringLiteral("Export"));
        const QString beside = writeTestPicture(show, "see.jpg", {8, 8});
        Document document;
        putSlide(document, 1, picturePath, pictureName);
        document.DiaCount = 1;

        const ExportPlan plan =
            planExport(showOfDocument(document, {1024, 768}),
                       {folder, QStringLiteral("Urlaub"), {1024, 768}, show + u'/', {}});
        QCOMPARE(plan.copies.size(), std::size_t(1));
        // The source is the file found on disk with its own spelling, whatever the show has
        // stored.
        QCOMPARE(plan.copies[0].source, beside);
        QVERIFY(runPlan(plan).empty());
        QCOMPARE(fileBytes(joinPath(folder, copy)), fileBytes(beside));
        QCOMPARE(plan.showFileBytes, exportHeader() + expectedRecord(joinPath(folder, copy), copy));
    }

    // A picture found nowhere is said, by the name the show stored for it;
    // its record still names the copy's path.
    void missingPictureIsReported()
    {
        QTemporaryDir root;
        Document document;
        putSlide(document, 1, QStringLiteral("C:\\Bilder\\see.jpg"), QStringLiteral("see.jpg"));
        // Two slides with the same lost picture give one failure, not two, while both records are
        // still written.
        putSlide(document, 2, QStringLiteral("C:\\Bilder\\see.jpg"), QStringLiteral("see.jpg"));
        document.DiaCount = 2;
        const ExportPlan plan =
            planExport(showOfDocument(document, {800, 600}),
                       {root.path(), QStringLiteral("Urlaub"), {800, 600}, {}, {}});
        QVERIFY(plan.copies.empty());
        QCOMPARE(plan.failures.size(), std::size_t(1));
        QCOMPARE(plan.failures[0].problem, ExportProblem::PictureMissing);
        QCOMPARE(plan.failures[0].file, QStringLiteral("C:\\Bilder\\see.jpg"));
        // The records name the place in the export folder where the copy would be, not the stored
        // Windows path. A see.jpg put there later would match them.
        QCOMPARE(plan.showFileBytes,
                 exportHeader(800, 600) +
                     expectedRecord(joinPath(root.path(), "see.jpg"), "see.jpg") +
                     expectedRecord(joinPath(root.path(), "see.jpg"), "see.jpg"));
    }

    // DiaCount beyond the occupied slots: the first empty slot ends the show.
    void emptySlotEndsTheExport()
    {
        QTemporaryDir root;
        const QString picture = writeTestPicture(root.path(), "a.jpg", {8, 8});
        const QString folder = makeFolder(root, QStringLiteral("Export"));
        Document document;
        putSlide(document, 1, picture, QStringLiteral("a.jpg"));
        // Slot 2 is left out on purpose. The counter says 3, but the show ends at the gap, so
        // slide 3 is neither written nor copied.
        putSlide(document, 3, picture, QStringLiteral("a.jpg"));
        document.DiaCount = 3;
        const ExportPlan plan = planExport(showOfDocument(document, {1024, 768}),
                                           {folder, QStringLiteral("Urlaub"), {1024, 768}, {}, {}});
        QCOMPARE(plan.copies.size(), std::size_t(1));
        QCOMPARE(plan.showFileBytes,
                 exportHeader() + expectedRecord(joinPath(folder, "a.jpg"), "a.jpg"));
    }

    // The copy holds the slides up to the show's counter, never more than the
    // show has: a slide edited in behind the counter stays out. The show's own
    // files are all its pictures whatever the counter, as the video, the web
    // page and the PDF show them all.
    void exportStopsAtTheCounter_data()
    {
        QTest::addColumn<int>("counter");
        QTest::addColumn<int>("exported");
        QTest::newRow("no slide counted") << 0 << 0;
        QTest::newRow("counter behind the last slide") << 2 << 2;
        QTest::newRow("counter at the last slide") << 3 << 3;
        // The smaller of the two numbers decides: counter 5 with three slides exports 3, counter 2
        // exports 2.
        QTest::newRow("counter ahead of the show") << 5 << 3;
    }
    void exportStopsAtTheCounter()
    {
        QFETCH(int, counter);
        QFETCH(int, exported);
        QTemporaryDir root;
        const QString pictures = makeFolder(root, QStringLiteral("Bilder"));
        const QString folder = makeFolder(root, QStringLiteral("Export"));
        const QStringList names{"a.jpg", "b.jpg", "c.jpg"};
        Document document;
        QStringList paths;
        for (int slot = 1; slot <= 3; ++slot) {
            paths << writeTestPicture(pictures, names[slot - 1], {8, 8});
            putSlide(document, slot, paths.last(), names[slot - 1]);
        }
        Show show = showOfDocument(document, {1024, 768});
        // Set on the Show after it is built, so its three slides stay and only the counter
        // changes. The check of count() confirms that before the plan is made.
        show.setCounter(qint16(counter));
        QCOMPARE(show.count(), 3);

        const ExportPlan plan =
            planExport(show, {folder, QStringLiteral("Urlaub"), {1024, 768}, {}, {}});
        QByteArray expected = exportHeader();
        for (int i = 0; i < exported; ++i)
            expected += expectedRecord(joinPath(folder, names[i]), names[i]);
        QCOMPARE(plan.showFileBytes, expected);
        QCOMPARE(plan.copies.size(), std::size_t(exported));
        // Compared with all three paths, not with the exported ones: the counter limits the copy,
        // but not which files belong to the show.
        const QStringList own = filesOfTheShow(show, {}, {});
        for (const QString& path : paths)
            QVERIFY2(own.contains(QFileInfo(path).absoluteFilePath()), qPrintable(path));
    }

    // A write either replaces the target whole or leaves it, and leaves no
    // temporary file behind.
    void replacingWrites_data()
    {
        QTest::addColumn<QString>("target"); // "file", "folder" or "missing folder"
        QTest::addColumn<bool>("succeeds");
        QTest::newRow("over an existing file") << "file" << true;
        QTest::newRow("over a folder") << "folder" << false;
        QTest::newRow("into a folder that is not there") << "missing folder" << false;
    }
    void replacingWrites()
    {
        QFETCH(QString, target);
        QFETCH(bool, succeeds);
        QTemporaryDir root;
        const QString picture = writeTestPicture(makeFolder(root, "Bilder"), "a.jpg", {8, 8});
        const QString folder = makeFolder(root, QStringLiteral("Export"));
        // The first two rows use this path, once as a file and once as a folder. The third
        // replaces it with one whose parent folder does not exist.
        QString path = joinPath(folder, "ziel");
        if (target == u"file") {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("alt");
        } else if (target == u"folder")
            QDir(folder).mkdir("ziel");
        else
            path = joinPath(folder, "fehlt/ziel");
        // Taken after the target is set up, so the equal listing at the end proves that neither
        // success nor failure left a further entry behind.
        const QStringList before = entriesUnder(folder);

        const std::optional<ExportFailure> written = writeFileReplacing(path, "neu\r\n");
        // An empty optional means success, hence the negation.
        QCOMPARE(!written.has_value(), succeeds);
        if (succeeds)
            QCOMPARE(fileBytes(path), QByteArray("neu\r\n"));
        // Copies onto the same path the write has just used, so in the first row it replaces "neu"
        // with the picture and in the others meets the same obstacle again.
        const std::optional<ExportFailure> copied = copyFileReplacing(picture, path);
        QCOMPARE(!copied.has_value(), succeeds);
        if (succeeds)
            QCOMPARE(fileBytes(path), fileBytes(picture));
        else
            QCOMPARE(copied->problem, ExportProblem::WriteFailed);
        QCOMPARE(entriesUnder(folder), before);
    }

    // A folder can bear a picture's name. It is turned down as a source with a problem of its own,
    // not as a failed write, and nothing is created at the target.
    void onlyRegularFilesAreCopied()
    {
        QTemporaryDir root;
        const QString folder = makeFolder(root, QStringLiteral("Export"));
        const QString notAFile = makeFolder(root, QStringLiteral("bild.jpg"));
        const std::optional<ExportFailure> failure =
            copyFileReplacing(notAFile, joinPath(folder, "bild.jpg"));
        QVERIFY(failure.has_value());
        QCOMPARE(failure->problem, ExportProblem::NotRegularFile);
        QVERIFY(entriesUnder(folder).isEmpty());
    }
};

// No window is opened here, so an application object without a user interface is enough and the
// test needs no display.
QTEST_GUILESS_MAIN(ExportPlanTest)
#include "export_plan_test.moc"
