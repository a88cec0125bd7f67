/*
 * Keeps recovery copies of shows in numbered places of one folder, each guarded by a lock file so
 * that two running programs do not write to the same one. The constructor claims the first free
 * place, and the other calls work on that. A copy is a show file with small files beside it; the
 * show file marks the copy as present, so it is written last and removed first. A copy left in
 * another place is moved into the own one, or, if that fails, held under its lock until a later
 * write or removal settles it.
 */
#include "recovery_store.h"

#include "safe_write.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr auto privateFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
// A folder needs the execute bit as well, or its owner could not enter it.
constexpr auto privateFolder = privateFile | QFileDevice::ExeOwner;

const QString showSuffix = QStringLiteral(".dia");
const QString folderSuffix = QStringLiteral(".ordner");
const QString fileSuffix = QStringLiteral(".datei");
const QString companionSuffix = QStringLiteral(".dia.json");

// The whole file, or nothing: a copy cut by a read error is no copy.
std::optional<QByteArray> readRegularFile(const QString& path)
{
    // isFile follows links, so links are refused separately: only a file lying in the folder
    // itself counts.
    const QFileInfo info(path);
    if (!info.isFile() || info.isSymLink())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    // The size noted before opening also reveals a file that was cut or changed while it was read.
    if (file.error() != QFileDevice::NoError || bytes.size() != info.size())
        return std::nullopt;
    return bytes;
}

// The three parts of a copy in one text, to compare what a place holds.
QByteArray contentOf(const QByteArray& showBytes, const QString& showFolder,
                     const QString& showFile, const QByteArray& companionBytes)
{
    // The zero bytes keep the parts apart: folder "ab" with file "c" must not equal folder "a"
    // with file "bc".
    return showFolder.toUtf8() + '\0' + showFile.toUtf8() + '\0' + companionBytes + '\0' +
           showBytes;
}

} // namespace

RecoveryStore::RecoveryStore(const QString& folder) : m_folder(folder)
{
    if (!QDir().mkpath(folder))
        return;
    // The copies hold the user's work: no other user reads them.
    QFile::setPermissions(folder, privateFolder);
    for (int place = 1; place <= Places; ++place) {
        auto lock = std::make_unique<QLockFile>(placePath(place, QStringLiteral(".lock")));
        // A lock whose program is no longer running counts as free.
        if (lock->tryLock(0)) {
            // The lock is kept as long as the store lives, so the place stays claimed.
            m_place = place;
            m_lock = std::move(lock);
            return;
        }
    }
}

// Destroying the locks frees the places; the copies stay on disk for a later start to find.
RecoveryStore::~RecoveryStore() = default;

QString RecoveryStore::placePath(int place, const QString& suffix) const
{
    // Place 2 with the suffix .dia gives wiederherstellung-2.dia.
    return QDir(m_folder).filePath(QStringLiteral("wiederherstellung-%1%2").arg(place).arg(suffix));
}

QString RecoveryStore::showPath() const
{
    return isUsable() ? placePath(m_place, showSuffix) : QString();
}

std::optional<RecoveryStore::Recovered> RecoveryStore::takeLeftBehind()
{
    if (!isUsable())
        return std::nullopt;
    for (int place = 1; place <= Places; ++place) {
        // The own place is not probed, since m_lock already holds it and a second lock would fail.
        // For other places the probe lets go at the end of the round unless it is moved to
        // m_heldLock.
        auto probe = std::make_unique<QLockFile>(placePath(place, QStringLiteral(".lock")));
        if (place != m_place && !probe->tryLock(0))
            continue; // its program still runs
        const auto bytes = readRegularFile(placePath(place, showSuffix));
        if (!bytes)
            continue;
        // Only the show file is required; any other part that cannot be read comes back empty.
        const auto folder = readRegularFile(placePath(place, folderSuffix));
        const auto file = readRegularFile(placePath(place, fileSuffix));
        const auto companion = readRegularFile(placePath(place, companionSuffix));
        Recovered found{*bytes, folder ? QString::fromUtf8(*folder) : QString(),
                        file ? QString::fromUtf8(*file) : QString(),
                        QFileInfo(placePath(place, showSuffix)).lastModified(),
                        companion ? *companion : QByteArray()};
        if (place == m_place)
            return found;
        // The copy now belongs to this program, kept until it is dealt with;
        // the old one goes only when the new one is known to be whole.
        m_written.reset();
        // The show and its folder are read back from disk, and the old copy is removed only if
        // both match.
        if (writeAt(m_place, found.showBytes, found.showFolder, found.showFile,
                    found.companionBytes) &&
            readRegularFile(showPath()) == found.showBytes &&
            readRegularFile(placePath(m_place, folderSuffix)) == found.showFolder.toUtf8()) {
            // The move gave the file a new time. The old one is put back, so a later start still
            // reports when the work was saved.
            if (found.changed.isValid()) {
                QFile copy(showPath());
                if (copy.open(QIODevice::ReadWrite))
                    copy.setFileTime(found.changed, QFileDevice::FileModificationTime);
            }
            removeAt(place);
        } else {
            // The incomplete new copy goes, while the old one stays locked, so no other program
            // takes it in the meantime.
            removeAt(m_place);
            m_heldPlace = place;
            m_heldLock = std::move(probe);
        }
        return found;
    }
    return std::nullopt;
}

