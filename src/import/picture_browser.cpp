#include "picture_browser.h"

#include "document/conversions.h"
#include "platform/folder_list.h"
#include "platform/picture_loader.h"
#include "platform/picture_view.h"
#include "platform/platform.h"
#include "platform/window_geometry.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStandardPaths>

PictureBrowser::PictureBrowser(Platform& platform, QWidget* parent)
    : QWidget(parent), m_platform(platform)
{
    // The window's long-standing name, which tests and scripts look for.
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(tr("Bilder auswählen"));
    buildControls();
    // Esc is "Abbrechen", so the window closes by keyboard alone.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &PictureBrowser::Command2_Click);
}

void PictureBrowser::buildControls()
{
    setFixedSize(twips(0, 0, 8220, 4980).size());

    Dir1 = new FolderList(this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->setGeometry(twips(120, 240, 3135, 3915));
    connect(Dir1, &FolderList::pathChanged, this, &PictureBrowser::folderOpened);

    Drive1 = new QComboBox(this);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Drive1->setGeometry(twips(120, 4200, 3135, 315));
    connect(Drive1, &QComboBox::activated, this, &PictureBrowser::Drive1_Change);

    // The preview stands beside the file list, above the buttons, so that
    // it covers none of the list's entries.
    File1 = new QListWidget(this);
    File1->setObjectName(QStringLiteral("File1"));
    File1->setGeometry(twips(3480, 240, 3120, 4185));
    File1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    File1->setAccessibleName(tr("Bilder"));
    connect(File1, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (item)
            File1_Click();
    });

    Picture1 = new PictureView(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(twips(6720, 240, 1335, 1335));
    Picture1->setAutoFillBackground(true);
    QPalette white = Picture1->palette();
    white.setColor(QPalette::Window, Qt::white);
    Picture1->setPalette(white);

    Command2 = new QPushButton(tr("Abbrechen"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(twips(5280, 4560, 1335, 375));
    connect(Command2, &QPushButton::clicked, this, &PictureBrowser::Command2_Click);
    Command1 = new QPushButton(tr("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(twips(6720, 4560, 1335, 375));
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &PictureBrowser::Command1_Click);
}

namespace {
// The folder pictures were last chosen in, shared with the editor's
// "Bilder hinzufügen...".
const QString pictureFolderKey = QStringLiteral("pictures/lastFolder");
} // namespace

bool PictureBrowser::Form_Load()
{
    m_drives = m_platform.mountedDrives();
    if (m_drives.isEmpty())
        m_drives << QStringLiteral("/");
    {
        const QSignalBlocker blocker(Drive1);
        Drive1->addItems(m_drives);
    }
    Dir1->setDrives(m_drives);
    // The folder pictures were last chosen in, else the user's Pictures
    // folder or home: never the working folder.
    const QString last = m_platform.settings().value(pictureFolderKey).toString();
    QString start = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (start.isEmpty() || !QFileInfo(start).isDir())
        start = QDir::homePath();
    if ((last.isEmpty() || !QFileInfo(last).isDir() || !setFolder(last)) && !setFolder(start))
        setFolder(m_drives.first());
    move(centredOn(m_platform.screenSizePixels(), size()));
    return true;
}

QString PictureBrowser::folder() const
{
    return Dir1->path();
}

bool PictureBrowser::setFolder(const QString& path)
{
    const QString before = Dir1->path();
    if (!Dir1->setPath(path))
        return false;
    // The same folder again is listed afresh.
    if (Dir1->path() == before)
        folderOpened(before);
    return true;
}

void PictureBrowser::folderOpened(const QString& path)
{
    showDrive(driveOf(path));
    Dir1_Change();
}

QString PictureBrowser::entryPath(const QString& name) const
{
    return joinPath(folder(), name);
}

QString PictureBrowser::driveOf(const QString& path) const
{
    const QString drive = driveHolding(m_drives, path);
    return drive.isEmpty() ? QStringLiteral("/") : drive;
}

void PictureBrowser::showDrive(const QString& drive)
{
    const QSignalBlocker blocker(Drive1);
    Drive1->setCurrentIndex(Drive1->findText(drive));
}

void PictureBrowser::Drive1_Change()
{
    const QString drive = Drive1->currentText();
    // A drive that cannot be read leaves the folder list as it was.
    if (!QFileInfo(drive).isReadable() || !setFolder(drive))
        showDrive(driveOf(folder()));
}

void PictureBrowser::Dir1_Change()
{
    File1->clear();
    File1->addItems(QDir(folder()).entryList(PictureLoader::patterns(), QDir::Files,
                                             QDir::Name | QDir::IgnoreCase));
}

// The file last clicked, stretched into the preview; a file that cannot be
// read leaves the preview as it was.
void PictureBrowser::File1_Click()
{
    const QListWidgetItem* item = File1->currentItem();
    if (!item)
        return;
    if (const auto picture = m_platform.loadPicture(entryPath(item->text()), Picture1->size()))
        Picture1->setImage(picture->image);
}

// Hands the selected entries, in list order, to the import window when that
// is still open, and closes.
void PictureBrowser::Command1_Click()
{
    QStringList chosen;
    for (int row = 0; row < File1->count(); ++row) {
        const QListWidgetItem* item = File1->item(row);
        if (item->isSelected())
            chosen << entryPath(item->text());
    }
    if (!chosen.isEmpty())
        m_platform.settings().setValue(pictureFolderKey, folder());
    emit picturesChosen(chosen);
    close();
}

void PictureBrowser::Command2_Click()
{
    close();
}
