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

// Whether path is a regular file (no link) holding exactly `bytes`: what a
// writer may leave in place or take as its own earlier output.
bool fileHoldsBytes(const QString& path, const QByteArray& bytes);

// For writers that must be handed a file name (a library that opens the file
// itself): a hidden ".NAME.XXXXXX.part" file beside the target, created empty
// and private to the user, and removed by remove() or the destructor unless
// commit() has put it in the target's place.
class SafeTemporaryFile
{
public:
    explicit SafeTemporaryFile(QString target);
    ~SafeTemporaryFile();
    SafeTemporaryFile(const SafeTemporaryFile&) = delete;
    SafeTemporaryFile& operator=(const SafeTemporaryFile&) = delete;

    // Makes the file; the reason in German when it cannot be made.
    std::optional<QString> create();
    QString fileName() const { return m_path; }

    // Syncs what the writer wrote, gives the file the permissions of an
    // ordinary file the user saves and renames it over the target in one
    // step; on failure the target stays as it was and the file is removed.
    std::optional<QString> commit(QFileDevice::Permissions permissions);
    void remove();

private:
    QString m_target;
    QString m_replaced; // the target, or the file it links to
    QString m_path;
};
