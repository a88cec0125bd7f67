#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <algorithm>

// A small file system of its own (a 64 KB tmpfs), where the test may mount
// one (as root); tests skip where it cannot be mounted.
struct SmallDisk
{
    QString path;
    bool mounted = false;

    static bool run(const QString& program, const QStringList& arguments)
    {
        QProcess process;
        process.start(program, arguments);
        return process.waitForFinished() && process.exitStatus() == QProcess::NormalExit &&
               process.exitCode() == 0;
    }

    explicit SmallDisk(const QString& at) : path(at)
    {
        mounted = QDir().mkpath(path) &&
                  run(QStringLiteral("mount"),
                      {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                       QStringLiteral("size=64k"), QStringLiteral("tmpfs"), path});
    }
    ~SmallDisk()
    {
        if (mounted)
            run(QStringLiteral("umount"), {QStringLiteral("-l"), path});
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    QString filePath(const QString& name) const { return QDir(path).filePath(name); }

    // Writes into a filler file until the file system refuses, then gives
    // back `pagesLeft` pages of 4 KB: a disk a little too full.
    bool fill(int pagesLeft = 0)
    {
        QFile filler(filePath(QStringLiteral("füllung")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, 'x');
        for (int i = 0; i < 1000; ++i) {
            if (filler.write(block) != block.size())
                return pagesLeft == 0 || filler.resize(std::max<qint64>(
                                             0, (filler.size() / 4096 - pagesLeft) * 4096));
        }
        return false;
    }

    bool makeReadOnly()
    {
        return run(QStringLiteral("mount"),
                   {QStringLiteral("-o"), QStringLiteral("remount,ro"), path});
    }
};
