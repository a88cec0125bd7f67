#pragma once

#include <QStringList>
#include <QTreeWidget>

// A folder list: the way from the drive down to the open folder, every
// folder on it open, and the open folder's sub-folders below it. Activating
// an entry (double click, Enter) opens it. The export windows and the
// picture browser choose their folder with it.
class FolderList : public QTreeWidget
{
    Q_OBJECT

public:
    explicit FolderList(QWidget* parent = nullptr);

    // The mounted file systems; the way starts at the one that holds the
    // open folder ("/" when none does).
    void setDrives(const QStringList& drives);

    // The open folder, absolute and without a trailing "/" (except "/").
    QString path() const { return m_path; }
    // Opens a folder; false, and nothing changes, when it cannot be read.
    bool setPath(const QString& path);
    // Lists the open folder again.
    void refresh();

    // The entry that opens the given folder, or nullptr.
    QTreeWidgetItem* itemFor(const QString& path) const;

signals:
    void pathChanged(const QString& path);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString m_path;
    QStringList m_drives;
};
