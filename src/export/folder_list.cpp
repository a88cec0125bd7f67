/*
 * Shows the open folder as an indented list rebuilt from scratch on every change. Activating an
 * entry or pressing Enter leads to setPath, which checks the folder, stores it, refills the list
 * through refresh and then tells its listeners. Each entry carries its absolute path as item data,
 * so the indented text is never parsed.
 */
#include "folder_list.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QStyle>

namespace {
constexpr int pathRole = Qt::UserRole;

QString indent(int level)
{
    return QString(level * 2, u' ');
}
} // namespace

FolderList::FolderList(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    connect(this, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { setPath(item->data(pathRole).toString()); });
}

bool FolderList::setPath(const QString& path)
{
    const QFileInfo info(path);
    // Checked before anything is stored, so a refused folder leaves path and list as they were.
    if (!info.isDir() || !info.isReadable())
        return false;
    const QString cleaned = QDir::cleanPath(info.absoluteFilePath());
    const bool changed = cleaned != m_path;
    m_path = cleaned;
    // The list is refilled before the signal, so listeners find it in step with the path.
    // Reopening the same folder refills it without a signal.
    refresh();
    if (changed)
        emit pathChanged(m_path);
    return true;
}

void FolderList::refresh()
{
    clear();
    if (m_path.isEmpty())
        return;
    const QIcon openIcon = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closedIcon = style()->standardIcon(QStyle::SP_DirClosedIcon);

    // The folders from the root down to the open one.
    QStringList chain;
    for (QDir dir(m_path);;) {
        chain.prepend(dir.absolutePath());
        if (dir.isRoot() || !dir.cdUp())
            break;
    }
    int level = 0;
    for (const QString& folder : chain) {
        // The root has no file name, so its whole path is shown.
        const QString name = level == 0 ? folder : QFileInfo(folder).fileName();
        auto* item = new QListWidgetItem(openIcon, indent(level) + name, this);
        item->setData(pathRole, folder);
        ++level;
    }
    // The chain's last entry is the open folder; it must be selected before the sub-folders are
    // appended.
    setCurrentRow(count() - 1);

    const QDir open(m_path);
    const QStringList children = open.entryList(QDir::Dirs | QDir::NoDotAndDotDot,
                                                QDir::Name | QDir::IgnoreCase | QDir::LocaleAware);
    // level now equals the chain's length: with /home/bilder open it is 3, so sub-folders are
    // indented by six spaces, two more than "bilder".
    for (const QString& child : children) {
        auto* item = new QListWidgetItem(closedIcon, indent(level) + child, this);
        item->setData(pathRole, open.absoluteFilePath(child));
    }
}

// Enter opens the chosen folder and goes no further, so it does not press the
// dialog's default button.
void FolderList::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (QListWidgetItem* item = currentItem())
            setPath(item->data(pathRole).toString());
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}

QListWidgetItem* FolderList::itemFor(const QString& path) const
{
    const QString wanted = QDir::cleanPath(path);
    for (int row = 0; row < count(); ++row) {
        if (item(row)->data(pathRole).toString() == wanted)
            return item(row);
    }
    return nullptr;
}