// Each step runs only if the ones before it succeeded, so a failure in a small file leaves the
// show file untouched.
bool RecoveryStore::writeAt(int place, const QByteArray& showBytes, const QString& showFolder,
                            const QString& showFile, const QByteArray& companionBytes)
{
    // The folder first: a copy is never found beside a folder of another show.
    std::optional<QString> failure =
        writeSafely(placePath(place, folderSuffix), showFolder.toUtf8(), privateFile);
    if (!failure)
        failure = writeSafely(placePath(place, fileSuffix), showFile.toUtf8(), privateFile);
    const QString companion = placePath(place, companionSuffix);
    // Without companion data the old file must go, or it would be read together with a show it
    // does not belong to.
    if (!failure && companionBytes.isEmpty())
        QFile::remove(companion);
    else if (!failure)
        failure = writeSafely(companion, companionBytes, privateFile);
    if (!failure)
        failure = writeSafely(placePath(place, showSuffix), showBytes, privateFile);
    // Success clears the text of an earlier failure.
    m_lastFailure = failure.value_or(QString());
    if (!failure && place == m_place)
        m_written = contentOf(showBytes, showFolder, showFile, companionBytes);
    return !failure;
}

bool RecoveryStore::write(const QByteArray& showBytes, const QString& showFolder,
                          const QString& showFile, const QByteArray& companionBytes)
{
    if (!isUsable())
        return false;
    // Unchanged content is not written again, unless the show file has vanished from the folder.
    if (m_written == contentOf(showBytes, showFolder, showFile, companionBytes) &&
        QFileInfo::exists(showPath()))
        return true;
    m_written.reset();
    if (!writeAt(m_place, showBytes, showFolder, showFile, companionBytes))
        return false;
    // This program's copy is whole now: one left behind is no longer needed.
    if (m_heldPlace != 0) {
        // Removed while its lock is still held, so no other program can pick up the copy halfway.
        removeAt(m_heldPlace);
        m_heldPlace = 0;
        m_heldLock.reset();
    }
    return true;
}

void RecoveryStore::removeAt(int place)
{
    // The show file goes first: if the removal is interrupted, takeLeftBehind passes over what
    // remains.
    QFile::remove(placePath(place, showSuffix));
    QFile::remove(placePath(place, folderSuffix));
    QFile::remove(placePath(place, fileSuffix));
    QFile::remove(placePath(place, companionSuffix));
}

void RecoveryStore::remove()
{
    if (!isUsable())
        return;
    m_written.reset();
    removeAt(m_place);
    if (m_heldPlace != 0) {
        removeAt(m_heldPlace);
        m_heldPlace = 0;
        m_heldLock.reset();
    }
}

QString RecoveryStore::keepAside()
{
    if (!isUsable())
        return {};
    // A held copy is the one takeLeftBehind handed out but could not move; otherwise the copy lies
    // in the own place.
    const int place = m_heldPlace != 0 ? m_heldPlace : m_place;
    const QString copy = placePath(place, showSuffix);
    QString kept;
    // The number tells apart files set aside within the same second.
    for (int number = 1; number < 100; ++number) {
        kept = QDir(m_folder).filePath(
            QStringLiteral("unlesbar-%1-%2.dia")
                .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")))
                .arg(number));
        if (!QFileInfo::exists(kept))
            break;
    }
    // The rename comes first, because remove then clears the rest of the copy and lets go of a
    // held place.
    const bool moved = QFile::rename(copy, kept);
    remove();
    return moved ? kept : QString();
}
