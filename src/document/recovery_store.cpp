#include "recovery_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

bool writeSafely(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

std::optional<QByteArray> readRegularFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.isSymLink())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

} // namespace

RecoveryStore::RecoveryStore(const QString& folder) : m_folder(folder)
{
    if (!QDir().mkpath(folder))
        return;
    for (int place = 1; place <= Places; ++place) {
        auto lock = std::make_unique<QLockFile>(placePath(place, QStringLiteral(".lock")));
        // A lock whose program is no longer running counts as free.
        if (lock->tryLock(0)) {
            m_place = place;
            m_lock = std::move(lock);
            return;
        }
    }
}

RecoveryStore::~RecoveryStore() = default;

QString RecoveryStore::placePath(int place, const QString& suffix) const
{
    return QDir(m_folder).filePath(QStringLiteral("wiederherstellung-%1%2").arg(place).arg(suffix));
}

QString RecoveryStore::showPath() const
{
    return isUsable() ? placePath(m_place, QStringLiteral(".dia")) : QString();
}

std::optional<RecoveryStore::Recovered> RecoveryStore::takeLeftBehind()
{
    if (!isUsable())
        return std::nullopt;
    for (int place = 1; place <= Places; ++place) {
        QLockFile probe(placePath(place, QStringLiteral(".lock")));
        if (place != m_place && !probe.tryLock(0))
            continue; // its program still runs
        const auto bytes = readRegularFile(placePath(place, QStringLiteral(".dia")));
        if (!bytes)
            continue;
        const auto folder = readRegularFile(placePath(place, QStringLiteral(".ordner")));
        const auto companion = readRegularFile(placePath(place, QStringLiteral(".dia.json")));
        Recovered found{*bytes, folder ? QString::fromUtf8(*folder) : QString(),
                        companion ? *companion : QByteArray()};
        if (place != m_place) {
            QFile::remove(placePath(place, QStringLiteral(".dia")));
            QFile::remove(placePath(place, QStringLiteral(".ordner")));
            QFile::remove(placePath(place, QStringLiteral(".dia.json")));
        }
        // The copy now belongs to this program: kept until it is dealt with.
        write(found.showBytes, found.showFolder, found.companionBytes);
        return found;
    }
    return std::nullopt;
}

bool RecoveryStore::write(const QByteArray& showBytes, const QString& showFolder,
                          const QByteArray& companionBytes)
{
    if (!isUsable())
        return false;
    // The folder first: a copy is never found beside a folder of another show.
    if (!writeSafely(placePath(m_place, QStringLiteral(".ordner")), showFolder.toUtf8()))
        return false;
    const QString companion = placePath(m_place, QStringLiteral(".dia.json"));
    if (companionBytes.isEmpty())
        QFile::remove(companion);
    else if (!writeSafely(companion, companionBytes))
        return false;
    return writeSafely(showPath(), showBytes);
}

void RecoveryStore::remove()
{
    if (!isUsable())
        return;
    QFile::remove(showPath());
    QFile::remove(placePath(m_place, QStringLiteral(".ordner")));
    QFile::remove(placePath(m_place, QStringLiteral(".dia.json")));
}
