/*
 * Packs shows into a bundle and unpacks them again, checking that the content survives and that
 * refused or cancelled work leaves the disk as it was. The helpers ahead of the test class build
 * the input: slides and show bytes for proper bundles, rawZip for archives put together by hand.
 * Tests of refusal and cancelling compare a listing of the temporary folder as well as the result,
 * so a leftover entry fails them too. The round trip is one long sequence on a single bundle and
 * its unpacked folder, so its later steps rely on what the earlier ones left on disk.
 */
#include "document/show.h"
#include "document/show_companion.h"
#include "document/show_file.h"
#include "export/commands/export_commands.h"
#include "export/pack/show_bundle.h"
#include "test_pictures.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A file that cannot be opened gives an empty array and raises no failure here; the comparison
// with known content has to reveal it.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed check returns from this helper only: the test is marked as failed, but the caller runs
// on. The file closes when the function ends, so its bytes can be read back right after the call.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Every file below root, relative to it.
QStringList filesBelow(const QString& root)
{
    QStringList files;
    // Folders, hidden and system entries are listed too, so an empty folder or a dot file left
    // behind shows up in the comparisons.
    QDirIterator walk(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                      QDirIterator::Subdirectories);
    while (walk.hasNext())
        files << QDir(root).relativeFilePath(walk.next());
    // The walk promises no order. Sorting goes by character code, so "bild (2).jpg" comes before
    // "bild.jpg": a space is 32, a dot 46.
    files.sort();
    return files;
}

// The picture is never opened, only its path and bare name are recorded, so a path with no file
// behind it works as well. The size stays 64 by 48 even for a picture of other dimensions.
Slide slideOf(const QString& picture, const QString& caption)
{
    DiaRecord dia;
    dia.PicturePath = picture;
    dia.PictureName = QFileInfo(picture).fileName();
    dia.Left = 10;
    dia.Top = 20;
    dia.Width = 64;
    dia.Height = 48;
    dia.Scale = 1;
    dia.PictureWidth = 64;
    dia.PictureHeight = 48;
    dia.BackColor = QStringLiteral("0");
    dia.Duration = 2000;
    dia.Effect = QStringLiteral("Überblenden");
    DiaTextRecord text;
    text.Text = caption;
    text.FontName = QStringLiteral("Arial");
    text.FontSize = 12;
    text.ForeColor = QStringLiteral("16777215");
    text.Alignment = QStringLiteral("Unten");
    text.FontBold = text.FontItalic = text.FontUnderline = QStringLiteral("0");
    return Slide(dia, text);
}

// A small ZIP archive written byte by byte, so a test can hold what no
// proper writer makes: names that leave the folder, links, a name twice,
// sizes that lie.
struct RawEntry
{
    RawEntry() = default;
    RawEntry(QByteArray name, QByteArray data, quint32 unixMode = 0100644,
             std::optional<quint32> declaredSize = {})
        : name(std::move(name)), data(std::move(data)), unixMode(unixMode),
          declaredSize(declaredSize)
    {}
    QByteArray name;
    QByteArray data;
    // File type and permissions in the Unix manner: 0100644 is a regular file, 0120777 a symbolic
    // link whose data is its target.
    quint32 unixMode = 0100644;
    // Declared as deflated to this size, as a bomb would declare it.
    std::optional<quint32> declaredSize;
};

