#include "recent_shows.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {

const QString settingsKey = QStringLiteral("recentShows");

// One spelling for one file, so the same show is not listed twice.
QString normalized(const QString& path)
{
    if (path.isEmpty())
        return {};
    const QFileInfo file(path);
    const QString canonical = file.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(file.absoluteFilePath()) : canonical;
}

} // namespace

RecentShows::RecentShows(QSettings& settings) : m_settings(settings) {}

QStringList RecentShows::files() const
{
    // The settings file may have been edited by hand: no empty entries, no
    // repeats, no more than fit.
    QStringList files;
    for (const QString& entry : m_settings.value(settingsKey).toStringList()) {
        if (entry.isEmpty() || files.contains(entry))
            continue;
        files.append(entry);
        if (files.size() == capacity)
            break;
    }
    return files;
}

void RecentShows::add(const QString& path)
{
    const QString file = normalized(path);
    if (file.isEmpty())
        return;
    QStringList files = this->files();
    files.removeAll(file);
    files.prepend(file);
    store(files.mid(0, capacity));
}

void RecentShows::remove(const QString& path)
{
    QStringList files = this->files();
    // The entry as listed, or as the path names it now.
    const qsizetype removed = files.removeAll(path) + files.removeAll(normalized(path));
    if (removed > 0)
        store(files);
}

void RecentShows::clear()
{
    m_settings.remove(settingsKey);
}

QString RecentShows::removeIfMissing(const QString& path)
{
    if (QFileInfo(path).isFile())
        return {};
    remove(path);
    return tr("Die Show „%1“ gibt es nicht mehr. Sie wurde aus der Liste „Zuletzt geöffnet“ "
              "entfernt.")
        .arg(QDir::toNativeSeparators(path));
}

QString RecentShows::menuText(int index, const QString& path)
{
    // An "&" in a file name would otherwise mark a letter instead of showing.
    QString name = QFileInfo(path).fileName();
    name.replace(u'&', QStringLiteral("&&"));
    return QStringLiteral("&%1 %2").arg(QString::number(index + 1), name);
}

void RecentShows::store(const QStringList& files)
{
    if (files.isEmpty())
        m_settings.remove(settingsKey);
    else
        m_settings.setValue(settingsKey, files);
}
