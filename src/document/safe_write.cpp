#include "safe_write.h"

#include <QSaveFile>

std::optional<QString> writeSafely(const QString& path,
                                   const std::function<std::optional<QString>(QIODevice&)>& fill,
                                   std::optional<QFileDevice::Permissions> permissions)
{
    QSaveFile file(path);
    // Writing in place would give up the safety; a folder that allows no
    // temporary file makes the write fail instead.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (const std::optional<QString> reason = fill(file)) {
        file.cancelWriting();
        return reason;
    }
    if (permissions && !file.setPermissions(*permissions)) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

std::optional<QString> writeSafely(const QString& path, const QByteArray& bytes,
                                   std::optional<QFileDevice::Permissions> permissions)
{
    return writeSafely(
        path,
        [&bytes](QIODevice& file) -> std::optional<QString> {
            if (file.write(bytes) != bytes.size())
                return file.errorString();
            return std::nullopt;
        },
        permissions);
}