// The CRC-32 that ZIP stores, worked out bit by bit without a table. The register starts with all
// bits set and is inverted at the end, so empty input gives 0.
quint32 crc32Of(const QByteArray& bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= quint8(c);
        // The term 0u - (crc & 1u) has all bits set for a low bit of 1 and is 0 otherwise, so the
        // polynomial is mixed in only when a 1 is shifted out.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Local records go straight into out while the directory grows in central, because it has to
// follow the last record and give the start of each. Names, sizes and repeats are written as
// given, without a check.
QByteArray rawZip(const QList<RawEntry>& entries)
{
    QByteArray out;
    QByteArray central;
    // ZIP numbers are little-endian: 0x0800 is appended as the bytes 00 08, and u32 sends its
    // lower half first.
    const auto u16 = [](QByteArray& to, quint32 v) {
        to.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF));
    };
    const auto u32 = [&u16](QByteArray& to, quint32 v) {
        u16(to, v & 0xFFFF);
        u16(to, v >> 16);
    };
    for (const RawEntry& entry : entries) {
        // Taken before the header is written, as the directory must point at the record's first
        // byte. A record for "a.jpg" with 4 bytes of data takes 30 + 5 + 4 = 39 bytes, so a first
        // one starts at 0 and the next at 39.
        const quint32 offset = quint32(out.size());
        const quint32 stored = quint32(entry.data.size());
        const quint32 size = entry.declaredSize.value_or(stored);
        // A declared size makes the entry claim deflate (8) although the data is copied in as
        // given. Without one, 0 means stored and both sizes agree.
        const quint32 method = entry.declaredSize ? 8 : 0;
        const quint32 crc = crc32Of(entry.data);
        u32(out, 0x04034b50);
        u16(out, 20);
        // Bit 11 marks the name as UTF-8.
        u16(out, 0x0800);
        u16(out, method);
        u16(out, 0);
        // A DOS date needs a valid day and month: 1 << 5 | 1 is 0x21, the first of January in year
        // 0 of that count, 1980.
        u16(out, 0x21);
        u32(out, crc);
        u32(out, stored);
        u32(out, size);
        u16(out, quint32(entry.name.size()));
        u16(out, 0);
        out.append(entry.name).append(entry.data);
        // Method, checksum and sizes come from the same variables as in the local header, so a
        // reader finds no contradiction between the two and judges the entry by its content.
        u32(central, 0x02014b50);
        u16(central, 3 << 8 | 20); // made on Unix
        u16(central, 20);
        u16(central, 0x0800);
        u16(central, method);
        u16(central, 0);
        u16(central, 0x21);
        u32(central, crc);
        u32(central, stored);
        u32(central, size);
        u16(central, quint32(entry.name.size()));
        u16(central, 0);
        u16(central, 0);
        u16(central, 0);
        u16(central, 0);
        // The upper 16 bits carry the Unix mode: 0100644 is 0x81A4 and becomes 0x81A40000.
        u32(central, entry.unixMode << 16);
        u32(central, offset);
        central.append(entry.name);
    }
    // Read before the directory is appended, since the end record needs the directory's start, not
    // its end.
    const quint32 centralAt = quint32(out.size());
    out.append(central);
    u32(out, 0x06054b50);
    u16(out, 0);
    u16(out, 0);
    u16(out, quint32(entries.size()));
    u16(out, quint32(entries.size()));
    u32(out, quint32(central.size()));
    u32(out, centralAt);
    u16(out, 0);
    return out;
}

// The show only names a.jpg; a test that wants the picture in the bundle adds it as an entry of
// its own.
QByteArray tinyShow()
{
    Show show;
    show.setScreen(QSize(800, 600));
    show.setSlides({slideOf(QStringLiteral("a.jpg"), QStringLiteral("A"))});
    return showFileBytes(show);
}

} // namespace

// Lets a test data column carry a list of entries. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(QList<RawEntry>)

