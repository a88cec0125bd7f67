#include "export_plan.h"

#include "document/conversions.h"
#include "document/picture_search.h"
#include "document/safe_write.h"
#include "document/show_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

namespace {

bool isReadableFile(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    return info.isFile() && info.isReadable();
}

bool isRefusedName(const QString& name)
{
    return name.isEmpty() || name == u"." || name == u"..";
}

// Finds pictures by their stored path or in the show folder. Only what is a
// readable file and what the caller says the page view could show counts.
class PictureFinder
{
public:
    PictureFinder(const QString& showFolder, const std::function<bool(const QString&)>& canShow)
        : m_search(showFolder), m_canShow(canShow)
    {}

    std::optional<QString> find(const DiaRecord& dia)
    {
        const auto showable = [this](const QString& path) {
            return isReadableFile(path) && (!m_canShow || m_canShow(path));
        };
        if (showable(dia.PicturePath))
            return QFileInfo(dia.PicturePath).absoluteFilePath();
        const QString beside = m_search.find(dia.PictureName, dia.PicturePath, showable);
        if (beside.isEmpty())
            return std::nullopt;
        return QFileInfo(beside).absoluteFilePath();
    }

private:
    ShowFolderSearch m_search;
    std::function<bool(const QString&)> m_canShow;
};

// Names in the export folder compare without letter case, so the folder also
// works where the file system ignores it.
QString nameKey(const QString& name)
{
    return name.toCaseFolded();
}

// Owners of a name that are no picture file; canonical paths start with "/".
const QString showFileOwner = QStringLiteral(":show file");
const QString missingOwner = QStringLiteral(":missing");

struct Claim
{
    QString owner; // canonical path of the source, or one of the markers
    QString name;  // as it is written
};

struct PlannedSlide
{
    const DiaRecord* dia = nullptr;
    const DiaTextRecord* caption = nullptr;
    std::optional<QString> source;
    QString owner;
    std::optional<QString> name;
};

} // namespace

std::optional<QString> resolvePicture(const DiaRecord& dia, const QString& showFolder,
                                      const std::function<bool(const QString&)>& canShow)
{
    return PictureFinder(showFolder, canShow).find(dia);
}

std::optional<QString> copyName(const DiaRecord& dia)
{
    const QString name = bareName(dia.PictureName.isEmpty() ? dia.PicturePath : dia.PictureName);
    if (isRefusedName(name))
        return std::nullopt;
    return name;
}

QString numberedName(const QString& name, int number)
{
    const QString tag = QStringLiteral(" (%1)").arg(number);
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot <= 0)
        return name + tag;
    return name.left(dot) + tag + name.mid(dot);
}

