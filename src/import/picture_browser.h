#pragma once

#include <QStringList>
#include <QWidget>

class FolderList;
class Platform;
class PictureView;
class QComboBox;
class QListWidget;
class QPushButton;

// The picture browser: picks picture files from one folder, with a preview
// of the file last clicked, and appends them to the import window's list.
class PictureBrowser : public QWidget
{
    Q_OBJECT

public:
    explicit PictureBrowser(Platform& platform, QWidget* parent = nullptr);

    // Runs when the window is opened while not open; false closes it again.
    bool load() { return Form_Load(); }

    // The folder the file list shows.
    QString folder() const;
    // Opens a folder in the folder list; one that does not exist is refused.
    bool setFolder(const QString& path);
    // The full path of a file list entry.
    QString entryPath(const QString& name) const;

signals:
    // "OK": the selected pictures, full paths in list order.
    void picturesChosen(const QStringList& paths);

private:
    bool Form_Load();
    FolderList* Dir1 = nullptr;   // the folder and the way to it from its drive
    QComboBox* Drive1 = nullptr;  // mounted file systems
    QListWidget* File1 = nullptr; // the folder's pictures, several selectable
    PictureView* Picture1 = nullptr;
    QPushButton* Command2 = nullptr; // "Abbrechen"
    QPushButton* Command1 = nullptr; // "OK"
    void Drive1_Change();
    void Dir1_Change();
    void File1_Click();
    void Command1_Click();
    void Command2_Click();

    void buildControls();
    // The folder list has opened path.
    void folderOpened(const QString& path);
    // The mounted file system that holds path: the longest root above it.
    QString driveOf(const QString& path) const;
    void showDrive(const QString& drive);

    Platform& m_platform;
    QStringList m_drives;
};
