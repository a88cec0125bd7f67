// "Datei" → "Zuletzt geöffnet": the shows opened or saved last.
#include "main_window.h"
#include "recent_shows.h"

#include <QAction>
#include <QMenu>

void EditorWindow::buildRecentMenu()
{
    mnuFileRecent = mnuFile->addMenu(tr("&Zuletzt geöffnet"));
    mnuFileRecent->setObjectName(QStringLiteral("mnuFileRecent"));
    // Read when it opens, so a show another running Kormel has opened is
    // offered here too.
    connect(mnuFileRecent, &QMenu::aboutToShow, this, &EditorWindow::updateRecentMenu);
    updateRecentMenu();
}

void EditorWindow::updateRecentMenu()
{
    mnuFileRecent->clear();
    const QStringList files = RecentShows(m_platform.settings()).files();
    for (int i = 0; i < files.size(); ++i) {
        const QString path = files[i];
        QAction* entry = mnuFileRecent->addAction(RecentShows::menuText(i, path));
        // The whole path where the file name alone would not tell two apart.
        entry->setToolTip(path);
        entry->setStatusTip(path);
        entry->setData(path);
        // Queued: what an entry does rebuilds this menu, which deletes the
        // entry; the menu is done with it by then.
        connect(
            entry, &QAction::triggered, this, [this, path] { openRecentShow(path); },
            Qt::QueuedConnection);
    }
    mnuFileRecent->setToolTipsVisible(true);
    if (!files.isEmpty())
        mnuFileRecent->addSeparator();
    QAction* clear = mnuFileRecent->addAction(tr("Liste &leeren"));
    clear->setEnabled(!files.isEmpty());
    connect(clear, &QAction::triggered, this, &EditorWindow::clearRecentShows,
            Qt::QueuedConnection);
}

void EditorWindow::openRecentShow(const QString& path)
{
    RecentShows recent(m_platform.settings());
    if (const QString notice = recent.removeIfMissing(path); !notice.isEmpty()) {
        updateRecentMenu();
        m_platform.showMessage(notice, MessageIcon::Exclamation, programTitle());
        return;
    }
    if (!mayReplaceShow())
        return;
    openShowFile(path);
}

void EditorWindow::clearRecentShows()
{
    RecentShows(m_platform.settings()).clear();
    updateRecentMenu();
}

void EditorWindow::rememberRecentShow(const QString& path)
{
    RecentShows(m_platform.settings()).add(path);
    updateRecentMenu();
}