class ShowBundleTest : public QObject
{
    Q_OBJECT

private slots:
    // --pack, then unpacking: the same show, every picture and the music
    // byte for byte, the companion's data kept, the packed file untouched.
    void packAndOpenGiveTheSameShow()
    {
        QTemporaryDir root;
        QDir(root.path()).mkpath(QStringLiteral("eins"));
        QDir(root.path()).mkpath(QStringLiteral("zwei"));
        // Two pictures of one bare name from two folders, one used twice.
        const QString first =
            writeTestPicture(root.filePath("eins"), "bild.jpg", {64, 48}, Qt::red);
        // Another colour gives other bytes, so the comparison by content further down notices if
        // the two pictures called bild.jpg are swapped.
        const QString second =
            writeTestPicture(root.filePath("zwei"), "bild.jpg", {64, 48}, Qt::blue);
        const QString png = writeTestPicture(root.filePath("zwei"), "see.png", {40, 30}, Qt::green);
        const QString music = writeTestTone(root.path(), "musik.wav", 300);
        QVERIFY(!music.isEmpty());
        Show show;
        show.setScreen(QSize(800, 600));
        Slide noted = slideOf(second, QStringLiteral("Zwei"));
        noted.setExtra(QStringLiteral("notes"), QStringLiteral("Hier erzählen"));
        show.setSlides({slideOf(first, QStringLiteral("Eins")), noted,
                        slideOf(png, QStringLiteral("Drei")),
                        slideOf(first, QStringLiteral("Vier"))});
        show.setMusicPath(music);
        const QString showFile = root.filePath(QStringLiteral("urlaub.dia"));
        // The same bytes go into the show file and into the making of its companion, so the two
        // belong together. On reading back, the size and checksum of the unpacked show are handed
        // to readBeside.
        const QByteArray dia = showFileBytes(show);
        writeFile(showFile, dia);
        writeFile(ShowCompanion::pathFor(showFile), ShowCompanion::bytes(show, dia));

        const QString bundle = root.filePath(QStringLiteral("urlaub.kormel"));
        QString messages;
        QTextStream errors(&messages);
        QCOMPARE(runExportCommand({QStringLiteral("pack"), showFile, bundle, {}, {}}, errors), 0);
        errors.flush();
        const QByteArray packed = readAll(bundle);
        // Stored as they are: each picture's bytes stand whole in the archive.
        for (const QString& picture : {first, second, png})
            QVERIFY(packed.contains(readAll(picture)));
        QVERIFY2(!QFileInfo::exists(root.filePath("urlaub.kormel.part")), qPrintable(messages));

        const QString folder = ShowBundle::defaultFolder(bundle);
        QCOMPARE(folder, root.filePath(QStringLiteral("urlaub")));
        const ShowBundle::Unpacked unpacked = ShowBundle::unpack(bundle, folder);
        QVERIFY2(unpacked.ok(), qPrintable(unpacked.error));
        QCOMPARE(unpacked.showFile, QDir(folder).filePath(QStringLiteral("urlaub.dia")));
        QCOMPARE(readAll(bundle), packed);
        // Four slides give three picture files: the one used twice is stored once, and one of the
        // two called bild.jpg gets a number.
        QCOMPARE(filesBelow(folder), (QStringList{"bild (2).jpg", "bild.jpg", "musik.wav",
                                                  "see.png", "urlaub.dia", "urlaub.dia.json"}));

        const ShowFileReading reading = readShowFile(unpacked.showFile);
        QVERIFY(reading.content);
        const Show opened = ShowCompanion::readBeside(
                                unpacked.showFile, showFromFile(*reading.content, QSize(800, 600)),
                                {reading.size, reading.sha256})
                                ->show;
        QCOMPARE(opened.count(), show.count());
        // The expected picture by page. Pages count from 1 and the list from 0, so page 4 looks up
        // sources[3], which is the first picture again. Comparing bytes leaves open which bild.jpg
        // was renamed.
        const QStringList sources{first, second, png, first};
        for (int page = 1; page <= show.count(); ++page) {
            const DiaRecord& dia = opened.slide(page)->dia();
            QCOMPARE(QFileInfo(dia.PicturePath).absolutePath(), folder);
            QCOMPARE(readAll(dia.PicturePath), readAll(sources[page - 1]));
            QCOMPARE(opened.slide(page)->caption(), show.slide(page)->caption());
            QCOMPARE(dia.Left, show.slide(page)->dia().Left);
            QCOMPARE(dia.Effect, show.slide(page)->dia().Effect);
        }
        QCOMPARE(opened.slide(2)->extra(QStringLiteral("notes")).toString(),
                 QStringLiteral("Hier erzählen"));
        QCOMPARE(readAll(opened.musicPath()), readAll(music));
        QCOMPARE(QFileInfo(opened.musicPath()).absolutePath(), folder);

        // The command line's exports take the packed show as it is.
        const QString exported = root.filePath(QStringLiteral("stick"));
        QCOMPARE(runExportCommand({QStringLiteral("folder"), bundle, exported, {}, {}}, errors), 0);
        QCOMPARE(readAll(QDir(exported).filePath(QStringLiteral("see.png"))), readAll(png));
        QVERIFY(QFileInfo(QDir(exported).filePath(QStringLiteral("urlaub.dia"))).isFile());
        // Packing a bundle onto itself must fail with 1, and the next line makes sure that its
        // bytes were not touched by the attempt.
        QCOMPARE(runExportCommand({QStringLiteral("pack"), bundle, bundle, {}, {}}, errors), 1);
        QCOMPARE(readAll(bundle), packed);

        // Opened again, it finds its folder as it left it; once the show there
        // was changed, it goes beside it instead of over it.
        QCOMPARE(ShowBundle::defaultFolder(bundle), folder);
        QVERIFY(ShowBundle::unpack(bundle, folder).ok());
        // Two more bytes at the end are enough to count as a change. From here on the default
        // moves to "urlaub (2)", and unpacking into the old folder regardless is refused with the
        // show file's name in the message.
        writeFile(unpacked.showFile, readAll(unpacked.showFile) + "\r\n");
        QCOMPARE(ShowBundle::defaultFolder(bundle), root.filePath(QStringLiteral("urlaub (2)")));
        const ShowBundle::Unpacked over = ShowBundle::unpack(bundle, folder);
        QVERIFY(!over.ok());
        QVERIFY2(over.error.contains(u"urlaub.dia"), qPrintable(over.error));
    }

