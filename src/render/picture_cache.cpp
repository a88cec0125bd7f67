/*
 * Keeps decoded pictures in a list ordered by last use, with a hash from each key to its list
 * position, so neither a lookup nor a move to the front scans the list. PictureKey::forFile()
 * takes the file's present state, and find() and insert() work with that key. Methods that touch
 * the entries or the totals take m_mutex first; the helpers ending in Locked expect it held, since
 * locking it twice would deadlock.
 */
#include "picture_cache.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <filesystem>
#include <system_error>

std::optional<PictureKey> PictureKey::forFile(const QString& path, QSize decodedSize)
{
    if (path.isEmpty())
        return std::nullopt;
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // std::filesystem gives the modification time at the file system's full
    // resolution; QFileInfo stops at milliseconds.
    const std::filesystem::path native(QFile::encodeName(absolute).toStdString());
    std::error_code error;
    if (!std::filesystem::is_regular_file(native, error) || error)
        return std::nullopt;
    const auto bytes = std::filesystem::file_size(native, error);
    if (error)
        return std::nullopt;
    const auto modified = std::filesystem::last_write_time(native, error);
    if (error)
        return std::nullopt;
    // Every invalid size becomes the same QSize(), so (-1, 5) and (-1, -1) give equal keys.
    return PictureKey{absolute, qint64(bytes), qint64(modified.time_since_epoch().count()),
                      decodedSize.isValid() ? decodedSize : QSize()};
}

size_t qHash(const PictureKey& key, size_t seed) noexcept
{
    return qHashMulti(seed, key.path, key.fileBytes, key.modified, key.decodedSize.width(),
                      key.decodedSize.height());
}

qint64 PictureCache::budgetForScreen(QSize screenDevicePixels)
{
    // Widened to 64 bits before multiplying; a negative side counts as 0. A 1920 x 1080 screen
    // gives 8294400 bytes a frame and 49766400 for six, while 5120 x 2880 would give 353894400 and
    // is cut to 268435456.
    const qint64 frame = qint64(std::max(screenDevicePixels.width(), 0)) *
                         qint64(std::max(screenDevicePixels.height(), 0)) * 4;
    return std::min(frame * framesKept, hardLimitBytes);
}

PictureCache::PictureCache(qint64 budgetBytes)
    : m_budget(std::clamp(budgetBytes, qint64(0), hardLimitBytes))
{}

std::optional<LoadedPicture> PictureCache::find(const PictureKey& key)
{
    const QMutexLocker lock(&m_mutex);
    const auto found = m_index.constFind(key);
    if (found == m_index.constEnd())
        return std::nullopt;
    // Splicing relinks the node without copying it, so the iterators held in m_index stay valid.
    m_entries.splice(m_entries.begin(), m_entries, *found);
    return (*found)->picture;
}

bool PictureCache::contains(const PictureKey& key) const
{
    const QMutexLocker lock(&m_mutex);
    return m_index.contains(key);
}

void PictureCache::insert(const PictureKey& key, const LoadedPicture& picture)
{
    const QMutexLocker lock(&m_mutex);
    if (const auto same = m_index.constFind(key); same != m_index.constEnd())
        removeLocked(*same);
    // Runs before the size check below, so a picture that is not kept still clears out its
    // predecessors. The next position is taken first because removal invalidates the current one.
    for (auto entry = m_entries.begin(); entry != m_entries.end();) {
        const auto next = std::next(entry);
        if (entry->key.path == key.path && entry->key.decodedSize == key.decodedSize)
            removeLocked(entry);
        entry = next;
    }
    const qint64 bytes = picture.image.sizeInBytes();
    if (picture.image.isNull() || bytes > m_budget)
        return;
    m_entries.push_front({key, picture, bytes});
    m_index.insert(key, m_entries.begin());
    m_used += bytes;
    // The new entry is at the front and fits the budget alone, so eviction from the back stops
    // before it. The peak is taken afterwards and leaves out the brief excess.
    evictLocked();
    m_peak = std::max(m_peak, m_used);
}

void PictureCache::clear()
{
    const QMutexLocker lock(&m_mutex);
    m_index.clear();
    m_entries.clear();
    m_used = 0;
    m_peak = 0;
}

void PictureCache::setBudgetBytes(qint64 budgetBytes)
{
    const QMutexLocker lock(&m_mutex);
    m_budget = std::clamp(budgetBytes, qint64(0), hardLimitBytes);
    evictLocked();
}

qint64 PictureCache::budgetBytes() const
{
    const QMutexLocker lock(&m_mutex);
    return m_budget;
}

qint64 PictureCache::usedBytes() const
{
    const QMutexLocker lock(&m_mutex);
    return m_used;
}

qint64 PictureCache::peakBytes() const
{
    const QMutexLocker lock(&m_mutex);
    return m_peak;
}

int PictureCache::count() const
{
    const QMutexLocker lock(&m_mutex);
    return int(m_index.size());
}

void PictureCache::removeLocked(Entries::iterator entry)
{
    m_used -= entry->bytes;
    // The key is read from the entry, so the node is erased last.
    m_index.remove(entry->key);
    m_entries.erase(entry);
}

void PictureCache::evictLocked()
{
    while (m_used > m_budget && !m_entries.empty())
        removeLocked(std::prev(m_entries.end()));
}
