// Writes a small show as a web page for the browser test (tests/web):
// FOLDER/page/index.html and what it plays. Prints the page's folder.
#include "export/web/web_export.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImage>

#include <cstdio>

namespace {

QString picture(const QString& folder, const QString& name, QColor colour, QSize size)
{
    // The suffix of name picks the format save writes, so blau.png becomes a PNG and gelb.jpg a
    // JPEG. The folder must exist already, as save creates none.
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = QDir(folder).filePath(name);
    image.save(path);
    return path;
}

// Half a second of quiet, 8 kHz mono 16 bit.
QString music(const QString& folder)
{
    // Returns an empty path when the file can't be opened, and the slide given it then simply
    // names no music.
    const QString path = QDir(folder).filePath(QStringLiteral("musik.wav"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    const quint32 samples = 4000;
    QDataStream out(&file);
    // QDataStream writes big-endian by default, while RIFF numbers are little-endian.
    out.setByteOrder(QDataStream::LittleEndian);
    // writeRawData puts down the bare characters; streaming a char pointer with << would add a
    // length in front.
    out.writeRawData("RIFF", 4);
    // The size counts what follows this field: 36 bytes of remaining header plus 4000 * 2 bytes of
    // sound, 8036 in all.
    out << quint32(36 + samples * 2);
    out.writeRawData("WAVEfmt ", 8);
    // PCM with one channel: 8000 samples a second at 2 bytes each give the 16000 bytes a second.
    out << quint32(16) << quint16(1) << quint16(1) << quint32(8000) << quint32(16000) << quint16(2)
        << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(samples * 2);
    for (quint32 i = 0; i < samples; ++i)
        out << qint16(0);
    return path;
}

void putSlide(Document& document, int slot, const QString& path, QRectF box, const char* page,
              float duration, const char* effect, const QString& text, const char* place)
{
    // Fills picture and caption of one slot. The last line sets DiaCount to that slot, so slides
    // go in by ascending number; writing slot 1 after slot 3 would leave a count of 1.
    DiaRecord& dia = *document.Dias(slot);
    dia.PicturePath = path;
    dia.PictureName = QFileInfo(path).fileName();
    dia.Left = float(box.left());
    dia.Top = float(box.top());
    dia.Width = float(box.width());
    dia.Height = float(box.height());
    dia.BackColor = QString::fromLatin1(page);
    dia.Duration = duration;
    // UTF-8, since "Überblenden" read as Latin-1 would turn its first letter into two characters.
    dia.Effect = QString::fromUtf8(effect);
    DiaTextRecord& caption = *document.DiaTexts(slot);
    caption.Text = text;
    caption.FontName = QStringLiteral("Arial");
    caption.FontSize = 20;
    caption.ForeColor = QStringLiteral("16777215");
    caption.Alignment = QString::fromLatin1(place);
    caption.FontBold = QStringLiteral("True");
    caption.FontItalic = QStringLiteral("0");
    caption.FontUnderline = QStringLiteral("0");
    document.DiaCount = qint16(slot);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: web_page_fixture ORDNER\n");
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    const QString pictures = QDir(root).filePath(QStringLiteral("bilder"));
    // Comes before the first picture or music is written, and makes the root folder too if need
    // be.
    QDir().mkpath(pictures);

    Document document;
    const QString blue = picture(pictures, QStringLiteral("blau.png"), Qt::blue, {200, 150});
    const QString yellow = picture(pictures, QStringLiteral("gelb.jpg"), Qt::yellow, {300, 150});
    putSlide(document, 1, blue, {100, 50, 400, 300}, "255", 1000, "Kein", QStringLiteral("Am See"),
             "Unten");
    // The caption is markup on purpose: a page that took it for HTML rather than text would set
    // window.kormelHacked and show a bold word, which a browser can detect.
    putSlide(document, 2, yellow, {400, 400, 300, 150}, "65280", 600, "Überblenden",
             QStringLiteral("<script>window.kormelHacked = 1</script><b>fett</b>"), "Oben");
    // Uses the blue picture again, so two slides share one file.
    putSlide(document, 3, blue, {100, 50, 400, 300}, "16711680", 500, "Schieben",
             QStringLiteral("Ende"), "Rechts");
    document.Dias(1)->MusicPath = music(pictures);

    const QString page = QDir(root).filePath(QStringLiteral("page"));
    const WebExportResult result =
        exportWebPage(showOfDocument(document, QSize(1024, 768)),
                      {page, QSize(1024, 768), pictures, QStringLiteral("Testshow")});
    // Failures go to stderr one by one before the verdict, keeping stdout for the page's folder
    // alone.
    for (const ExportFailure& failure : result.failures)
        std::fprintf(stderr, "%s\n", qPrintable(exportFailureText(failure)));
    if (!result.complete || !result.failures.empty()) {
        std::fprintf(stderr, "%s\n", qPrintable(result.error));
        return 1;
    }
    std::printf("%s\n", qPrintable(QFileInfo(page).absoluteFilePath()));
    return 0;
}