    // Each row gives the entries and a piece of the error text expected for them. Where a show
    // goes with a bad entry it comes first, so an unpack that wrote files as it met them would
    // leave show.dia behind and be noticed.
    void hostileBundlesAreRefused_data()
    {
        QTest::addColumn<QList<RawEntry>>("entries");
        QTest::addColumn<QString>("reason");
        const QByteArray show = tinyShow();
        const RawEntry dia{"show.dia", show};
        const RawEntry picture{"a.jpg", "JPEG"};
        QTest::newRow("a path out of the folder")
            << QList<RawEntry>{dia, {"../a.jpg", "JPEG"}} << "„../a.jpg“";
        QTest::newRow("an absolute path")
            << QList<RawEntry>{dia, {"/tmp/a.jpg", "JPEG"}} << "„/tmp/a.jpg“";
        QTest::newRow("a folder inside")
            << QList<RawEntry>{dia, {"sub/a.jpg", "JPEG"}} << "„sub/a.jpg“";
        QTest::newRow("a Windows path")
            << QList<RawEntry>{dia, {"..\\a.jpg", "JPEG"}} << "kein einfacher Dateiname";
        QTest::newRow("a link") << QList<RawEntry>{dia, {"a.jpg", "/etc/passwd", 0120777}}
                                << "keine gewöhnliche Datei";
        // The ZIP library itself refuses an archive that names a file twice.
        QTest::newRow("a name twice") << QList<RawEntry>{dia, picture, picture} << "beschädigt";
        // The two names differ only in case and would be one file on a file system that ignores
        // it.
        QTest::newRow("a name twice in other letters")
            << QList<RawEntry>{dia, picture, {"A.JPG", "JPEG"}} << "zweimal";
        // 0xFFFFFFF0 is 4294967280, well above 2 GB but still an ordinary 32-bit size: only
        // 0xFFFFFFFF would refer to a ZIP64 field. Four bytes of data stand behind it.
        QTest::newRow("a huge declared size")
            << QList<RawEntry>{dia, {"a.jpg", "JPEG", 0100644, 0xFFFFFFF0u}} << "größer als 2 GB";
        QTest::newRow("no show in it") << QList<RawEntry>{picture} << "keine Show-Datei";
        QTest::newRow("two shows in it")
            << QList<RawEntry>{dia, {"other.dia", show}} << "mehr als eine Show-Datei";
        QTest::newRow("a show that is none")
            << QList<RawEntry>{{"show.dia", "PNG\x89"}, picture} << "keine Dia-Show";
    }

