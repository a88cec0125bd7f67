#include "web_export.h"

#include "document/conversions.h"
#include "platform/picture_loader.h"
#include "render/picture_source.h"
#include "render/slide_look.h"
#include "render/transition.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageWriter>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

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

bool hasTransparency(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return false;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(line[x]) != 255)
                return true;
        }
    }
    return false;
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

bool holdsBytes(const QString& path, const QByteArray& bytes)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.isSymLink() || info.size() != bytes.size())
        return false;
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.readAll() == bytes;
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

std::optional<QByteArray> encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(jpegQuality);
    if (!writer.write(image))
        return std::nullopt;
    return bytes;
}

// A picture as the page shows it: one file at one size.
struct PictureKey
{
    QString source;
    QSize size;
    bool operator==(const PictureKey&) const = default;
};

size_t qHash(const PictureKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.source, key.size.width(), key.size.height());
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
    switch (transitionKind(effect)) {
    case TransitionKind::CrossFade:
        return QStringLiteral("fade");
    case TransitionKind::Push:
        return QStringLiteral("push");
    case TransitionKind::Wipe:
        return QStringLiteral("wipe");
    case TransitionKind::Zoom:
        return QStringLiteral("zoom");
    case TransitionKind::Cut:
        break;
    }
    return QStringLiteral("cut");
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
            other = other || !holdsBytes(path, resourceBytes(QString::fromLatin1(name)));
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

WebExportResult exportWebPage(const Document& document, const WebExportRequest& request,
                              const ExportProgress& progress)
{
    initialiseWebResources();
    WebExportResult result;
    const int slideCount = document.occupiedCount();
    if (slideCount == 0) {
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
    };
    std::vector<Slide> slides;
    std::vector<PictureKey> pictures; // each once, in slide order
    QSet<PictureKey> known;
    QSet<QString> reportedMissing;
    PictureSource::ShowFolder showFolder(request.showFolder);
    const auto showable = [](const QString& path) {
        return QFileInfo(path).isFile() && PictureLoader::size(path).has_value();
    };
    for (int slot = 1; slot <= slideCount; ++slot) {
        const DiaRecord* dia = document.Dias(slot);
        Slide slide{dia, document.DiaTexts(slot), std::nullopt};
        QString source;
        if (showable(dia->PicturePath))
            source = QFileInfo(dia->PicturePath).absoluteFilePath();
        else
            source = showFolder.besideShow(*dia, showable);
        if (source.isEmpty()) {
            const QString shown = dia->PictureName.isEmpty() ? dia->PicturePath : dia->PictureName;
            if (!reportedMissing.contains(shown)) {
                reportedMissing.insert(shown);
                result.failures.push_back({shown, ExportProblem::PictureMissing, {}});
            }
        } else {
            const QString canonical = QFileInfo(source).canonicalFilePath();
            const std::optional<int> width = widgetExtent(dia->Width);
            const std::optional<int> height = widgetExtent(dia->Height);
            const QSize shown = width && height ? QSize(*width, *height) : QSize();
            const QSize size =
                WebExport::writtenSize(shown, PictureLoader::size(source).value_or(QSize()));
            if (size.isValid()) {
                slide.picture = PictureKey{canonical.isEmpty() ? source : canonical, size};
                if (!known.contains(*slide.picture)) {
                    known.insert(*slide.picture);
                    pictures.push_back(*slide.picture);
                }
            }
        }
        slides.push_back(slide);
    }

    const QString music = showMusicOf(document);
    const int total = int(pictures.size()) + (music.isEmpty() ? 0 : 1) + 3;
    int done = 0;
    const auto step = [&]() {
        ++done;
        return !progress || progress(done, total);
    };
    const auto cancelled = [&]() {
        return failed(QCoreApplication::translate("WebExport", "Der Export wurde abgebrochen."));
    };

    QHash<PictureKey, QString> pictureNames;
    for (const PictureKey& key : pictures) {
        std::optional<LoadedPicture> loaded = PictureLoader::load(key.source, key.size);
        if (!loaded || loaded->image.isNull()) {
            result.failures.push_back({key.source, ExportProblem::ReadFailed, {}});
        } else {
            const bool png = hasTransparency(loaded->image);
            const QString base = QFileInfo(key.source).completeBaseName();
            QImage image = std::move(loaded->image);
            if (!png && image.hasAlphaChannel())
                image = image.convertToFormat(QImage::Format_RGB32);
            const std::optional<QByteArray> bytes = encoded(image, png ? "png" : "jpeg");
            bool already = false;
            const QString name = files.claim(
                (base.isEmpty() ? QStringLiteral("bild") : base) +
                    (png ? QStringLiteral(".png") : QStringLiteral(".jpg")),
                [&](const QString& path) { return bytes && holdsBytes(path, *bytes); }, already);
            if (!bytes)
                result.failures.push_back({key.source, ExportProblem::WriteFailed, {}});
            else if (already)
                pictureNames.insert(key, name);
            else if (std::optional<ExportFailure> failure = files.write(name, *bytes))
                result.failures.push_back(*failure);
            else
                pictureNames.insert(key, name);
        }
        if (!step())
            return cancelled();
    }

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
        const std::optional<int> duration = rounded<int>(double(slide.dia->Duration));
        object.insert(QStringLiteral("duration"), duration && *duration > 0 ? *duration : 0);
        object.insert(QStringLiteral("transition"), WebExport::transitionOf(slide.dia->Effect));
        object.insert(QStringLiteral("caption"), captionObject(*slide.caption));
        slideArray.append(object);
    }
    const QString title = request.title.isEmpty() ? QStringLiteral("Dia-Show") : request.title;
    const QJsonObject show{
        {QStringLiteral("screen"),
         QJsonArray{request.screenPixels.width(), request.screenPixels.height()}},
        {QStringLiteral("title"), title},
        {QStringLiteral("music"), musicName},
        {QStringLiteral("slides"), slideArray},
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
