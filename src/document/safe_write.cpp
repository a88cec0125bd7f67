#include "safe_write.h"

#include "file_errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

namespace {

// What fill writes, gathered into large writes to the file, which is
// unbuffered: a write that fails fails here, so the system's error number
// is the one of that write, not of whatever the program did since.
class KeepingDevice : public QIODevice
{
public:
    explicit KeepingDevice(QSaveFile& file) : m_file(file) { open(QIODevice::WriteOnly); }

    bool isSequential() const override { return true; }

    // 0 while every write succeeded.
    int failure() const { return m_failure; }

    bool writeOut()
    {
        if (m_failure != 0)
            return false;
        qint64 done = 0;
        while (done < m_buffer.size()) {
            errno = 0;
            const qint64 written =
                m_file.write(m_buffer.constData() + done, m_buffer.size() - done);
            if (written <= 0) {
                m_failure = errno != 0 ? errno : EIO;
                return false;
            }
            done += written;
        }
        m_buffer.clear();
        return true;
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }

    qint64 writeData(const char* data, qint64 length) override
    {
        if (m_failure != 0)
            return -1;
        m_buffer.append(data, length);
        constexpr qsizetype chunk = 1 << 16;
        if (m_buffer.size() >= chunk && !writeOut())
            return -1;
        return length;
    }

private:
    QSaveFile& m_file;
    QByteArray m_buffer;
    int m_failure = 0;
};

} // namespace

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
    const auto failed = [&](int errorNumber) {
        const QString reason = writeFailureText(errorNumber, path);
        file.cancelWriting();
        return reason;
    };
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failed(errno);
    KeepingDevice device(file);
    const std::optional<QString> reason = fill(device);
    // A write that failed is the cause, whatever fill made of it.
    if (device.failure() != 0 || !device.writeOut())
        return failed(device.failure());
    if (reason) {
        file.cancelWriting();
        return reason;
    }
    errno = 0;
    if (permissions && !file.setPermissions(*permissions))
        return failed(errno);
    // commit() reports success even when its last flush finds the disk full,
    // and then puts an empty file in place of the old one: the bytes are
    // flushed and synced first, while the old file is still there.
    errno = 0;
    if (!file.flush() || ::fsync(file.handle()) != 0)
        return failed(errno);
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

SafeTemporaryFile::SafeTemporaryFile(QString target) : m_target(std::move(target)) {}

SafeTemporaryFile::~SafeTemporaryFile()
{
    remove();
}

std::optional<QString> SafeTemporaryFile::create()
{
    remove();
    // A link as the target has the file it names replaced, as in writeSafely:
    // the new file is made beside that one, so the rename stays on its disk.
    const QFileInfo link(m_target);
    m_replaced =
        link.isSymLink() && !link.symLinkTarget().isEmpty() ? link.symLinkTarget() : m_target;
    const QFileInfo target(m_replaced);
    QByteArray pattern = QFile::encodeName(
        target.absoluteDir().filePath(QStringLiteral(".%1.XXXXXX.part").arg(target.fileName())));
    errno = 0;
    // mkstemps makes the file 0600 and never opens one that exists.
    const int descriptor = ::mkstemps(pattern.data(), 5);
    if (descriptor < 0)
        return writeFailureText(errno, m_target);
    ::close(descriptor);
    m_path = QFile::decodeName(pattern);
    return std::nullopt;
}

std::optional<QString> SafeTemporaryFile::commit(QFileDevice::Permissions permissions)
{
    if (m_path.isEmpty())
        return writeFailureText(0, m_target);
    const QByteArray written = QFile::encodeName(m_path);
    // The bytes are on disk before the name changes, so a crash never puts a
    // cut file in the target's place.
    errno = 0;
    const int descriptor = ::open(written.constData(), O_RDONLY | O_CLOEXEC);
    const bool synced = descriptor >= 0 && ::fsync(descriptor) == 0;
    const int syncError = errno;
    if (descriptor >= 0)
        ::close(descriptor);
    if (!synced) {
        remove();
        return writeFailureText(syncError, m_target);
    }
    QFile::setPermissions(m_path, permissions);
    errno = 0;
    if (std::rename(written.constData(), QFile::encodeName(m_replaced).constData()) != 0) {
        const int renameError = errno;
        remove();
        return writeFailureText(renameError, m_target);
    }
    m_path.clear();
    return std::nullopt;
}

void SafeTemporaryFile::remove()
{
    if (m_path.isEmpty())
        return;
    QFile::remove(m_path);
    m_path.clear();
}

bool fileHoldsBytes(const QString& path, const QByteArray& bytes)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.isSymLink() || info.size() != bytes.size())
        return false;
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.readAll() == bytes;
}
