#include "export_plan.h"

#include "document/conversions.h"
#include "document/picture_search.h"
#include "document/safe_write.h"
#include "document/show_companion.h"
#include "document/show_file.h"
#include "document/slide_layout.h"
#include "platform/message_text.h"
#include "render/picture_source.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <tuple>

#include <cerrno>

#include <sys/stat.h>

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
        : m_pictures(showFolder), m_canShow(canShow)
    {}

    std::optional<QString> find(const DiaRecord& dia)
    {
        const auto showable = [this](const QString& path) {
            return isReadableFile(path) && (!m_canShow || m_canShow(path));
        };
        const QString file = m_pictures.find(dia, showable);
        if (file.isEmpty())
            return std::nullopt;
        return QFileInfo(file).absoluteFilePath();
    }

    // Why find() found nothing: the file that stood in the way and what it
    // is, or the stored picture as missing.
    ExportFailure whyNotFound(const DiaRecord& dia)
    {
        const auto present = [](const QString& path) {
            return !path.isEmpty() && QFileInfo::exists(path);
        };
        const QString file = m_pictures.find(dia, present);
        if (file.isEmpty())
            return {dia.PicturePath.isEmpty() ? dia.PictureName : dia.PicturePath,
                    ExportProblem::PictureMissing,
                    {}};
        const QFileInfo info(file);
        if (!info.isFile())
            return {file, ExportProblem::NotRegularFile, {}};
        if (!info.isReadable())
            return {file, ExportProblem::ReadFailed, fileErrorText(EACCES)};
        return {file, ExportProblem::NotAPicture, {}};
    }

private:
    PictureSource::ShowFolder m_pictures;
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
const QString foreignOwner = QStringLiteral(":foreign");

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

QString systemReason()
{
    return fileErrorText(errno);
}

// What stands at a name in the export folder: nothing, the picture itself
// (the same file or the same bytes), or a file of the user's that stays.
enum class TargetState
{
    Free,
    HoldsThePicture,
    Taken,
};

// present maps each name in the export folder, compared without letter case
// (a memory stick ignores it), to the name as it is there.
TargetState targetState(const QString& folder, const QString& name,
                        const QHash<QString, QString>& present,
                        const std::optional<QString>& source, const QString& owner)
{
    const auto there = present.constFind(nameKey(name));
    if (there == present.constEnd())
        return TargetState::Free;
    const QString target = joinPath(folder, *there);
    const QFileInfo info(target);
    if (!source)
        return TargetState::Taken;
    if (info.canonicalFilePath() == owner || sameBytes(*source, target))
        return TargetState::HoldsThePicture;
    return TargetState::Taken;
}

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

bool sameBytes(const QString& first, const QString& second)
{
    const QFileInfo a(first);
    const QFileInfo b(second);
    if (!a.isFile() || !b.isFile() || a.size() != b.size())
        return false;
    QFile one(first);
    QFile other(second);
    if (!one.open(QIODevice::ReadOnly) || !other.open(QIODevice::ReadOnly))
        return false;
    constexpr qint64 chunk = 1 << 20;
    while (!one.atEnd()) {
        const QByteArray part = one.read(chunk);
        if (part.isEmpty() || other.read(chunk) != part)
            return false;
    }
    return other.atEnd();
}

QString numberedName(const QString& name, int number)
{
    const QString tag = QStringLiteral(" (%1)").arg(number);
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot <= 0)
        return name + tag;
    return name.left(dot) + tag + name.mid(dot);
}

