#pragma once

#include <QListWidget>

// A folder list: the open folder with the folders above it (each a way up)
// and, indented below it, its sub-folders. Activating an entry (double click,
// Enter) opens it.
class FolderList : public QListWidget
{
    Q_OBJECT

public:
    explicit FolderList(QWidget* parent = nullptr);

    // The open folder, absolute and without a trailing "/" (except "/").
    QString path() const { return m_path; }
    // Opens a folder; false, and nothing changes, when it cannot be read.
    bool setPath(const QString& path);
    // Lists the open folder again.
    void refresh();

    // The entry that opens the given folder, or nullptr.
    QListWidgetItem* itemFor(const QString& path) const;

signals:
    void pathChanged(const QString& path);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString m_path;
};
