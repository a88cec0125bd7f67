#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class QSettings;

// The shows opened or saved last, newest first, kept in the settings so the
// next run offers them again. Every call reads the settings afresh, so two
// running programs do not undo each other's entries.
class RecentShows
{
    Q_DECLARE_TR_FUNCTIONS(RecentShows)

public:
    static constexpr int capacity = 8;

    explicit RecentShows(QSettings& settings);

    // Absolute paths, newest first, at most `capacity`.
    QStringList files() const;

    // A show was opened or saved: it goes to the front, once.
    void add(const QString& path);
    void remove(const QString& path);
    void clear();

    // Before an entry is opened: when its file is gone, removes it and
    // returns the notice for the user; an empty text when the file is there.
    QString removeIfMissing(const QString& path);

    // The menu text of entry `index` (0 for the newest): its keyboard number
    // and the file name, "&1 Urlaub.dia".
    static QString menuText(int index, const QString& path);

private:
    void store(const QStringList& files);

    QSettings& m_settings;
};