ExportPlan planExport(const Show& show, const ExportRequest& request)
{
    ExportPlan plan;
    const QString& folder = request.folder;
    plan.showFilePath = joinPath(folder, request.showName + QStringLiteral(".dia"));

    // The slides up to the counter, as long as there are slides: a slide the
    // counter has not reached (an edit behind the last slide) stays out.
    PictureFinder finder(request.showFolder, request.canShow);
    std::vector<PlannedSlide> slides;
    const qsizetype exportedCount = std::clamp<qsizetype>(show.counter(), 0, show.count());
    for (const Slide& shown : show.slides().first(exportedCount)) {
        const DiaRecord* dia = &shown.dia();
        const DiaTextRecord* caption = &shown.caption();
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
    // The companion is written beside the show under its own name, which no
    // picture may take either.
    const QString companionName = bareName(ShowCompanion::pathFor(plan.showFilePath));
    claims.insert(nameKey(companionName), {showFileOwner, companionName});
    const auto pathInShow = [&](const QString& name) {
        return request.bareNames ? name : joinPath(folder, name);
    };
    // Pictures that already lie in the export folder keep their names: no
    // other copy may replace them, even before they are read.
    const QString canonicalFolder =
        request.bareNames ? QString() : QFileInfo(folder).canonicalFilePath();
    for (const PlannedSlide& slide : slides) {
        if (!slide.source || canonicalFolder.isEmpty())
            continue;
        const QFileInfo own(slide.owner);
        if (own.absolutePath() == canonicalFolder && !claims.contains(nameKey(own.fileName())))
            claims.insert(nameKey(own.fileName()), {slide.owner, own.fileName()});
    }

    QHash<QString, QString> present;
    for (const QString& entry : request.bareNames
                                    ? QStringList()
                                    : QDir(folder).entryList(QDir::AllEntries | QDir::Hidden |
                                                             QDir::System | QDir::NoDotAndDotDot))
        present.insert(nameKey(entry), entry);

    // The name a file is copied under: its own while it is free or already
    // holds the same file, else the next free numbered one. Every name taken
    // is claimed, so no later copy replaces it.
    const auto claimName = [&](const QString& wanted, const std::optional<QString>& source,
                               const QString& owner) {
        QString name = wanted;
        bool holdsThePicture = false;
        for (int number = 2;; ++number) {
            const auto claim = claims.constFind(nameKey(name));
            if (claim != claims.constEnd() && claim->owner == owner) {
                name = claim->name;
                holdsThePicture = true;
                break;
            }
            if (claim == claims.constEnd()) {
                // A file the user keeps there is never replaced.
                const TargetState state = targetState(folder, name, present, source, owner);
                if (state != TargetState::Taken) {
                    holdsThePicture = state == TargetState::HoldsThePicture;
                    if (holdsThePicture)
                        name = present.value(nameKey(name)); // as it is spelt there
                    claims.insert(nameKey(name), {owner, name});
                    break;
                }
                claims.insert(nameKey(name), {foreignOwner, name});
            }
            name = numberedName(wanted, number);
        }
        return std::pair{name, holdsThePicture};
    };

    // The show's music travels with it: copied beside the pictures, and the
    // copy is what the exported show names. A show without music says so
    // with "C:\Musik".
    ShowFileWriter writer;
    QList<Slide> exported; // as the copy's file holds them, for its companion
    writer.number(float(request.screenPixels.width()));
    writer.number(float(request.screenPixels.height()));
    const QString music = showMusicOf(show);
    if (music.isEmpty()) {
        writer.text(QStringLiteral("C:\\Musik"));
    } else {
        std::optional<QString> source;
        if (isReadableFile(music))
            source = QFileInfo(music).absoluteFilePath();
        else if (const QString beside =
                     ShowFolderSearch(request.showFolder).find(QString(), music, isReadableFile);
                 !beside.isEmpty())
            source = QFileInfo(beside).absoluteFilePath();
        const std::optional<QString> name =
            source ? std::optional(QFileInfo(*source).fileName()) : std::nullopt;
        if (source && name && !isRefusedName(*name)) {
            const QString canonical = QFileInfo(*source).canonicalFilePath();
            const auto [copy, holds] =
                claimName(*name, source, canonical.isEmpty() ? *source : canonical);
            plan.copies.push_back({*source, joinPath(folder, copy), holds});
            writer.text(pathInShow(copy));
        } else {
            // The stored path stays, so nothing the user chose is lost.
            plan.failures.push_back({music, ExportProblem::MusicMissing, {}});
            writer.text(music);
        }
    }

    QHash<QString, QString> copiedAs; // source → the name of its copy
    QSet<QString> reportedMissing;
    // The name the picture's copy has in the folder (a missing picture keeps
    // the name it would have had); nullopt for a name that is refused.
    const auto copyOf = [&](const PlannedSlide& picture) -> std::optional<QString> {
        if (!picture.name) {
            plan.failures.push_back({picture.dia->PictureName.isEmpty() ? picture.dia->PicturePath
                                                                        : picture.dia->PictureName,
                                     ExportProblem::InvalidName,
                                     {}});
            return std::nullopt;
        }
        if (const auto known = copiedAs.constFind(picture.owner);
            picture.source && known != copiedAs.constEnd())
            return *known;
        const auto [name, holdsThePicture] =
            claimName(*picture.name, picture.source, picture.owner);
        if (picture.source) {
            copiedAs.insert(picture.owner, name);
            plan.copies.push_back({*picture.source, joinPath(folder, name), holdsThePicture});
        } else if (!reportedMissing.contains(picture.owner + u'\n' + nameKey(name))) {
            reportedMissing.insert(picture.owner + u'\n' + nameKey(name));
            plan.failures.push_back(finder.whyNotFound(*picture.dia));
        }
        return name;
    };
    for (const PlannedSlide& slide : slides) {
        const std::optional<QString> name = copyOf(slide);
        if (!name) {
            writer.slideRecord(*slide.dia, *slide.caption);
            continue;
        }
        DiaRecord written = *slide.dia;
        written.PictureName = *name;
        writer.slideRecord(written, *slide.caption, pathInShow(*name));
        written.PicturePath = pathInShow(*name);
        // The slide's further pictures travel with it; the copy's companion
        // names their copies.
        for (PictureLayer& layer : written.ExtraPictures) {
            const DiaRecord named = recordNaming(layer);
            PlannedSlide picture{&named, slide.caption, finder.find(named), missingOwner,
                                 copyName(named)};
            if (picture.source) {
                const QString canonical = QFileInfo(*picture.source).canonicalFilePath();
                picture.owner = canonical.isEmpty() ? *picture.source : canonical;
            }
            if (const std::optional<QString> copy = copyOf(picture)) {
                layer.name = *copy;
                layer.path = pathInShow(*copy);
            }
        }
        exported.append(Slide(written, *slide.caption));
    }

    plan.showFileBytes = writer.bytes();
    Show copy;
    copy.setSlides(exported);
    plan.companionBytes = ShowCompanion::bytes(copy, plan.showFileBytes);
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
        return ExportFailure{source, ExportProblem::PictureMissing, {}};
    if (!sourceInfo.isFile())
        return ExportFailure{source, ExportProblem::NotRegularFile, {}};
    const QFileInfo targetInfo(target);
    if (targetInfo.exists() && targetInfo.canonicalFilePath() == sourceInfo.canonicalFilePath())
        return std::nullopt;

    QFile input(source);
    errno = 0;
    if (!input.open(QIODevice::ReadOnly))
        return ExportFailure{source, ExportProblem::ReadFailed, systemReason()};
    bool readFailed = false;
    const std::optional<QString> reason = writeSafely(
        target,
        [&](QIODevice& output) -> std::optional<QString> {
            constexpr qint64 chunk = 1 << 20;
            while (!input.atEnd()) {
                errno = 0;
                const QByteArray part = input.read(chunk);
                if (part.isEmpty() && input.error() != QFileDevice::NoError) {
                    readFailed = true;
                    return systemReason();
                }
                errno = 0;
                if (output.write(part) != part.size())
                    return writeFailureText(errno, target);
            }
            return std::nullopt;
        },
        sourceInfo.permissions() | QFileDevice::WriteOwner);
    if (!reason)
        return std::nullopt;
    // The list names the picture that was not copied, and where it was to go.
    ExportFailure failure{
        source, readFailed ? ExportProblem::ReadFailed : ExportProblem::WriteFailed, *reason};
    failure.target = target;
    return failure;
}

QString exportFailureReason(const ExportFailure& failure)
{
    QString reason;
    switch (failure.problem) {
    case ExportProblem::PictureMissing:
        reason = QCoreApplication::translate("ExportPlan", "Bild nicht gefunden");
        break;
    case ExportProblem::InvalidName:
        reason = QCoreApplication::translate("ExportPlan", "ungültiger Dateiname");
        break;
    case ExportProblem::MusicMissing:
        reason = QCoreApplication::translate("ExportPlan", "Musik nicht gefunden");
        break;
    case ExportProblem::NotRegularFile:
        reason = QCoreApplication::translate("ExportPlan", "keine gewöhnliche Datei");
        break;
    case ExportProblem::NotAPicture:
        reason = QCoreApplication::translate("ExportPlan", "kein Bild, das Kormel lesen kann");
        break;
    case ExportProblem::ReadFailed:
        reason = QCoreApplication::translate("ExportPlan", "konnte nicht gelesen werden");
        break;
    case ExportProblem::WriteFailed:
        reason =
            failure.target.isEmpty()
                ? QCoreApplication::translate("ExportPlan", "konnte nicht geschrieben werden")
                : QCoreApplication::translate("ExportPlan", "konnte nicht nach %1 kopiert werden")
                      .arg(failure.target);
        break;
    }
    if (!failure.detail.isEmpty())
        reason += QStringLiteral(" (") + failure.detail + u')';
    return reason;
}

QStringList filesOfTheShow(const Show& show, const QString& showFile, const QString& showFolder)
{
    QStringList files;
    if (!showFile.isEmpty())
        files << showFile << showFile + QStringLiteral(".json");
    PictureFinder finder(showFolder, {});
    // Every slide's, whatever the counter: the video, the web page and the
    // PDF show them all.
    for (const Slide& slide : show.slides()) {
        if (const std::optional<QString> picture = finder.find(slide.dia()))
            files << *picture;
        for (const PictureLayer& layer : slide.dia().ExtraPictures) {
            const DiaRecord named = recordNaming(layer);
            if (const std::optional<QString> picture = finder.find(named))
                files << *picture;
        }
    }
    if (const QString music = showMusicOf(show); !music.isEmpty()) {
        files << music;
        if (const QString beside = ShowFolderSearch(showFolder).find(QString(), music);
            !beside.isEmpty())
            files << beside;
    }
    return files;
}

std::optional<QString> refusedTarget(const QString& target, const QStringList& files)
{
    struct stat wanted = {};
    if (::stat(QFile::encodeName(target).constData(), &wanted) != 0)
        return std::nullopt; // a file that is not there is none of the show's
    for (const QString& file : files) {
        struct stat own = {};
        if (::stat(QFile::encodeName(file).constData(), &own) == 0 && own.st_dev == wanted.st_dev &&
            own.st_ino == wanted.st_ino)
            return QCoreApplication::translate(
                       "ExportPlan",
                       "„%1“ gehört zur Show selbst (die Show-Datei, ihre Begleitdatei, ein Bild "
                       "oder die Musik) und wird nicht überschrieben. Bitte wählen Sie eine "
                       "andere Zieldatei.")
                .arg(target);
    }
    return std::nullopt;
}

QString exportFailureText(const ExportFailure& failure)
{
    return failure.file + QStringLiteral(": ") + exportFailureReason(failure);
}

QString showMusicOf(const Show& show)
{
    const QString music = show.musicPath();
    if (music.isEmpty() || music == u"C:\\Musik")
        return {};
    return music;
}

std::vector<ExportFailure> runExportPlan(const ExportPlan& plan, const ExportProgress& progress)
{
    std::vector<ExportFailure> failures = plan.failures;
    if (std::optional<ExportFailure> failure =
            writeFileReplacing(plan.showFilePath, plan.showFileBytes))
        failures.push_back(*failure);
    if (!plan.companionBytes.isEmpty())
        if (std::optional<ExportFailure> failure =
                writeFileReplacing(ShowCompanion::pathFor(plan.showFilePath), plan.companionBytes))
            failures.push_back(*failure);
    int done = 0;
    for (const ExportCopy& copy : plan.copies) {
        if (!copy.sameFile) {
            if (std::optional<ExportFailure> failure = copyFileReplacing(copy.source, copy.target))
                failures.push_back(*failure);
        }
        if (progress && !progress(++done, int(plan.copies.size())))
            break;
    }
    return failures;
}
