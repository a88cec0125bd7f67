#include "recent_menu.h"

#include "platform/platform.h"
#include "platform/program_title.h"
#include "recent_shows.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

RecentShowsMenu::RecentShowsMenu(QMenu* file, Platform& platform, Editor editor, QObject* parent)
    : QObject(parent),
      m_menu(file->addMenu(QCoreApplication::translate("EditorWindow", "&Zuletzt geöffnet"))),
      m_platform(platform), m_editor(std::move(editor))
{
    m_menu->setObjectName(QStringLiteral("mnuFileRecent"));
    // Read when it opens, so a show another running Kormel has opened is
    // offered here too.
    connect(m_menu, &QMenu::aboutToShow, this, &RecentShowsMenu::update);
    update();
}

void RecentShowsMenu::update()
{
    m_menu->clear();
    const QStringList files = RecentShows(m_platform.settings()).files();
    for (int i = 0; i < files.size(); ++i) {
        const QString path = files[i];
        QAction* entry = m_menu->addAction(RecentShows::menuText(i, path));
        // The whole path where the file name alone would not tell two apart.
        entry->setToolTip(path);
        entry->setStatusTip(path);
        entry->setData(path);
        // Queued: what an entry does rebuilds this menu, which deletes the
        // entry; the menu is done with it by then.
        connect(
            entry, &QAction::triggered, this, [this, path] { open(path); }, Qt::QueuedConnection);
    }
    m_menu->setToolTipsVisible(true);
    if (!files.isEmpty())
        m_menu->addSeparator();
    QAction* clearing =
        m_menu->addAction(QCoreApplication::translate("EditorWindow", "Liste &leeren"));
    clearing->setEnabled(!files.isEmpty());
    connect(clearing, &QAction::triggered, this, &RecentShowsMenu::clear, Qt::QueuedConnection);
}

void RecentShowsMenu::open(const QString& path)
{
    RecentShows recent(m_platform.settings());
    if (const QString notice = recent.removeIfMissing(path); !notice.isEmpty()) {
        update();
        m_platform.showMessage(notice, MessageIcon::Exclamation, programTitle());
        return;
    }
    if (!m_editor.mayReplaceShow())
        return;
    m_editor.openShowFile(path);
}

void RecentShowsMenu::clear()
{
    RecentShows(m_platform.settings()).clear();
    update();
}

void RecentShowsMenu::remember(const QString& path)
{
    RecentShows(m_platform.settings()).add(path);
    update();
}
