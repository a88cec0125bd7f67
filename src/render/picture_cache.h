#pragma once

#include "loaded_picture.h"

#include <QHash>
#include <QMutex>
#include <QSize>
#include <QString>

#include <list>
#include <optional>

// Which decoded picture an entry holds: the file as it is on disk now and the
// size it was decoded at. A file rewritten under the same name has another
// size or modification time, so it never meets its old picture.
struct PictureKey
{
    QString path; // absolute
    qint64 fileBytes = 0;
    qint64 modified = 0; // the file system's modification time, in its own ticks
    QSize decodedSize;   // device pixels; invalid for the natural size

    // The key of a regular file as it is now; std::nullopt for anything else
    // (no such file, a folder, the empty path).
    static std::optional<PictureKey> forFile(const QString& path, QSize decodedSize);

    friend bool operator==(const PictureKey&, const PictureKey&) = default;
};

size_t qHash(const PictureKey& key, size_t seed = 0) noexcept;

// Decoded pictures, bounded by the memory their pixels take; the least
// recently used goes first. Safe to use from any thread.
class PictureCache
{
public:
    static constexpr qint64 hardLimitBytes = qint64(256) * 1024 * 1024;
    static constexpr int framesKept = 6;

    // About six frames of a screen of this size (device pixels, 32 bits
    // each), never more than hardLimitBytes.
    static qint64 budgetForScreen(QSize screenDevicePixels);

    explicit PictureCache(qint64 budgetBytes = hardLimitBytes);

    // A hit makes the entry the most recently used.
    std::optional<LoadedPicture> find(const PictureKey& key);
    // Without touching the order of use.
    bool contains(const PictureKey& key) const;
    // Replaces an entry of the same key and drops the pictures of older
    // versions of the file at this size, which can never be asked for again.
    // A null picture, or one larger than the whole budget, is not kept.
    void insert(const PictureKey& key, const LoadedPicture& picture);
    void clear();

    // A smaller budget evicts at once.
    void setBudgetBytes(qint64 budgetBytes);
    qint64 budgetBytes() const;
    qint64 usedBytes() const;
    // The most the entries ever took together since construction or clear().
    qint64 peakBytes() const;
    int count() const;

private:
    struct Entry
    {
        PictureKey key;
        LoadedPicture picture;
        qint64 bytes;
    };
    using Entries = std::list<Entry>; // most recently used first

    void removeLocked(Entries::iterator entry);
    void evictLocked();

    mutable QMutex m_mutex;
    Entries m_entries;
    QHash<PictureKey, Entries::iterator> m_index;
    qint64 m_budget;
    qint64 m_used = 0;
    qint64 m_peak = 0;
};
