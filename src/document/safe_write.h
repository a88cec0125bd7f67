#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include <functional>
#include <optional>

class QIODevice;

// Every file the program writes goes through here. The bytes go to a
// temporary file beside the target, which replaces the target only when all
// of them are on disk, so a failure never destroys the file it would have
// replaced. A target that is a symbolic link has the file it names
// replaced: the link stays a link. Returns the system's reason on failure.
//
// fill writes the content; it returns a reason to give up, or nothing.
// permissions, when given, are those of the new file; otherwise an existing
// file keeps its own.
std::optional<QString> writeSafely(const QString& path,
                                   const std::function<std::optional<QString>(QIODevice&)>& fill,
                                   std::optional<QFileDevice::Permissions> permissions = {});
std::optional<QString> writeSafely(const QString& path, const QByteArray& bytes,
                                   std::optional<QFileDevice::Permissions> permissions = {});
