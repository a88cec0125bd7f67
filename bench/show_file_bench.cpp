// Reading and writing a show of 10000 slides, each beside a floor measured
// in the same run (reading: only moving the bytes; saving: the same items
// formatted by Qt and written through QSaveFile), and the program's memory
// with such a show loaded.
#include "bench.h"
#include "window_controls.h"

#include "app/program.h"
#include "document/document.h"
#include "document/show_file.h"
#include "editor/main_window.h"
#include "platform/qt_platform.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace {

// The number of slides tied to the document's capacity, so a full show fills every slot and the
// checks on DiaCount below compare with the same figure.
constexpr int slides = Document::Capacity;

// A full show as a user's camera import makes it: long paths, fractional
// places, a caption on every slide, some of them with umlauts.
QByteArray fullShowBytes()
{
    // Writes the three header items first, width, height and one text, then one record per slide.
    // The size 1024 x 768 has to stay equal to the screen in saveCase, which compares its output
    // with these bytes.
    ShowFileWriter writer;
    writer.number(1024);
    writer.number(768);
    writer.text(QString());
    // One pair of records serves all slides: what is set before the loop is the same on each, and
    // the loop overwrites only what varies.
    DiaRecord dia;
    DiaTextRecord caption;
    dia.BackColor = QStringLiteral("0");
    dia.Effect = QStringLiteral("Kein");
    caption.FontName = QStringLiteral("Arial");
    caption.ForeColor = QStringLiteral("16777215");
    caption.Alignment = QStringLiteral("Unten");
    caption.FontBold = QStringLiteral("0");
    caption.FontItalic = QStringLiteral("0");
    caption.FontUnderline = QStringLiteral("0");
    for (int i = 1; i <= slides; ++i) {
        // Padded to five digits: slide 7 becomes IMG_00007.JPG, slide 10000 IMG_10000.JPG.
        dia.PictureName = QStringLiteral("IMG_%1.JPG").arg(i, 5, 10, QChar(u'0'));
        dia.PicturePath = QStringLiteral("/home/anna/Bilder/Urlaub 2024/") + dia.PictureName;
        // Left runs from 100.5 to 299.5 and Top from 50.25 to 149.25, then both repeat. The
        // fractions make the number formatting do real work.
        dia.Left = 100.5f + float(i % 200);
        dia.Top = 50.25f + float(i % 100);
        dia.Width = 426.6667f;
        dia.Height = 320;
        dia.Scale = 33.33333f;
        dia.Duration = 3000;
        // The day changes every 50 slides: 1 to 49 give "Tag 1", slide 50 gives "Tag 2".
        caption.Text = QStringLiteral("Tag %1 am Strand, schön warm").arg(i / 50 + 1);
        caption.FontSize = 14.25f;
        writer.slideRecord(dia, caption);
    }
    return writer.bytes();
}

