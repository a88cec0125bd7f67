/*
 * Packs a show's files into one ZIP archive and unpacks such an archive into a folder, refusing a
 * folder where a name is taken by other content. Reading starts in load(), which has the whole
 * directory checked and then keeps the show and its companion in memory. planFolder() rewrites
 * those two for the target folder and compares them and the other members with what lies there.
 * folderProblem(), defaultFolder() and unpack() share both steps, and of these three only unpack()
 * writes. write() goes the other way, collecting entries in a temporary file that is committed
 * once the archive is closed.
 */
#include "show_bundle.h"

#include "document/conversions.h"
#include "document/file_errors.h"
#include "document/safe_write.h"
#include "document/show.h"
#include "document/show_companion.h"
#include "document/show_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStorageInfo>

#include <cerrno>
#include <cmath>
#include <memory>

#include <sys/stat.h>
#include <zip.h>

namespace ShowBundle {

namespace {

// Free functions have no translation context of their own, so the texts are looked up under
// "ShowBundle".
QString tr(const char* text)
{
    return QCoreApplication::translate("ShowBundle", text);
}

// Members are read 1 MiB (1,048,576 bytes) at a time, so a large picture or music file is not held
// in memory whole.
constexpr qint64 chunkBytes = qint64(1) << 20;
// The companion is read whole into memory, so its declared size is capped at 256 MiB before a
// buffer is reserved for it.
constexpr qint64 largestCompanionBytes = qint64(256) << 20;

// Discards rather than closes: zip_close would write pending changes, while an early return from
// write() must drop them. The one successful path there calls zip_close itself and then releases
// the pointer.
struct ZipCloser
{
    void operator()(zip_t* zip) const { zip_discard(zip); }
};
using Zip = std::unique_ptr<zip_t, ZipCloser>;

// An open member belongs to its archive, so a ZipFile has to go before the Zip it was opened from;
// readMember() keeps it local for that.
struct ZipFileCloser
{
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};
using ZipFile = std::unique_ptr<zip_file_t, ZipFileCloser>;

// The form in which names are compared throughout: "Bild.JPG" and "bild.jpg" give the same key.
// Hashes are keyed by it and keep the real spelling as their value.
QString key(const QString& name)
{
    return name.toCaseFolded();
}

// A name the bundle may hold: a bare file name that stays in the folder it
// is unpacked into. A backslash is a folder's separator where the bundle may
// have been made, so it is refused too.
bool isBareName(const QString& name)
{
    // The length is counted in UTF-16 units, not in the bytes of the encoded name. An empty name
    // is refused here, which also covers an entry whose name libzip could not give.
    if (name.isEmpty() || name == u"." || name == u".." || name.size() > 255)
        return false;
    for (const QChar c : name) {
        if (c == u'/' || c == u'\\' || c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    }
    return true;
}

// One entry of the archive. readDirectory() has already held its size against the limits, and
// readMember() holds the data to that size.
struct Member
{
    zip_uint64_t index = 0;
    QString name;
    qint64 size = 0;
};

// The opened archive with its checked entries. A non-empty error means that the rest must not be
// used; without one, show is a valid index into members. It can be moved but not copied, because
// it owns the archive.
struct Directory
{
    Zip zip;
    std::vector<Member> members;
    int show = -1;      // index into members
    int companion = -1; // likewise, -1 when there is none
    QString error;
};

QString damaged(const QString& bundle, const QString& why)
{
    return tr("„%1“ ist keine gepackte Show, die Kormel öffnen kann: %2").arg(bundle, why);
}

// Opens the bundle and checks its whole directory before anything is read.
Directory readDirectory(const QString& bundle)
{
    Directory directory;
    const QFileInfo info(bundle);
    if (!info.exists()) {
        directory.error = damaged(bundle, tr("Die Datei gibt es nicht."));
        return directory;
    }
    if (!info.isFile()) {
        directory.error = damaged(bundle, tr("Das ist keine gewöhnliche Datei."));
        return directory;
    }
    int error = 0;
    // ZIP_CHECKCONS makes libzip compare the directory with the entries' own headers on opening,
    // so an inconsistent archive fails here and not halfway through unpacking.
    directory.zip.reset(
        zip_open(QFile::encodeName(bundle).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error));
    if (!directory.zip) {
        switch (error) {
        case ZIP_ER_NOZIP:
            directory.error = damaged(bundle, tr("Die Datei ist kein vollständiges ZIP-Archiv."));
            break;
        // For these two codes the cause lies with the system, so errno is read straight after
        // zip_open, before another call can change it.
        case ZIP_ER_OPEN:
        case ZIP_ER_READ:
            directory.error = damaged(bundle, fileErrorText(errno));
            break;
        default:
            directory.error = damaged(bundle, tr("Das Archiv ist beschädigt oder unvollständig."));
        }
        return directory;
    }
    zip_t* zip = directory.zip.get();
    const zip_int64_t count = zip_get_num_entries(zip, 0);
    if (count < 0 || count > largestEntryCount) {
        directory.error =
            damaged(bundle, tr("Das Archiv enthält mehr als %1 Dateien.").arg(largestEntryCount));
        return directory;
    }
    QHash<QString, QString> names;
    qint64 total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = zip_uint64_t(i);
        const char* raw = zip_get_name(zip, index, ZIP_FL_ENC_GUESS);
        const QString name = raw ? QString::fromUtf8(raw) : QString();
        // The directory is captured by reference, so it must be moved explicitly: a plain return
        // would try to copy it, and the owned archive cannot be copied.
        const auto refuse = [&](const QString& why) {
            directory.error = damaged(bundle, why);
            return std::move(directory);
        };
        if (!isBareName(name))
            return refuse(tr("Der Name „%1“ ist kein einfacher Dateiname; er könnte außerhalb "
                             "des Zielordners schreiben.")
                              .arg(name));
        // Compared by key, so "A.jpg" beside "a.jpg" is refused as well: in a folder that ignores
        // letter case the two would be one file.
        if (names.contains(key(name)))
            return refuse(tr("Der Name „%1“ kommt zweimal vor.").arg(name));
        names.insert(key(name), name);
        zip_stat_t stat;
        zip_stat_init(&stat);
        // libzip marks in valid which fields it filled. A missing size is a refusal, as every
        // later limit rests on it; a missing encryption or compression method is let through here.
        if (zip_stat_index(zip, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
            return refuse(tr("Das Archiv ist beschädigt oder unvollständig."));
        if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE)
            return refuse(tr("„%1“ ist verschlüsselt.").arg(name));
        if ((stat.valid & ZIP_STAT_COMP_METHOD) && stat.comp_method != ZIP_CM_STORE &&
            stat.comp_method != ZIP_CM_DEFLATE)
            return refuse(tr("„%1“ ist auf eine Art gepackt, die Kormel nicht liest.").arg(name));
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        if (zip_file_get_external_attributes(zip, index, 0, &system, &attributes) == 0 &&
            system == ZIP_OPSYS_UNIX) {
            // Unix entries carry their file mode in the upper 16 bits. A mode of 0100644 gives
            // S_IFREG and passes, a link's 0120777 gives S_IFLNK and is refused, and a type of 0
            // says nothing about the kind and passes.
            const mode_t type = (attributes >> 16) & S_IFMT;
            if (type != 0 && type != S_IFREG)
                return refuse(tr("„%1“ ist keine gewöhnliche Datei (ein Link, ein Ordner oder "
                                 "ein Gerät).")
                                  .arg(name));
        }
        // Compared while still unsigned: a huge size turned into qint64 first could become
        // negative and slip under the limit.
        if (stat.size > zip_uint64_t(largestEntryBytes))
            return refuse(tr("„%1“ wäre größer als 2 GB.").arg(name));
        // The sum is tested after each addition, so it passes the limit by one entry's size at
        // most before the loop ends, and cannot overflow.
        total += qint64(stat.size);
        if (total > largestTotalBytes)
            return refuse(tr("Der Inhalt wäre größer als 64 GB."));
        directory.members.push_back({index, name, qint64(stat.size)});
        if (name.endsWith(QLatin1String(".dia"), Qt::CaseInsensitive)) {
            // A second show file would leave it open which one is meant, so the bundle is refused
            // instead of the first being taken.
            if (directory.show >= 0)
                return refuse(tr("Das Archiv enthält mehr als eine Show-Datei."));
            directory.show = int(directory.members.size()) - 1;
        }
    }
    if (directory.show < 0) {
        directory.error = damaged(bundle, tr("Das Archiv enthält keine Show-Datei (.dia)."));
        return directory;
    }
    const Member& show = directory.members[size_t(directory.show)];
    // The show is later read whole into memory, hence a limit of its own beneath the general one
    // for entries.
    if (show.size > largestShowFileBytes) {
        directory.error = damaged(bundle, tr("Die Show-Datei ist größer als 1 GB."));
        return directory;
    }
    // The companion is recognised by the name that belongs to the show's name, which is why this
    // waits until the loop has found the show. A bundle without one is valid and leaves the index
    // at -1.
    const QString companionName = ShowCompanion::pathFor(show.name);
    for (size_t i = 0; i < directory.members.size(); ++i) {
        if (directory.members[i].name == companionName) {
            if (directory.members[i].size > largestCompanionBytes) {
                directory.error = damaged(bundle, tr("Die Zusatzdatei ist zu groß."));
                return directory;
            }
            directory.companion = int(i);
        }
    }
    return directory;
}

// Reads a member in chunks; `take` gets each, returning a reason to stop.
// The member must hold exactly its declared size, and its checksum must
// match (libzip checks it at the end).
std::optional<QString>
readMember(zip_t* zip, const Member& member,
           const std::function<std::optional<QString>(const QByteArray&)>& take)
{
    const ZipFile file(zip_fopen_index(zip, member.index, 0));
    if (!file)
        return tr("„%1“ im Archiv kann nicht gelesen werden: %2")
            .arg(member.name, QString::fromUtf8(zip_strerror(zip)));
    // The buffer is no larger than the member: 500 bytes need 500, 3 MiB are read through 1 MiB.
    // An empty member still gets one byte, so that zip_fread is asked for something and can report
    // the end.
    QByteArray chunk(int(std::min(chunkBytes, std::max<qint64>(member.size, 1))),
                     Qt::Uninitialized);
    qint64 read = 0;
    // Runs until a read returns 0 even when all declared bytes have arrived, since it is at the
    // end of the data that libzip compares the checksum.
    for (;;) {
        const zip_int64_t got = zip_fread(file.get(), chunk.data(), zip_uint64_t(chunk.size()));
        if (got < 0)
            return tr("„%1“ im Archiv ist beschädigt: %2")
                .arg(member.name, QString::fromUtf8(zip_file_strerror(file.get())));
        if (got == 0)
            break;
        read += got;
        // Tested before the chunk is handed on, so take never receives a byte beyond the declared
        // size.
        if (read > member.size)
            return tr("„%1“ im Archiv ist länger, als es angibt.").arg(member.name);
        // The array passed to take only points into chunk, which the next read overwrites; a
        // callback that wants to keep the bytes has to copy them.
        if (std::optional<QString> stop =
                take(QByteArray::fromRawData(chunk.constData(), qsizetype(got))))
            return stop;
    }
    if (read != member.size)
        return tr("„%1“ im Archiv ist unvollständig.").arg(member.name);
    return std::nullopt;
}

// Collects a whole member, the reason going to error when it fails. It reserves the declared size
// at once, so it is meant for members with a tight limit: load() uses it for the show and the
// companion.
std::optional<QByteArray> memberBytes(zip_t* zip, const Member& member, QString* error)
{
    QByteArray bytes;
    bytes.reserve(qsizetype(member.size));
    if (std::optional<QString> reason = readMember(zip, member, [&bytes](const QByteArray& part) {
            bytes.append(part);
            return std::optional<QString>();
        })) {
        *error = *reason;
        return std::nullopt;
    }
    return bytes;
}

// The show and its companion as unpacked into `folder`: every picture and
// the music the bundle holds named by its path there, so the show finds
// them wherever the folder is and whatever the working folder holds.
struct UnpackedShow
{
    QByteArray show;
    QByteArray companion;
};

// Gives nothing only when the show cannot be parsed. The result depends on folder, because the
// paths written into the show contain it: the same bundle yields different show bytes for
// different folders.
std::optional<UnpackedShow> showFor(const QByteArray& packedShow, const QByteArray& packedCompanion,
                                    const QHash<QString, QString>& names, const QString& folder)
{
    const std::optional<ShowFileContent> content = parseShowFile(packedShow);
    if (!content)
        return std::nullopt;
    const auto width = rounded(content->screenWidth);
    const auto height = rounded(content->screenHeight);
    // A header that is not a whole screen size would be rescaled: such a
    // show stays as packed and finds its pictures beside it by name.
    if (!width || !height || *width < 1 || *height < 1 || *width != content->screenWidth ||
        *height != content->screenHeight)
        return UnpackedShow{packedShow, packedCompanion};
    Show show = showFromFile(*content, QSize(*width, *height));
    if (!packedCompanion.isEmpty()) {
        // The companion is applied against the identity of the show as packed, so this must happen
        // before any path is changed. If it cannot be applied, both files stay as packed rather
        // than the companion being lost.
        const std::optional<ShowCompanion::Reading> reading =
            ShowCompanion::apply(show, ShowCompanion::identityOf(packedShow), packedCompanion);
        if (!reading)
            return UnpackedShow{packedShow, packedCompanion};
        show = reading->show;
    }
    const auto unpackedPath = [&](const QString& stored) -> std::optional<QString> {
        // Only the last part of the stored path counts: if that is "See.jpg" and the bundle holds
        // "see.JPG", the result is see.JPG in folder, in the bundle's spelling. What the bundle
        // does not hold keeps its stored path.
        const auto name = names.constFind(key(bareName(stored)));
        if (stored.isEmpty() || name == names.constEnd())
            return std::nullopt;
        return joinPath(folder, *name);
    };
    QList<Slide> slides = show.slides();
    for (Slide& slide : slides) {
        const DiaRecord& dia = slide.dia();
        // Taken as a copy before the record is edited. The name goes first and the path serves
        // only when the name is empty.
        const QString stored = dia.PictureName.isEmpty() ? dia.PicturePath : dia.PictureName;
        if (const std::optional<QString> path = unpackedPath(stored)) {
            slide.editDia().PicturePath = *path;
            slide.editDia().PictureName = bareName(*path);
        }
    }
    show.setSlides(slides);
    if (const std::optional<QString> music = unpackedPath(show.musicPath()))
        show.setMusicPath(*music);
    UnpackedShow unpacked;
    unpacked.show = showFileBytes(show);
    // The companion is made for the rewritten show's bytes, not for the packed ones, so the show
    // has to be turned into bytes first.
    unpacked.companion = ShowCompanion::bytes(show, unpacked.show);
    return unpacked;
}

// Whether the file at path holds exactly the member's bytes.
bool holdsMember(zip_t* zip, const Member& member, const QString& path)
{
    // The size settles most differences without unpacking, and as it is equal, no bytes can be
    // left over in the file after the comparison. A link does not count as holding the member,
    // even if its target has the same content.
    const QFileInfo info(path);
    if (!info.isFile() || info.isSymLink() || info.size() != member.size)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The comparison stops at the first differing chunk. The text "differs" is never shown; any
    // reason at all, a failed read of the member included, makes the result false.
    return !readMember(zip, member, [&file](const QByteArray& part) -> std::optional<QString> {
        if (file.read(part.size()) != part)
            return QStringLiteral("differs");
        return std::nullopt;
    });
}

// What the folder holds by each name of the bundle: the same names in any
// letter case, as a memory stick ignores it.
QHash<QString, QString> presentNames(const QString& folder)
{
    QHash<QString, QString> present;
    // Folders, hidden and system entries are listed too, since they also occupy a name. A folder
    // that does not exist yet gives an empty list, hence no clashes.
    for (const QString& entry : QDir(folder).entryList(QDir::AllEntries | QDir::Hidden |
                                                       QDir::System | QDir::NoDotAndDotDot))
        present.insert(key(entry), entry);
    return present;
}

// What unpacking into one folder would do. toWrite points into the members of the Directory given
// to planFolder(), which must therefore outlive the plan and keep its members unchanged.
struct FolderPlan
{
    QString error;
    UnpackedShow show;
    std::vector<const Member*> toWrite; // the pictures and music not there yet
    bool showThere = false;
    bool companionThere = false;
};

// Decides without writing anything. Each name is either free, taken by identical content, or a
// clash; clashes are gathered so that the message can name them all. Unpacking the same bundle
// again into the same folder therefore finds its files there and leaves them alone.
FolderPlan planFolder(Directory& directory, const QString& bundle, const QString& folder,
                      const QByteArray& packedShow, const QByteArray& packedCompanion)
{
    FolderPlan plan;
    QHash<QString, QString> names;
    for (const Member& member : directory.members)
        names.insert(key(member.name), member.name);
    const std::optional<UnpackedShow> show = showFor(packedShow, packedCompanion, names, folder);
    if (!show) {
        plan.error = damaged(bundle, tr("Die Show-Datei darin ist keine Dia-Show."));
        return plan;
    }
    plan.show = *show;
    const Member& showMember = directory.members[size_t(directory.show)];
    const QString companionName = ShowCompanion::pathFor(showMember.name);
    const QHash<QString, QString> present = presentNames(folder);
    QStringList clashes;
    const auto there = [&](const QString& name) -> std::optional<QString> {
        const auto found = present.constFind(key(name));
        if (found == present.constEnd())
            return std::nullopt;
        return joinPath(folder, *found);
    };
    if (const auto path = there(showMember.name)) {
        plan.showThere = fileHoldsBytes(*path, plan.show.show);
        if (!plan.showThere)
            clashes << showMember.name;
    }
    // A companion file lying there is a clash even when the unpacked show has none, because it
    // would then sit beside a show it was not made for.
    if (const auto path = there(companionName)) {
        plan.companionThere =
            !plan.show.companion.isEmpty() && fileHoldsBytes(*path, plan.show.companion);
        if (!plan.companionThere)
            clashes << companionName;
    }
    for (size_t i = 0; i < directory.members.size(); ++i) {
        const Member& member = directory.members[i];
        // Both were compared above in their rewritten form; against their packed bytes an unpacked
        // show with changed paths would look like a different file.
        if (int(i) == directory.show || int(i) == directory.companion)
            continue;
        if (const auto path = there(member.name)) {
            if (!holdsMember(directory.zip.get(), member, *path))
                clashes << member.name;
            continue;
        }
        plan.toWrite.push_back(&member);
    }
    if (!clashes.isEmpty())
        plan.error = tr("Im Ordner „%1“ gibt es schon andere Dateien mit den Namen der "
                        "gepackten Show: %2. Es wurde nichts entpackt.")
                         .arg(QDir::toNativeSeparators(folder), clashes.join(QStringLiteral(", ")));
    return plan;
}

// Keeps the archive open together with the show's and companion's bytes, so that several folders
// can be planned from a single reading.
struct Loaded
{
    Directory directory;
    QByteArray show;
    QByteArray companion;
};

bool load(Loaded& loaded, const QString& bundle, QString* error)
{
    loaded.directory = readDirectory(bundle);
    if (!loaded.directory.error.isEmpty()) {
        *error = loaded.directory.error;
        return false;
    }
    zip_t* zip = loaded.directory.zip.get();
    // An index of -1 counts as success and leaves the bytes empty, which is how showFor() sees
    // that there is no companion.
    const auto bytesOf = [&](int index, QByteArray& into) {
        if (index < 0)
            return true;
        QString reason;
        const std::optional<QByteArray> bytes =
            memberBytes(zip, loaded.directory.members[size_t(index)], &reason);
        if (!bytes)
            *error = damaged(bundle, reason);
        else
            into = *bytes;
        return bytes.has_value();
    };
    return bytesOf(loaded.directory.show, loaded.show) &&
           bytesOf(loaded.directory.companion, loaded.companion);
}

// Mode 0644, given to the bundle as well as to the unpacked files.
const QFileDevice::Permissions ordinaryFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ReadGroup | QFileDevice::ReadOther;

} // namespace

QString extension()
{
    return QStringLiteral("kormel");
}

// Judges by the name alone, in any letter case; the content is checked by readDirectory().
bool isBundle(const QString& path)
{
    return path.endsWith(u'.' + extension(), Qt::CaseInsensitive);
}

WriteResult write(const QString& target, const std::vector<Entry>& entries,
                  const Progress& progress)
{
    WriteResult result;
    SafeTemporaryFile file(target);
    if (const std::optional<QString> reason = file.create()) {
        result.error = reason.value();
        return result;
    }
    int error = 0;
    // Declared after file, so on an early return the archive is discarded before the temporary
    // file's object is destroyed.
    Zip zip(zip_open(QFile::encodeName(file.fileName()).constData(), ZIP_CREATE | ZIP_TRUNCATE,
                     &error));
    if (!zip) {
        result.error = writeFailureText(errno, target);
        return result;
    }
    qint64 total = 0;
    for (const Entry& entry : entries) {
        zip_source_t* source = nullptr;
        if (entry.source.isEmpty()) {
            // The last argument 0 leaves the bytes with the caller. libzip reads them only in
            // zip_close, so entries must stay alive and unchanged until then.
            source = zip_source_buffer(zip.get(), entry.bytes.constData(),
                                       zip_uint64_t(entry.bytes.size()), 0);
            total += entry.bytes.size();
        } else {
            // Start 0 and length -1 stand for the whole file, whose data is likewise read when
            // zip_close writes the archive.
            source = zip_source_file(zip.get(), QFile::encodeName(entry.source).constData(), 0, -1);
            total += QFileInfo(entry.source).size();
        }
        // No overwrite flag is given, so a second entry of the same name fails here instead of
        // replacing the first.
        const zip_int64_t index = source ? zip_file_add(zip.get(), entry.name.toUtf8().constData(),
                                                        source, ZIP_FL_ENC_UTF_8)
                                         : -1;
        if (index < 0) {
            // After a successful add the archive owns the source; only after a failed one must it
            // be freed by hand.
            if (source)
                zip_source_free(source);
            result.error = tr("„%1“ kann nicht in die gepackte Show aufgenommen werden: %2")
                               .arg(entry.source.isEmpty() ? entry.name : entry.source,
                                    QString::fromUtf8(zip_strerror(zip.get())));
            return result;
        }
        // Pictures and music are compressed already: stored as they are,
        // they cost one copy and unpack byte for byte.
        zip_set_file_compression(zip.get(), zip_uint64_t(index),
                                 entry.source.isEmpty() ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
    }
    // Shared by the two callbacks: the progress callback cannot stop libzip itself, so it notes
    // the caller's refusal in cancelled, and the cancel callback passes it on, which makes
    // zip_close fail.
    struct State
    {
        const Progress* progress;
        qint64 total;
        bool cancelled = false;
    } state{&progress, total};
    if (progress) {
        zip_register_progress_callback_with_state(
            zip.get(), 0.01,
            [](zip_t*, double done, void* data) {
                auto* state = static_cast<State*>(data);
                // libzip reports a fraction in steps of about 0.01, turned back into bytes here:
                // 0.25 of 8,000,000 gives 2,000,000.
                if (!(*state->progress)(qint64(std::llround(done * double(state->total))),
                                        state->total))
                    state->cancelled = true;
            },
            nullptr, &state);
        zip_register_cancel_callback_with_state(
            zip.get(),
            [](zip_t*, void* data) { return static_cast<State*>(data)->cancelled ? 1 : 0; },
            nullptr, &state);
    }
    zip_t* archive = zip.get();
    errno = 0;
    if (zip_close(archive) != 0) {
        result.cancelled = state.cancelled;
        result.error = state.cancelled ? tr("Das Packen wurde abgebrochen.")
                                       : tr("Die gepackte Show %1 konnte nicht geschrieben "
                                            "werden: %2")
                                             .arg(target, QString::fromUtf8(zip_strerror(archive)));
        return result; // zip discards the archive and its temporary file
    }
    // zip_close has freed the archive.
    zip.release();
    if (const std::optional<QString> reason = file.commit(ordinaryFile)) {
        result.error = *reason;
        return result;
    }
    result.complete = true;
    return result;
}

// A dry run of unpack() that returns its objection, or an empty string when there is none. A
// folder that does not exist yet is no problem.
QString folderProblem(const QString& bundle, const QString& folder)
{
    Loaded loaded;
    QString error;
    if (!load(loaded, bundle, &error))
        return error;
    if (QFileInfo::exists(folder) && !QFileInfo(folder).isDir())
        return tr("„%1“ ist kein Ordner.").arg(QDir::toNativeSeparators(folder));
    return planFolder(loaded.directory, bundle, folder, loaded.show, loaded.companion).error;
}

QString defaultFolder(const QString& bundle)
{
    const QFileInfo info(bundle);
    // completeBaseName() drops only the last suffix: "Alpen.Teil1.kormel" gives the folder
    // "Alpen.Teil1" beside the bundle.
    const QString base = joinPath(info.absolutePath(), info.completeBaseName());
    Loaded loaded;
    QString error;
    if (!load(loaded, bundle, &error))
        return base;
    // Tries "Alpen", then "Alpen (2)" up to "Alpen (999)", and takes the first that is missing or
    // whose plan shows no clash, so a folder already holding this show is offered again. If none
    // fits, the plain name is returned.
    for (int number = 1; number < 1000; ++number) {
        const QString folder = number == 1 ? base : base + QStringLiteral(" (%1)").arg(number);
        if (!QFileInfo::exists(folder))
            return folder;
        if (QFileInfo(folder).isDir() &&
            planFolder(loaded.directory, bundle, folder, loaded.show, loaded.companion)
                .error.isEmpty())
            return folder;
    }
    return base;
}

Unpacked unpack(const QString& bundle, const QString& folder, const Progress& progress)
{
    Unpacked result;
    Loaded loaded;
    if (!load(loaded, bundle, &result.error))
        return result;
    if (QFileInfo::exists(folder) && !QFileInfo(folder).isDir()) {
        result.error = tr("„%1“ ist kein Ordner.").arg(QDir::toNativeSeparators(folder));
        return result;
    }
    // This path ends up inside the show's bytes, so the plan and the writing below must use the
    // same spelling of it.
    const QString absolute = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const FolderPlan plan =
        planFolder(loaded.directory, bundle, absolute, loaded.show, loaded.companion);
    if (!plan.error.isEmpty()) {
        result.error = plan.error;
        return result;
    }
    // The folders made for the bundle go again with it when it fails.
    QStringList madeFolders;
    // Climbs from the target to the first folder that exists. With only /a present, /a/b/c gives
    // /a/b/c and then /a/b, the order in which they can be removed again.
    for (QString missing = absolute; !QFileInfo::exists(missing);
         missing = QFileInfo(missing).absolutePath())
        madeFolders << missing;
    // Cleared so that the message does not report a code left by an earlier call.
    errno = 0;
    if (!madeFolders.isEmpty() && !QDir().mkpath(absolute)) {
        result.error = writeFailureText(errno, absolute);
        return result;
    }
    const Member& showMember = loaded.directory.members[size_t(loaded.directory.show)];
    const QString showFile = joinPath(absolute, showMember.name);

    QStringList written;
    // Removes only what this run has written, never files found in place. Files go before folders
    // because rmdir removes empty folders only, so one that has gained other content stays.
    const auto takeBack = [&] {
        for (const QString& path : std::as_const(written))
            QFile::remove(path);
        for (const QString& made : std::as_const(madeFolders))
            QDir().rmdir(made);
    };
    // Comes after mkpath because the target must exist for its storage to be found. If nothing can
    // be learned about it, the check is skipped and a full disk shows as a failed write.
    if (QStorageInfo storage(absolute); storage.isValid()) {
        qint64 needed = 0;
        for (const Member* member : plan.toWrite)
            needed += member->size;
        if (needed > storage.bytesAvailable()) {
            result.error = tr("Im Ordner „%1“ ist nicht genug Platz: die gepackte Show braucht "
                              "%2 MB.")
                               .arg(QDir::toNativeSeparators(absolute))
                               .arg((needed + (1 << 20) - 1) >> 20);
            takeBack();
            return result;
        }
    }
    qint64 total = 0;
    for (const Member* member : plan.toWrite)
        total += member->size;
    qint64 done = 0;
    // Progress counts only the members written here, so done reaches total with the last of them;
    // if all are in place already, it is not called.
    for (const Member* member : plan.toWrite) {
        const QString path = joinPath(absolute, member->name);
        QString readFailure;
        const std::optional<QString> reason = writeSafely(
            path,
            [&](QIODevice& output) -> std::optional<QString> {
                std::optional<QString> failure =
                    readMember(loaded.directory.zip.get(), *member,
                               [&](const QByteArray& part) -> std::optional<QString> {
                                   errno = 0;
                                   if (output.write(part) != part.size())
                                       return writeFailureText(errno, path);
                                   done += part.size();
                                   if (progress && !progress(done, total)) {
                                       // Set before the reason is returned, so that the caller
                                       // below can tell a cancelled run from a failed one and
                                       // shows the text without calling the bundle damaged.
                                       result.cancelled = true;
                                       return tr("Das Entpacken wurde abgebrochen.");
                                   }
                                   return std::nullopt;
                               });
                return failure;
            },
            ordinaryFile);
        if (reason) {
            result.error = result.cancelled ? *reason : damaged(bundle, *reason);
            takeBack();
            return result;
        }
        // Noted only after the write has succeeded, so takeBack() has no path on its list that
        // this run did not fill.
        written << path;
    }
    // The show last: a folder holds it only once all its files are there.
    if (!plan.show.companion.isEmpty() && !plan.companionThere) {
        const QString path = ShowCompanion::pathFor(showFile);
        if (const std::optional<QString> reason =
                writeSafely(path, plan.show.companion, ordinaryFile)) {
            result.error = *reason;
            takeBack();
            return result;
        }
        written << path;
    }
    if (!plan.showThere) {
        if (const std::optional<QString> reason =
                writeSafely(showFile, plan.show.show, ordinaryFile)) {
            result.error = *reason;
            takeBack();
            return result;
        }
    }
    result.showFile = showFile;
    return result;
}

} // namespace ShowBundle