ExportPlan planExport(const Document& document, const ExportRequest& request)
{
    ExportPlan plan;
    const QString& folder = request.folder;
    plan.showFilePath = joinPath(folder, request.showName + QStringLiteral(".dia"));

    ShowFileWriter writer;
    writer.number(float(request.screenPixels.width()));
    writer.number(float(request.screenPixels.height()));
    writer.text(QStringLiteral("C:\\Musik"));

    // Slots 1 to DiaCount, as long as they hold slides.
    PictureFinder finder(request.showFolder, request.canShow);
    std::vector<PlannedSlide> slides;
    for (qint64 slot = 1; slot <= document.DiaCount; ++slot) {
        const DiaRecord* dia = document.Dias(slot);
        const DiaTextRecord* caption = document.DiaTexts(slot);
        if (!dia || !caption || !dia->isOccupied())
            break;
        PlannedSlide slide{dia, caption, finder.find(*dia), missingOwner, copyName(*dia)};
        if (slide.source) {
            const QString canonical = QFileInfo(*slide.source).canonicalFilePath();
            slide.owner = canonical.isEmpty() ? *slide.source : canonical;
        }
        slides.push_back(slide);
    }

    QHash<QString, Claim> claims;
    claims.insert(nameKey(bareName(plan.showFilePath)),
                  {showFileOwner, bareName(plan.showFilePath)});
    // Pictures that already lie in the export folder keep their names: no
    // other copy may replace them, even before they are read.
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    for (const PlannedSlide& slide : slides) {
        if (!slide.source || canonicalFolder.isEmpty())
            continue;
        const QFileInfo own(slide.owner);
        if (own.absolutePath() == canonicalFolder && !claims.contains(nameKey(own.fileName())))
            claims.insert(nameKey(own.fileName()), {slide.owner, own.fileName()});
    }

    QHash<QString, QString> copiedAs; // source → the name of its copy
    QSet<QString> reportedMissing;
    for (const PlannedSlide& slide : slides) {
        if (!slide.name) {
            plan.failures.push_back(
                {slide.dia->PictureName.isEmpty() ? slide.dia->PicturePath : slide.dia->PictureName,
                 ExportProblem::InvalidName,
                 {}});
            writer.slideRecord(*slide.dia, *slide.caption);
            continue;
        }
        QString name;
        if (const auto known = copiedAs.constFind(slide.owner);
            slide.source && known != copiedAs.constEnd()) {
            name = *known;
        } else {
            name = *slide.name;
            for (int number = 2;; ++number) {
                const auto claim = claims.constFind(nameKey(name));
                if (claim == claims.constEnd()) {
                    claims.insert(nameKey(name), {slide.owner, name});
                    break;
                }
                if (claim->owner == slide.owner) {
                    name = claim->name;
                    break;
                }
                name = numberedName(*slide.name, number);
            }
            const QString target = joinPath(folder, name);
            if (slide.source) {
                copiedAs.insert(slide.owner, name);
                const QFileInfo targetInfo(target);
                const bool sameFile =
                    targetInfo.exists() && targetInfo.canonicalFilePath() == slide.owner;
                plan.copies.push_back({*slide.source, target, sameFile});
            } else if (!reportedMissing.contains(nameKey(name))) {
                reportedMissing.insert(nameKey(name));
                plan.failures.push_back({target, ExportProblem::PictureMissing, {}});
            }
        }
        DiaRecord written = *slide.dia;
        written.PictureName = name;
        writer.slideRecord(written, *slide.caption, joinPath(folder, name));
    }

    plan.showFileBytes = writer.bytes();
    return plan;
}

std::optional<ExportFailure> writeFileReplacing(const QString& path, const QByteArray& bytes)
{
    const auto permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                             QFileDevice::ReadGroup | QFileDevice::ReadOther;
    if (const std::optional<QString> reason = writeSafely(path, bytes, permissions))
        return ExportFailure{path, ExportProblem::WriteFailed, *reason};
    return std::nullopt;
}

std::optional<ExportFailure> copyFileReplacing(const QString& source, const QString& target)
{
    const QFileInfo sourceInfo(source);
    if (!sourceInfo.exists())
        return ExportFailure{target, ExportProblem::PictureMissing, {}};
    if (!sourceInfo.isFile())
        return ExportFailure{target, ExportProblem::NotRegularFile, {}};
    const QFileInfo targetInfo(target);
    if (targetInfo.exists() && targetInfo.canonicalFilePath() == sourceInfo.canonicalFilePath())
        return std::nullopt;

    QFile input(source);
    if (!input.open(QIODevice::ReadOnly))
        return ExportFailure{target, ExportProblem::ReadFailed, input.errorString()};
    bool readFailed = false;
    const std::optional<QString> reason = writeSafely(
        target,
        [&](QIODevice& output) -> std::optional<QString> {
            constexpr qint64 chunk = 1 << 20;
            while (!input.atEnd()) {
                const QByteArray part = input.read(chunk);
                if (part.isEmpty() && input.error() != QFileDevice::NoError) {
                    readFailed = true;
                    return input.errorString();
                }
                if (output.write(part) != part.size())
                    return output.errorString();
            }
            return std::nullopt;
        },
        sourceInfo.permissions() | QFileDevice::WriteOwner);
    if (reason)
        return ExportFailure{
            target, readFailed ? ExportProblem::ReadFailed : ExportProblem::WriteFailed, *reason};
    return std::nullopt;
}
