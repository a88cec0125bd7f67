#include "safe_write.h"

#include "file_errors.h"

#include <QSaveFile>

#include <cerrno>

#include <unistd.h>

std::optional<QString> writeSafely(const QString& path,
                                   const std::function<std::optional<QString>(QIODevice&)>& fill,
                                   std::optional<QFileDevice::Permissions> permissions)
{
    QSaveFile file(path);
    // Writing in place would give up the safety; a folder that allows no
    // temporary file makes the write fail instead.
    file.setDirectWriteFallback(false);
    // The reasons are taken from the system's error number at once: the
    // toolkit's own text is in the system's language or says nothing of a
    // full disk.
    const auto failed = [&] {
        const QString reason = writeFailureText(errno, path);
        file.cancelWriting();
        return reason;
    };
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return failed();
    if (const std::optional<QString> reason = fill(file)) {
        file.cancelWriting();
        return reason;
    }
    errno = 0;
    if (permissions && !file.setPermissions(*permissions))
        return failed();
    // commit() reports success even when its last flush finds the disk full,
    // and then puts an empty file in place of the old one: the bytes are
    // flushed and synced first, while the old file is still there.
    errno = 0;
    if (!file.flush() || ::fsync(file.handle()) != 0)
        return failed();
    errno = 0;
    if (!file.commit())
        return writeFailureText(errno, path);
    return std::nullopt;
}

std::optional<QString> writeSafely(const QString& path, const QByteArray& bytes,
                                   std::optional<QFileDevice::Permissions> permissions)
{
    return writeSafely(
        path,
        [&bytes, &path](QIODevice& file) -> std::optional<QString> {
            errno = 0;
            if (file.write(bytes) != bytes.size())
                return writeFailureText(errno, path);
            return std::nullopt;
        },
        permissions);
}