// A file that can't be opened gives an empty array, so comparing the result with a show's bytes
// fails as well.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QSaveFile writes to a temporary file and replaces the target only in commit(). A failed open or
// a short write stops the chain before that, and an existing target keeps its content.
bool saveAll(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

struct Fixture
{
    // Must stay declared before path, which is built from it. The folder and the files in it are
    // removed with the fixture.
    QTemporaryDir folder;
    QString path;
    QByteArray bytes;

    Fixture() : path(folder.filePath(QStringLiteral("voll.dia"))), bytes(fullShowBytes())
    {
        saveAll(path, bytes);
    }
};

void openCase()
{
    Fixture fixture;
    auto document = std::make_unique<Document>();
    document->initialiseSlots();
    const QSize screen(1280, 1024); // a different screen: rescaling included
    qsizetype lineCount = 0;

    // Reads the file and cuts it at the newlines without interpreting an item. The count is kept
    // outside the lambda for the check below.
    const double floor = bench::medianMs([&] {
        const QByteArray bytes = readAll(fixture.path);
        lineCount = bytes.split('\n').size();
    });
    // Reading and applying are timed together. Without content nothing is applied.
    const double open = bench::medianMs([&] {
        const ShowFileReading reading = readShowFile(fixture.path);
        if (reading.content)
            applyShowFile(*document, *reading.content, screen);
    });
    // Three header lines, 19 per slide, and the empty piece that split() yields after the last
    // newline: 190004 for 10000 slides. A mismatch ends the process before any figure is reported.
    if (document->DiaCount != slides || lineCount != 3 + 19 * slides + 1)
        qFatal("open_10000: the show was not read whole");
    bench::report(QStringLiteral("open_10000"), open, QStringLiteral("ms"));
    bench::report(QStringLiteral("open_10000.floor"), floor, QStringLiteral("ms"));
    bench::report(QStringLiteral("open_10000.ratio"), open / floor, QStringLiteral("x"));
}

// The same items as Qt formats them (numbers with 'G' and seven digits,
// texts as Latin-1), appended to one array: a writer that does nothing but
// append.
QByteArray qtFormattedShow(const Document& document, QSize screen)
{
    QByteArray bytes;
    bytes.reserve(qsizetype(document.occupiedCount() + 1) * 320);
    // Seven digits give back the short form of a float: 426.6667f widened to double still prints
    // as 426.6667, and 320 without a decimal point.
    const auto number = [&](float value) {
        bytes += QByteArray::number(double(value), 'G', 7);
        bytes += "\r\n";
    };
    const auto text = [&](const QString& value) {
        bytes += '"';
        bytes += value.toLatin1();
        bytes += "\"\r\n";
    };
    number(float(screen.width()));
    number(float(screen.height()));
    // The header's text comes from the first slide's record.
    text(document.Dias(1)->MusicPath);
    // Slots count from 1, and the first unoccupied one ends the show.
    for (int i = 1; i <= Document::Capacity && document.isOccupied(i); ++i) {
        const DiaRecord& dia = *document.Dias(i);
        const DiaTextRecord& caption = *document.DiaTexts(i);
        text(dia.PicturePath);
        number(dia.Left);
        number(dia.Top);
        text(dia.BackColor);
        number(dia.Width);
        number(dia.Height);
        number(dia.Scale);
        number(dia.Duration);
        text(dia.Effect);
        text(caption.Text);
        number(caption.FontSize);
        text(caption.ForeColor);
        text(caption.Alignment);
        text(caption.FontName);
        // The font size stands twice in each record, as items 11 and 15. Leaving one out would
        // break the byte comparison in saveCase.
        number(caption.FontSize);
        text(caption.FontBold);
        text(caption.FontItalic);
        text(caption.FontUnderline);
        text(dia.PictureName);
    }
    return bytes;
}

void saveCase()
{
    Fixture fixture;
    auto document = std::make_unique<Document>();
    document->initialiseSlots();
    applyShowFile(*document, *parseShowFile(fixture.bytes), QSize(1024, 768));
    const QString target = fixture.folder.filePath(QStringLiteral("gespeichert.dia"));
    const QString floorTarget = fixture.folder.filePath(QStringLiteral("boden.dia"));
    // The same size as in the fixture's header. Another one would change the first two lines
    // written, and the comparisons below would fail.
    const QSize screen(1024, 768);
    // Volatile, so the compiler has to store each size and can't drop the result as unused.
    volatile qsizetype built = 0;

    // The order of the lambdas fixes the indices used in the reports: 0 is the program's writer, 1
    // the floor.
    const std::vector<double> saving = bench::medianMsInTurns({
        [&] { saveAll(target, showFileBytes(*document, screen)); },
        [&] { saveAll(floorTarget, qtFormattedShow(*document, screen)); },
    });
    // The same pair without the file, which separates the formatting from the cost of writing to
    // disk.
    const std::vector<double> building = bench::medianMsInTurns({
        [&] { built = showFileBytes(*document, screen).size(); },
        [&] { built = qtFormattedShow(*document, screen).size(); },
    });
    if (readAll(target) != fixture.bytes)
        qFatal("save_10000: the written show differs from the one read");
    // The ratio means something only if both sides produce identical bytes, so the floor is held
    // to the fixture too.
    if (readAll(floorTarget) != fixture.bytes)
        qFatal("save_10000: the floor wrote other bytes than the writer");
    bench::report(QStringLiteral("save_10000"), saving[0], QStringLiteral("ms"));
    bench::report(QStringLiteral("save_10000.floor"), saving[1], QStringLiteral("ms"));
    bench::report(QStringLiteral("save_10000.ratio"), saving[0] / saving[1], QStringLiteral("x"));
    bench::report(QStringLiteral("save_10000.bytes_only"), building[0], QStringLiteral("ms"));
    bench::report(QStringLiteral("save_10000.bytes_only.floor"), building[1], QStringLiteral("ms"));
}

// The real platform whose open dialog answers with one file.
class OpeningPlatform : public QtPlatform
{
public:
    explicit OpeningPlatform(QString path) : m_path(std::move(path)) {}
    // Agrees to every question, so the run never waits for a user.
    bool askYesNo(const QString&, const QString&) override { return true; }
    FileChoice openFileDialog(const QString&, const QString&, const QString&) override
    {
        return {m_path, QStringLiteral("voll.dia")};
    }
    // The opened show stays out of the user's recent shows.
    QSettings& settings() override { return m_settings; }

private:
    QString m_path;
    // Declared before m_settings, which needs its path. Destruction runs in reverse, so the
    // settings are written out before their folder is removed.
    QTemporaryDir m_settingsFolder;
    QSettings m_settings{m_settingsFolder.filePath(QStringLiteral("Kormel.conf")),
                         QSettings::IniFormat};
};

// Best run alone (kormel_bench memory_10000): the peak is the process's.
void memoryCase()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("voll.dia"));
    // The array lives only for this statement and is gone before the program starts, though the
    // process's peak still includes it.
    saveAll(path, fullShowBytes());

    // Declared before the program that is built on it, and so destroyed after it.
    OpeningPlatform platform(path);
    Program program(platform);
    program.start();
    // Lets work queued by the start finish, so that it counts towards the baseline and not towards
    // the show.
    QCoreApplication::processEvents();
    const double started = bench::residentMemoryMb();
    // Opens the show through the menu action, with the platform above answering the dialog.
    trigger(program.editor(), QStringLiteral("mnuFileOpen"));
    QCoreApplication::processEvents();
    if (program.document().DiaCount != slides)
        qFatal("memory_10000: the show was not opened");
    bench::report(QStringLiteral("memory_10000.started"), started, QStringLiteral("MB"));
    // The show's own share is this figure less the baseline: 180 after 120 would mean 60 MB.
    bench::report(QStringLiteral("memory_10000.resident"), bench::residentMemoryMb(),
                  QStringLiteral("MB"));
    bench::report(QStringLiteral("memory_10000.peak"), bench::peakMemoryMb(), QStringLiteral("MB"));
}

} // namespace

KORMEL_BENCH("open_10000", openCase);
KORMEL_BENCH("save_10000", saveCase);
KORMEL_BENCH("memory_10000", memoryCase);
