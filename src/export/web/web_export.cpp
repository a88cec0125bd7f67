#include "web_export.h"

#include "document/caption_entrance.h"
#include "document/conversions.h"
#include "document/safe_write.h"
#include "document/slide_layout.h"
#include "document/text_slide.h"
#include "platform/picture_loader.h"
#include "render/automatic_motion.h"
#include "render/ordered_run.h"
#include "render/photo_facts.h"
#include "render/picture_source.h"
#include "render/slide_look.h"
#include "render/timeline.h"
#include "render/transition.h"

#include <QBuffer>
#include <QColorSpace>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QImageWriter>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>
#include <QSet>
#include <QThreadPool>

#include <algorithm>
#include <cmath>

// The page's files are resources of this static library, which the linker
// keeps only when they are asked for by name.
static void initialiseWebResources()
{
    Q_INIT_RESOURCE(web_export);
}

namespace {

constexpr int jpegQuality = 90;
// Larger sizes are refused like any size the player cannot take.
constexpr float largestFontSize = 2048;

QString hexColour(std::optional<qint64> number)
{
    const std::optional<QColor> colour = colorOf(number);
    if (!colour)
        return {};
    return colour->name(QColor::HexRgb);
}

QJsonValue colourValue(std::optional<qint64> number)
{
    const QString hex = hexColour(number);
    return hex.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(hex);
}

QJsonValue numberValue(float value)
{
    if (!std::isfinite(value))
        return QJsonValue(QJsonValue::Null);
    return double(value);
}

QByteArray resourceBytes(const QString& name)
{
    QFile file(QStringLiteral(":/kormel/web/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Something in the folder that no file of the page may be written over: a
// link would carry the write out of the folder, a folder cannot be replaced.
bool standsInTheWay(const QString& path)
{
    const QFileInfo info(path);
    return info.isSymLink() || (info.exists() && !info.isFile());
}

// The files of one run: every name is chosen against what the folder
// already holds, so no file of the user's is replaced, and the run knows
// which files it made, the only ones it may take away again. Names compare
// without letter case, so the page also works where the file system ignores
// it.
class PageFiles
{
public:
    PageFiles(QString folder, WebExportResult& result)
        : m_folder(std::move(folder)), m_result(result)
    {
        for (const QString& entry : QDir(m_folder).entryList(QDir::AllEntries | QDir::Hidden |
                                                             QDir::System | QDir::NoDotAndDotDot))
            m_present.insert(entry.toCaseFolded(), entry);
        for (const char* reserved :
             {WebExport::indexName, WebExport::scriptName, WebExport::styleName})
            m_taken.insert(QString::fromLatin1(reserved).toCaseFolded());
    }

    // A name for a file of these bytes (or a copy of source): the wanted
    // one while it is free or already holds them, else the next free
    // numbered one. already tells whether the file is there and needs no
    // writing.
    QString claim(const QString& wanted, const std::function<bool(const QString&)>& holds,
                  bool& already)
    {
        for (int number = 1;; ++number) {
            const QString name = number == 1 ? wanted : numberedName(wanted, number);
            if (m_taken.contains(name.toCaseFolded()))
                continue;
            const auto there = m_present.constFind(name.toCaseFolded());
            if (there != m_present.constEnd()) {
                const QString path = joinPath(m_folder, *there);
                if (standsInTheWay(path) || !holds(path))
                    continue; // the user's file stays
            }
            already = there != m_present.constEnd();
            const QString claimed = already ? *there : name;
            m_taken.insert(claimed.toCaseFolded());
            return claimed;
        }
    }

    std::optional<ExportFailure> write(const QString& name, const QByteArray& bytes)
    {
        const QString path = joinPath(m_folder, name);
        if (standsInTheWay(path))
            return ExportFailure{path, ExportProblem::NotRegularFile, {}};
        const bool existed = QFileInfo::exists(path);
        if (std::optional<ExportFailure> failure = writeFileReplacing(path, bytes))
            return failure;
        made(name, existed);
        return std::nullopt;
    }

    std::optional<ExportFailure> copy(const QString& source, const QString& name)
    {
        const QString path = joinPath(m_folder, name);
        const bool existed = QFileInfo::exists(path);
        if (std::optional<ExportFailure> failure = copyFileReplacing(source, path))
            return failure;
        made(name, existed);
        return std::nullopt;
    }

    // Takes away what this run made; what it replaced (the page's files,
    // when the user agreed) cannot be given back and stays.
    void removeCreated()
    {
        for (const QString& name : std::as_const(m_created))
            QFile::remove(joinPath(m_folder, name));
        m_created.clear();
    }

private:
    void made(const QString& name, bool existed)
    {
        m_result.written.push_back(name);
        if (!existed)
            m_created.push_back(name);
    }

    QString m_folder;
    WebExportResult& m_result;
    QHash<QString, QString> m_present; // case-folded → as it is there
    QSet<QString> m_taken;
    QStringList m_created;
};

// A picture as the page shows it: one file at one size, and the page colour
// behind it when the file may have transparent parts.
struct PictureKey
{
    QString source;
    QSize size;
    QColor background; // invalid for a picture that is opaque throughout
    bool operator==(const PictureKey&) const = default;
};

size_t qHash(const PictureKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.source, key.size.width(), key.size.height(),
                      key.background.isValid() ? key.background.rgba() : 0u);
}

// From the file's header: whether any pixel can be transparent.
bool mayBeTransparent(const QString& path)
{
    const QImage::Format format = QImageReader(path).imageFormat();
    return format == QImage::Format_Invalid || format == QImage::Format_Indexed8 ||
           format == QImage::Format_Mono || format == QImage::Format_MonoLSB ||
           QImage::toPixelFormat(format).alphaUsage() == QPixelFormat::UsesAlpha;
}

// A picture file as the page writes it.
struct PreparedPicture
{
    QByteArray bytes; // empty: the file could not be decoded
    QString suffix;   // "jpg", "png", or the file's own when it is taken as it is
};

// The image's pixels and colour space without the texts the file carried
// (the writers would write them again); shares the pixels, so it lives no
// longer than the image.
QImage withoutTexts(const QImage& image)
{
    QImage bare(image.constBits(), image.width(), image.height(), image.bytesPerLine(),
                image.format());
    bare.setColorSpace(image.colorSpace());
    return bare;
}

QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    // PNG reads the quality as how little to compress; its default packs best.
    if (qstrcmp(format, "jpeg") == 0)
        writer.setQuality(jpegQuality);
    if (!writer.write(image))
        return {};
    return bytes;
}

// A JPEG or PNG without what a camera or an editor noted in it (Exif with
// the place a photo was taken, XMP, IPTC, text chunks): the page publishes
// the pictures, as re-encoded ones would. The pixels' bytes are kept as they
// are. std::nullopt when the file's structure is not as expected.
std::optional<QByteArray> withoutNotes(const QByteArray& file, const QByteArray& format)
{
    const auto byteAt = [&file](qsizetype at) { return quint8(file[at]); };
    QByteArray kept;
    if (format == "jpeg") {
        if (file.size() < 4 || byteAt(0) != 0xFF || byteAt(1) != 0xD8)
            return std::nullopt;
        kept = file.left(2);
        // Segments up to the start of the scan, each FF, its marker, a
        // two-byte length that counts itself.
        for (qsizetype at = 2; at + 4 <= file.size();) {
            if (byteAt(at) != 0xFF)
                return std::nullopt;
            const quint8 marker = byteAt(at + 1);
            const qsizetype length = (qsizetype(byteAt(at + 2)) << 8) | byteAt(at + 3);
            if (length < 2 || at + 2 + length > file.size())
                return std::nullopt;
            if (marker == 0xDA) // the scan: the rest is pixels
                return kept + file.mid(at);
            if (marker != 0xE1 && marker != 0xED) // APP1 (Exif, XMP), APP13 (IPTC)
                kept += file.mid(at, 2 + length);
            at += 2 + length;
        }
        return std::nullopt;
    }
    static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    if (!file.startsWith(signature))
        return std::nullopt;
    kept = signature;
    // Chunks: a four-byte length, the type, the data, a four-byte check sum.
    for (qsizetype at = signature.size(); at + 12 <= file.size();) {
        const qsizetype length = (qsizetype(byteAt(at)) << 24) | (qsizetype(byteAt(at + 1)) << 16) |
                                 (qsizetype(byteAt(at + 2)) << 8) | byteAt(at + 3);
        if (at + 12 + length > file.size())
            return std::nullopt;
        const QByteArray type = file.mid(at + 4, 4);
        if (type != "eXIf" && type != "tEXt" && type != "zTXt" && type != "iTXt")
            kept += file.mid(at, 12 + length);
        if (type == "IEND")
            return kept;
        at += 12 + length;
    }
    return std::nullopt;
}

// The file itself, when a browser shows it as the player does (a still JPEG
// or PNG, upright as stored) and it is smaller than `than` bytes.
std::optional<PreparedPicture> sourceSmallerThan(const QString& path, qsizetype than)
{
    if (QFileInfo(path).size() >= than)
        return std::nullopt;
    QImageReader reader(path);
    const QByteArray format = reader.format();
    if ((format != "jpeg" && format != "png") ||
        reader.transformation() != QImageIOHandler::TransformationNone)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const std::optional<QByteArray> bytes = withoutNotes(file.readAll(), format);
    if (!bytes || bytes->size() >= than)
        return std::nullopt;
    return PreparedPicture{*bytes, QFileInfo(path).suffix().toLower()};
}

// Decoded at the size it is shown, transparent parts laid on the page
// colour (which the page shows behind them all the same), and written as the
// smallest of: a JPEG, a PNG (for pictures that are not JPEG photos), the
// file itself. Runs on worker threads.
PreparedPicture preparePicture(const PictureKey& key)
{
    std::optional<LoadedPicture> loaded = PictureLoader::load(key.source, key.size);
    if (!loaded || loaded->image.isNull())
        return {};
    QImage image = std::move(loaded->image);
    if (image.hasAlphaChannel()) {
        QImage flat(image.size(), QImage::Format_RGB32);
        flat.fill(key.background.isValid() ? key.background : QColor(Qt::black));
        QPainter painter(&flat);
        painter.drawImage(0, 0, image);
        painter.end();
        image = std::move(flat);
    }
    const QImage pixels = withoutTexts(image);
    PreparedPicture best{encoded(pixels, "jpeg"), QStringLiteral("jpg")};
    if (QImageReader(key.source).format() != "jpeg") {
        QByteArray png = encoded(pixels, "png");
        if (!png.isEmpty() && (best.bytes.isEmpty() || png.size() < best.bytes.size()))
            best = {std::move(png), QStringLiteral("png")};
    }
    if (best.bytes.isEmpty())
        return {};
    if (std::optional<PreparedPicture> source = sourceSmallerThan(key.source, best.bytes.size()))
        return *source;
    return best;
}

QJsonObject captionObject(const DiaTextRecord& caption)
{
    // null leaves that part of the caption as the slide before left it, as
    // in the player.
    QJsonObject object;
    object.insert(QStringLiteral("text"), caption.Text);
    object.insert(QStringLiteral("color"), colourValue(captionColorNumber(caption.ForeColor)));
    object.insert(QStringLiteral("fonts"),
                  caption.FontName.isEmpty()
                      ? QJsonValue(QJsonValue::Null)
                      : QJsonValue(WebExport::fontFamilies(caption.FontName)));
    object.insert(QStringLiteral("bold"), flagValue(caption.FontBold).value_or(true));
    object.insert(QStringLiteral("italic"), flagValue(caption.FontItalic).value_or(true));
    object.insert(QStringLiteral("underline"), flagValue(caption.FontUnderline).value_or(true));
    const bool sizeTaken = caption.FontSize > 0 && caption.FontSize <= largestFontSize;
    object.insert(QStringLiteral("size"),
                  sizeTaken ? QJsonValue(double(caption.FontSize)) : QJsonValue(QJsonValue::Null));
    const bool places = caption.Alignment == u"Unten" || caption.Alignment == u"Oben" ||
                        caption.Alignment == u"Rechts" || caption.Alignment == u"Links";
    object.insert(QStringLiteral("place"),
                  places ? QJsonValue(caption.Alignment) : QJsonValue(QJsonValue::Null));
    return object;
}

} // namespace

namespace WebExport {

QString fontFamilies(const QString& fontName)
{
    struct Match
    {
        const char* name;
        const char* families;
    };
    // The Liberation fonts measure like these three; the generic family is
    // the last resort.
    static const Match matches[] = {
        {"arial", "\"Liberation Sans\", Arimo, Helvetica, sans-serif"},
        {"helvetica", "\"Liberation Sans\", Arimo, Arial, sans-serif"},
        {"times new roman", "\"Liberation Serif\", Tinos, Times, serif"},
        {"times", "\"Liberation Serif\", Tinos, \"Times New Roman\", serif"},
        {"courier new", "\"Liberation Mono\", Cousine, Courier, monospace"},
        {"courier", "\"Liberation Mono\", Cousine, \"Courier New\", monospace"},
        {"ms sans serif", "\"Liberation Sans\", Arial, sans-serif"},
        {"ms serif", "\"Liberation Serif\", \"Times New Roman\", serif"},
        {"verdana", "\"DejaVu Sans\", sans-serif"},
        {"tahoma", "\"DejaVu Sans\", sans-serif"},
        {"georgia", "\"DejaVu Serif\", serif"},
        {"comic sans ms", "\"Comic Neue\", cursive, sans-serif"},
    };
    // A name in CSS quotes: backslashes and quotes escaped, line ends dropped.
    QString quoted;
    for (const QChar c : fontName) {
        if (c == u'\\' || c == u'"')
            quoted += u'\\';
        if (c == u'\n' || c == u'\r')
            continue;
        quoted += c;
    }
    const QString key = fontName.trimmed().toLower();
    QString rest = QStringLiteral("sans-serif");
    for (const Match& match : matches) {
        if (key == QLatin1String(match.name)) {
            rest = QString::fromLatin1(match.families);
            break;
        }
    }
    if (key.contains(u"mono") || key.contains(u"courier"))
        rest = rest == u"sans-serif" ? QStringLiteral("monospace") : rest;
    else if (key.contains(u"serif") && !key.contains(u"sans") && rest == u"sans-serif")
        rest = QStringLiteral("serif");
    return u'"' + quoted + QStringLiteral("\", ") + rest;
}

// The player's reading of the word, so the page plays what the player plays.
QString transitionOf(const QString& effect)
{
    return QString::fromLatin1(transitionRow(transitionKind(effect)).webName);
}

QJsonObject transitionAnimations()
{
    const auto keyframes = [](const char* json) {
        return *json ? QJsonDocument::fromJson(json).array() : QJsonArray();
    };
    QJsonObject animations;
    for (const TransitionRow& row : transitionTable()) {
        if (!row.paint)
            continue;
        animations.insert(QString::fromLatin1(row.webName),
                          QJsonObject{{QStringLiteral("incoming"), keyframes(row.webIncoming)},
                                      {QStringLiteral("outgoing"), keyframes(row.webOutgoing)}});
    }
    return animations;
}

QByteArray jsonForScriptElement(const QJsonObject& object)
{
    const QByteArray json = QJsonDocument(object).toJson(QJsonDocument::Compact);
    QByteArray escaped;
    escaped.reserve(json.size() + json.size() / 8);
    for (qsizetype i = 0; i < json.size(); ++i) {
        const char c = json[i];
        // These characters only ever stand inside JSON strings, where the
        // escapes mean the same.
        if (c == '<')
            escaped += "\\u003c";
        else if (c == '>')
            escaped += "\\u003e";
        else if (c == '&')
            escaped += "\\u0026";
        else if (c == '\xe2' && i + 2 < json.size() && json[i + 1] == '\x80' &&
                 (json[i + 2] == '\xa8' || json[i + 2] == '\xa9')) {
            escaped += json[i + 2] == '\xa8' ? "\\u2028" : "\\u2029";
            i += 2;
        } else
            escaped += c;
    }
    return escaped;
}

QJsonObject motionObject(const SlideMotion& motion, qint64 lengthMs)
{
    const auto frame = [](const QRectF& rect) {
        return QJsonArray{rect.x(), rect.y(), rect.width(), rect.height()};
    };
    return QJsonObject{{QStringLiteral("start"), frame(motion.start)},
                       {QStringLiteral("end"), frame(motion.end)},
                       {QStringLiteral("easing"), easingWord(motion.easing)},
                       {QStringLiteral("ms"), lengthMs}};
}

QSize writtenSize(QSize shown, QSize natural)
{
    if (!shown.isValid() || shown.isEmpty())
        return {};
    if (!natural.isValid() || natural.isEmpty())
        return shown;
    return shown.boundedTo(natural);
}

PageInFolder pageInFolder(const QString& folder)
{
    initialiseWebResources();
    const QString index = joinPath(folder, QString::fromLatin1(indexName));
    bool other = false;
    for (const char* name : {scriptName, styleName}) {
        const QString path = joinPath(folder, QString::fromLatin1(name));
        if (QFileInfo(path).isSymLink() || QFileInfo::exists(path))
            other = other || !fileHoldsBytes(path, resourceBytes(QString::fromLatin1(name)));
    }
    const QFileInfo info(index);
    if (!info.exists() && !info.isSymLink())
        return other ? PageInFolder::Other : PageInFolder::None;
    if (other || standsInTheWay(index))
        return PageInFolder::Other;
    QFile file(index);
    const QByteArray head = file.open(QIODevice::ReadOnly) ? file.read(4096) : QByteArray();
    return head.contains("<meta name=\"generator\" content=\"Kormel\">") ? PageInFolder::Kormel
                                                                         : PageInFolder::Other;
}

} // namespace WebExport

WebExportResult exportWebPage(const Show& slideShow, const WebExportRequest& request,
                              const ExportProgress& progress)
{
    initialiseWebResources();
    WebExportResult result;
    if (slideShow.isEmpty()) {
        result.error = QCoreApplication::translate("WebExport", "Die Show enthält keine Dias.");
        return result;
    }
    if (!request.screenPixels.isValid() || request.screenPixels.isEmpty()) {
        result.error =
            QCoreApplication::translate("WebExport", "Die Bildschirmgröße der Show ist unbekannt.");
        return result;
    }
    const QFileInfo folderInfo(request.folder);
    if (request.folder.isEmpty() || (folderInfo.exists() && !folderInfo.isDir())) {
        result.error =
            QCoreApplication::translate("WebExport", "%1 ist kein Ordner.").arg(request.folder);
        return result;
    }
    const bool madeFolder = !folderInfo.exists();
    if (madeFolder && !QDir().mkpath(request.folder)) {
        result.error =
            QCoreApplication::translate("WebExport", "Der Ordner %1 konnte nicht angelegt werden.")
                .arg(request.folder);
        return result;
    }
    const QString folder = QFileInfo(request.folder).absoluteFilePath();
    if (!request.replacePage && WebExport::pageInFolder(folder) != WebExport::PageInFolder::None) {
        result.pageInTheWay = true;
        QString inTheWay;
        for (const char* name :
             {WebExport::indexName, WebExport::scriptName, WebExport::styleName}) {
            const QFileInfo info(joinPath(folder, QString::fromLatin1(name)));
            if (inTheWay.isEmpty() && (info.exists() || info.isSymLink()))
                inTheWay = QString::fromLatin1(name);
        }
        result.error = QCoreApplication::translate("WebExport",
                                                   "Im Ordner %1 gibt es schon eine Webseite (%2).")
                           .arg(folder, inTheWay);
        return result;
    }
    PageFiles files(folder, result);
    // A page that cannot be finished leaves nothing of itself behind, and
    // nothing that was there before it is taken away.
    const auto failed = [&](const QString& error) {
        files.removeCreated();
        result.written.clear();
        if (madeFolder)
            QDir().rmdir(folder);
        result.error = error;
        return result;
    };

    // Which file each slide shows, at which size, before anything is decoded,
    // so progress knows the whole.
    struct Slide
    {
        const DiaRecord* dia;
        const DiaTextRecord* caption;
        std::optional<PictureKey> picture;
        // A slide of several pictures: each cell's place on the page, the
        // picture in it and the part of it shown (shares of the picture).
        struct Cell
        {
            QRectF box;
            std::optional<PictureKey> picture;
            QRectF crop;
        };
        std::vector<Cell> cells;
        QString captionText; // placeholders filled from the photo
        SlideMotion motion;
    };
    std::vector<Slide> slides;
    std::vector<PictureKey> pictures; // each once, in slide order
    QSet<PictureKey> known;
    QSet<QString> reportedMissing;
    PictureSource::ShowFolder showFolder(request.showFolder);
    // The page colour each slide shows, carried on from the slide before as
    // the page carries it.
    QColor pageColour(Qt::black);
    const auto showable = [](const QString& path) {
        return QFileInfo(path).isFile() && PictureLoader::size(path).has_value();
    };
    for (int slot = 1; slot <= slideShow.count(); ++slot) {
        const ::Slide& ofShow = slideShow.slides()[slot - 1];
        const DiaRecord* dia = &ofShow.dia();
        Slide slide{dia, &ofShow.caption(), std::nullopt, {}, {}, {}};
        if (const std::optional<QColor> colour = colorOf(pageColorNumber(dia->BackColor)))
            pageColour = *colour;
        // The cells are laid out in the area the record gives, as the
        // player lays them out.
        const std::optional<int> areaWidth = widgetExtent(dia->Width);
        const std::optional<int> areaHeight = widgetExtent(dia->Height);
        const SlideLayout layout = layoutOf(*dia);
        const QRectF area(dia->Left, dia->Top, areaWidth.value_or(0), areaHeight.value_or(0));
        const QList<QRectF> cells =
            layoutCells(layout.kind, pictureCountOf(*dia), area, layoutMargin(area.size()));
        // A slide of several pictures writes each for its cell, its first
        // picture not again for the whole area.
        // The file the slide's first picture comes from.
        QString source;
        if (cells.size() < 2) {
            if (showable(dia->PicturePath))
                source = QFileInfo(dia->PicturePath).absoluteFilePath();
            else
                source = showFolder.besideShow(*dia, showable);
            if (source.isEmpty()) {
                const QString shown =
                    dia->PictureName.isEmpty() ? dia->PicturePath : dia->PictureName;
                if (!reportedMissing.contains(shown)) {
                    reportedMissing.insert(shown);
                    result.failures.push_back({shown, ExportProblem::PictureMissing, {}});
                }
            } else {
                const QString canonical = QFileInfo(source).canonicalFilePath();
                const std::optional<int> width = widgetExtent(dia->Width);
                const std::optional<int> height = widgetExtent(dia->Height);
                QSize shown = width && height ? QSize(*width, *height) : QSize();
                slide.motion = playedMotion(motionOf(*dia), source, QSizeF(shown), slot - 1);
                // A moving picture as large as its smallest frame needs.
                if (shown.isValid() && slide.motion.moves()) {
                    const QSizeF zoom = motionDecodeScale(slide.motion);
                    shown = QSize(int(std::ceil(shown.width() * zoom.width())),
                                  int(std::ceil(shown.height() * zoom.height())));
                }
                const QSize size =
                    WebExport::writtenSize(shown, PictureLoader::size(source).value_or(QSize()));
                if (size.isValid()) {
                    const QString file = canonical.isEmpty() ? source : canonical;
                    slide.picture =
                        PictureKey{file, size, mayBeTransparent(file) ? pageColour : QColor()};
                    if (!known.contains(*slide.picture)) {
                        known.insert(*slide.picture);
                        pictures.push_back(*slide.picture);
                    }
                }
            }
        }
        const QList<PictureLayer> layers = picturesOf(*dia);
        for (qsizetype i = 0; cells.size() > 1 && i < cells.size(); ++i) {
            Slide::Cell cell{QRectF(cells[i].toRect()), std::nullopt, QRectF(0, 0, 1, 1)};
            const DiaRecord named = recordNaming(layers[i]);
            QString file = showable(named.PicturePath)
                               ? QFileInfo(named.PicturePath).absoluteFilePath()
                               : showFolder.besideShow(named, showable);
            const std::optional<QSize> natural =
                file.isEmpty() ? std::nullopt : PictureLoader::size(file);
            if (!natural) {
                const QString shown =
                    named.PictureName.isEmpty() ? named.PicturePath : named.PictureName;
                if (!reportedMissing.contains(shown)) {
                    reportedMissing.insert(shown);
                    result.failures.push_back({shown, ExportProblem::PictureMissing, {}});
                }
            } else {
                if (i == 0)
                    source = file;
                const QString canonical = QFileInfo(file).canonicalFilePath();
                if (!canonical.isEmpty())
                    file = canonical;
                cell.picture = PictureKey{file, coverSize(*natural, cell.box.size().toSize()),
                                          mayBeTransparent(file) ? pageColour : QColor()};
                const QRectF shown =
                    cropRect(QSizeF(*natural), cell.box.size(), layout.cropOf(int(i)));
                cell.crop =
                    QRectF(shown.x() / natural->width(), shown.y() / natural->height(),
                           shown.width() / natural->width(), shown.height() / natural->height());
                if (!known.contains(*cell.picture)) {
                    known.insert(*cell.picture);
                    pictures.push_back(*cell.picture);
                }
            }
            slide.cells.push_back(cell);
        }
        // A text slide's picture shows its text, as in the player.
        if (!isTextSlide(*dia))
            slide.captionText = shownCaptionText(slide.caption->Text, source);
        slides.push_back(slide);
    }

    const QString music = showMusicOf(slideShow);
    const int total = int(pictures.size()) + (music.isEmpty() ? 0 : 1) + 3;
    int done = 0;
    const auto step = [&]() {
        ++done;
        return !progress || progress(done, total);
    };
    const auto cancelled = [&]() {
        return failed(QCoreApplication::translate("WebExport", "Der Export wurde abgebrochen."));
    };

    // Each picture is decoded, scaled and encoded on a worker and written
    // here, in slide order, so the page is the same however many cores make it.
    QHash<PictureKey, QString> pictureNames;
    QThreadPool workers;
    if (request.threads > 0)
        workers.setMaxThreadCount(request.threads);
    qint64 largestPicture = 0;
    for (const PictureKey& key : pictures)
        largestPicture = std::max(largestPicture, qint64(key.size.width()) * key.size.height() * 4);
    // An encoded picture is far smaller than its pixels; what waits to be
    // written stays within this budget however large the pictures are.
    constexpr qint64 waitingBudget = qint64(256) << 20;
    const bool allTaken = OrderedRun<PreparedPicture>::run(
        workers, int(pictures.size()),
        OrderedRun<PreparedPicture>::aheadFor(workers, largestPicture, waitingBudget),
        [&pictures](int index) { return preparePicture(pictures[size_t(index)]); },
        [&](int index, PreparedPicture prepared) {
            const PictureKey& key = pictures[size_t(index)];
            if (prepared.bytes.isEmpty()) {
                result.failures.push_back({key.source, ExportProblem::ReadFailed, {}});
                return true;
            }
            const QString base = QFileInfo(key.source).completeBaseName();
            bool already = false;
            const QString name = files.claim(
                (base.isEmpty() ? QStringLiteral("bild") : base) + u'.' + prepared.suffix,
                [&](const QString& path) { return fileHoldsBytes(path, prepared.bytes); }, already);
            if (already)
                pictureNames.insert(key, name);
            else if (std::optional<ExportFailure> failure = files.write(name, prepared.bytes))
                result.failures.push_back(*failure);
            else
                pictureNames.insert(key, name);
            return true;
        },
        [&](int made) { return !progress || progress(made, total); });
    if (!allTaken)
        return cancelled();
    done = int(pictures.size());

    QJsonValue musicName(QJsonValue::Null);
    if (!music.isEmpty()) {
        QString source = QFileInfo(music).isFile() ? music : QString();
        if (source.isEmpty())
            source = showFolder.besideShow(music);
        if (source.isEmpty()) {
            result.failures.push_back(
                {music, ExportProblem::ReadFailed,
                 QCoreApplication::translate("WebExport", "Datei nicht gefunden")});
        } else {
            bool already = false;
            const QString name = files.claim(
                QFileInfo(source).fileName(),
                [&](const QString& path) { return sameBytes(source, path); }, already);
            if (!QFileInfo(source).isFile())
                result.failures.push_back({source, ExportProblem::NotRegularFile, {}});
            else if (already)
                musicName = name;
            else if (std::optional<ExportFailure> failure = files.copy(source, name))
                result.failures.push_back(*failure);
            else
                musicName = name;
        }
        if (!step())
            return cancelled();
    }

    std::vector<TimelineSlide> timed;
    for (const Slide& slide : slides)
        timed.push_back({slide.dia->Duration, slide.dia->Effect});
    const Timeline timeline(timed);
    QJsonArray slideArray;
    for (const Slide& slide : slides) {
        QJsonObject object;
        object.insert(QStringLiteral("page"), colourValue(pageColorNumber(slide.dia->BackColor)));
        const auto name =
            slide.picture ? pictureNames.constFind(*slide.picture) : pictureNames.constEnd();
        object.insert(QStringLiteral("picture"), name != pictureNames.constEnd()
                                                     ? QJsonValue(*name)
                                                     : QJsonValue(QJsonValue::Null));
        object.insert(QStringLiteral("box"),
                      QJsonArray{numberValue(slide.dia->Left), numberValue(slide.dia->Top),
                                 numberValue(slide.dia->Width), numberValue(slide.dia->Height)});
        // The player's times: the display time (0: the one before goes on
        // in automatic mode) and how long the transition into the slide takes.
        object.insert(QStringLiteral("duration"), displayTimeMs(slide.dia->Duration).value_or(0));
        const TransitionPlan entering = timeline.transitionInto(int(slideArray.size()));
        object.insert(QStringLiteral("transition"), WebExport::transitionOf(slide.dia->Effect));
        object.insert(QStringLiteral("transitionMs"), entering.durationMs);
        object.insert(QStringLiteral("captionEntrance"),
                      captionEntranceWord(captionEntranceOf(*slide.dia)));
        if (!slide.cells.empty()) {
            QJsonArray cells;
            for (const Slide::Cell& cell : slide.cells) {
                const auto cellName =
                    cell.picture ? pictureNames.constFind(*cell.picture) : pictureNames.constEnd();
                cells.append(QJsonObject{
                    {QStringLiteral("picture"), cellName != pictureNames.constEnd()
                                                    ? QJsonValue(*cellName)
                                                    : QJsonValue(QJsonValue::Null)},
                    {QStringLiteral("box"),
                     QJsonArray{cell.box.x(), cell.box.y(), cell.box.width(), cell.box.height()}},
                    {QStringLiteral("crop"), QJsonArray{cell.crop.x(), cell.crop.y(),
                                                        cell.crop.width(), cell.crop.height()}}});
            }
            object.insert(QStringLiteral("cells"), cells);
        }
        DiaTextRecord caption = *slide.caption;
        caption.Text = slide.captionText;
        object.insert(QStringLiteral("caption"), captionObject(caption));
        // Only a moving slide says so: a still show's page stays as it was.
        if (slide.motion.moves())
            object.insert(
                QStringLiteral("motion"),
                WebExport::motionObject(slide.motion, timeline.motionMs(int(slideArray.size()))));
        slideArray.append(object);
    }
    const QString title = request.title.isEmpty()
                              ? QCoreApplication::translate("WebExport", "Dia-Show")
                              : request.title;
    // The page speaks the interface's language: its lang attribute and the
    // words it shows itself.
    const QJsonObject show{
        {QStringLiteral("screen"),
         QJsonArray{request.screenPixels.width(), request.screenPixels.height()}},
        {QStringLiteral("title"), title},
        {QStringLiteral("language"),
         QCoreApplication::translate("WebExport", "de",
                                     "the language code of the web page, as in <html lang>")},
        {QStringLiteral("texts"),
         QJsonObject{{QStringLiteral("end"),
                      QCoreApplication::translate("WebExport", "Ende der Dia-Show")}}},
        {QStringLiteral("music"), musicName},
        {QStringLiteral("slides"), slideArray},
        {QStringLiteral("transitions"), WebExport::transitionAnimations()},
    };

    // From here on the page's own files are written, which may replace an
    // older page: a cancel would leave half of each, so it is not asked for.
    if (progress && !progress(done, total))
        return cancelled();
    for (const char* name : {WebExport::scriptName, WebExport::styleName}) {
        const QString file = QString::fromLatin1(name);
        const QByteArray bytes = resourceBytes(file);
        if (bytes.isEmpty()) {
            return failed(
                QCoreApplication::translate("WebExport", "%1 fehlt im Programm.").arg(file));
        }
        if (std::optional<ExportFailure> failure = files.write(file, bytes)) {
            return failed(exportFailureText(*failure));
        }
        step();
    }

    // The page is assembled in one pass, so no caption can add a marker
    // that a later replacement would act on.
    const QByteArray page = resourceBytes(QStringLiteral("index.html"));
    const QByteArray titleMarker("@TITLE@");
    const QByteArray showMarker("@SHOW@");
    const qsizetype titleAt = page.indexOf(titleMarker);
    const qsizetype showAt = page.indexOf(showMarker);
    if (titleAt < 0 || showAt < titleAt) {
        return failed(QCoreApplication::translate("WebExport", "index.html fehlt im Programm."));
    }
    const QByteArray html =
        page.left(titleAt) + title.toHtmlEscaped().toUtf8() +
        page.mid(titleAt + titleMarker.size(), showAt - titleAt - titleMarker.size()) +
        WebExport::jsonForScriptElement(show) + page.mid(showAt + showMarker.size());
    if (std::optional<ExportFailure> failure =
            files.write(QString::fromLatin1(WebExport::indexName), html)) {
        return failed(exportFailureText(*failure));
    }
    result.indexPath = joinPath(folder, QString::fromLatin1(WebExport::indexName));
    step();
    result.complete = true;
    return result;
}