    // Refused with a reason, and nothing written: neither the target folder
    // nor anything beside it.
    void hostileBundlesAreRefused()
    {
        QFETCH(QList<RawEntry>, entries);
        QFETCH(QString, reason);
        QTemporaryDir root;
        const QString bundle = root.filePath(QStringLiteral("böse.kormel"));
        writeFile(bundle, rawZip(entries));
        // Taken after the bundle is written and before the unpack, so the bundle itself is part of
        // the expected listing.
        const QStringList before = filesBelow(root.path());
        // Neither ziel nor innen exists yet, so a parent folder made too early and left behind
        // would show up as well.
        const ShowBundle::Unpacked unpacked =
            ShowBundle::unpack(bundle, root.filePath(QStringLiteral("ziel/innen")));
        QVERIFY(!unpacked.ok());
        QVERIFY2(unpacked.error.contains(reason), qPrintable(unpacked.error));
        QVERIFY(unpacked.error.contains(bundle));
        QCOMPARE(filesBelow(root.path()), before);
    }

    void damagedFilesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        const QByteArray good =
            rawZip({{"show.dia", tinyShow()}, {"a.jpg", QByteArray(4000, 'x')}});
        // The end record stands last in an archive, so half of it has none and the directory
        // cannot be found.
        QTest::newRow("cut short") << good.left(good.size() / 2) << "kein vollständiges ZIP-Archiv";
        QTest::newRow("a picture renamed")
            << QByteArray("\xFF\xD8\xFF\xE0 JFIF", 10) << "kein vollständiges ZIP-Archiv";
        QTest::newRow("empty") << QByteArray() << "kein vollständiges ZIP-Archiv";
        // The changed byte lies 100 into the picture's 4000, clear of headers and directory. The
        // archive still looks complete, and only the checksum gives it away.
        QByteArray flipped = good;
        flipped[good.indexOf("xxxx") + 100] = 'y'; // the checksum no longer fits
        QTest::newRow("a changed byte") << flipped << "beschädigt";
    }

    void damagedFilesAreRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        QTemporaryDir root;
        const QString bundle = root.filePath(QStringLiteral("kaputt.kormel"));
        writeFile(bundle, bytes);
        const QString folder = root.filePath(QStringLiteral("kaputt"));
        const ShowBundle::Unpacked unpacked = ShowBundle::unpack(bundle, folder);
        QVERIFY(!unpacked.ok());
        QVERIFY2(unpacked.error.contains(reason), qPrintable(unpacked.error));
        QCOMPARE(filesBelow(root.path()), QStringList{"kaputt.kormel"});
    }

    // A cancelled pack leaves neither the file nor its temporary one; a
    // cancelled unpack takes back the files and the folder it made.
    void cancelledWorkLeavesNothing()
    {
        QTemporaryDir root;
        const QString picture = writeTestPicture(root.path(), "a.jpg", {640, 480});
        const QString target = root.filePath(QStringLiteral("weg.kormel"));
        // Returning false from the progress callback cancels, here at its first call. An entry
        // takes its content either from a path, like the picture, or from bytes, like the show.
        const ShowBundle::WriteResult result =
            ShowBundle::write(target, {{"show.dia", {}, tinyShow()}, {"a.jpg", picture, {}}},
                              [](qint64, qint64) { return false; });
        QVERIFY(!result.complete);
        QVERIFY(result.cancelled);
        QCOMPARE(filesBelow(root.path()), QStringList{"a.jpg"});

        const QString bundle = root.filePath(QStringLiteral("da.kormel"));
        const QString other = writeTestPicture(root.path(), "b.jpg", {640, 480});
        QVERIFY(ShowBundle::write(
                    bundle,
                    {{"show.dia", {}, tinyShow()}, {"a.jpg", picture, {}}, {"b.jpg", other, {}}})
                    .complete);
        int calls = 0;
        const ShowBundle::Unpacked unpacked = ShowBundle::unpack(
            bundle, root.filePath(QStringLiteral("ziel")), [&calls](qint64 done, qint64 total) {
                ++calls;
                return done <= total / 2; // the second picture is never finished
            });
        QVERIFY(!unpacked.ok());
        QVERIFY(unpacked.cancelled);
        // More than one call means that at least one report was let through, so the cancel came in
        // the middle of the work and not before it.
        QVERIFY(calls > 1);
        QCOMPARE(filesBelow(root.path()), (QStringList{"a.jpg", "b.jpg", "da.kormel"}));
    }
};

// Runs with a QCoreApplication, so the tests need no display. The moc output is included below
// because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(ShowBundleTest)
#include "show_bundle_test.moc"
