/*
 * Shows the way down to the open folder as a tree, rebuilt from the stored path and drives. A new
 * path goes through setPath, which checks it, stores it, rebuilds the tree and only then tells
 * listeners. Every entry carries its full path as item data, and activation or Enter hands that
 * path back to setPath.
 */
#include "folder_list.h"

#include "document/conversions.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QStyle>

namespace {
constexpr int pathRole = Qt::UserRole;
} // namespace

FolderList::FolderList(QWidget* parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setAccessibleName(tr("Ordner"));
    setRootIsDecorated(false);
    setIndentation(12);
    setItemsExpandable(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformRowHeights(true);
    // Every folder on the way is always open: no expand arrows.
    setStyleSheet(QStringLiteral("QTreeView::branch { image: none; border-image: none; }"));
    // The path is copied out of the item first, since a successful setPath rebuilds the tree and
    // deletes that item.
    connect(this, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { setPath(item->data(0, pathRole).toString()); });
}

void FolderList::setDrives(const QStringList& drives)
{
    m_drives = drives;
    refresh();
}

bool FolderList::setPath(const QString& path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isDir() || !info.isReadable())
        return false;
    const QString cleaned = QDir::cleanPath(info.absoluteFilePath());
    // Compared before m_path is overwritten. Opening the same folder again lists it afresh but
    // emits nothing; PictureBrowser::setFolder counts on this and calls its own handler then.
    const bool changed = cleaned != m_path;
    m_path = cleaned;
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

    QString drive = driveHolding(m_drives, m_path);
    if (drive.isEmpty())
        drive = QStringLiteral("/");
    auto* item = new QTreeWidgetItem(this, {drive});
    item->setData(0, pathRole, QDir::cleanPath(drive));
    item->setIcon(0, openIcon);
    QString way = drive;
    // With drive "/media/usb" and path "/media/usb/Fotos/See", the rest "/Fotos/See" gives "Fotos"
    // and "See"; the empty part before the first slash is skipped. Each new item becomes the
    // parent of the next.
    for (const QString& part : m_path.mid(drive.size()).split(u'/', Qt::SkipEmptyParts)) {
        way = joinPath(way, part);
        item = new QTreeWidgetItem(item, {part});
        item->setData(0, pathRole, way);
        item->setIcon(0, openIcon);
    }
    QTreeWidgetItem* open = item;
    const QStringList children = QDir(m_path).entryList(
        QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase | QDir::LocaleAware);
    for (const QString& name : children) {
        auto* child = new QTreeWidgetItem(open, {name});
        child->setData(0, pathRole, joinPath(m_path, name));
        child->setIcon(0, closedIcon);
    }
    expandAll();
    setCurrentItem(open);
    scrollToItem(open, QAbstractItemView::PositionAtTop);
}

// Enter opens the chosen folder and goes no further, so it does not press the
// window's default button.
void FolderList::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (QTreeWidgetItem* item = currentItem())
            setPath(item->data(0, pathRole).toString());
        event->accept();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

QTreeWidgetItem* FolderList::itemFor(const QString& path) const
{
    const QString wanted = QDir::cleanPath(path);
    QList<QTreeWidgetItem*> pending;
    for (int i = 0; i < topLevelItemCount(); ++i)
        pending << topLevelItem(i);
    // Breadth first: entries leave at the front and their children join at the end. The tree holds
    // only the way and the open folder's sub-folders, so other paths give nullptr.
    while (!pending.isEmpty()) {
        QTreeWidgetItem* item = pending.takeFirst();
        if (item->data(0, pathRole).toString() == wanted)
            return item;
        for (int i = 0; i < item->childCount(); ++i)
            pending << item->child(i);
    }
    return nullptr;
}
