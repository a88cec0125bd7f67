#include "export_window.h"

#include "document/conversions.h"
#include "document/show_companion.h"
#include "document/show_session.h"
#include "platform/folder_list.h"
#include "platform/message_text.h"
#include "platform/platform.h"
#include "platform/program_title.h"
#include "platform/text_room.h"
#include "platform/window_geometry.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSettings>

ExportWindow::ExportWindow(ShowSession& session, Platform& platform,
                           std::function<bool()> isQuitting, QWidget* parent)
    : QDialog(parent), m_session(session), m_platform(platform), m_isQuitting(std::move(isQuitting))
{
    // The window's long-standing name, which tests and scripts look for.
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(tr("DiaShow exportieren"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setFixedSize(twips(0, 0, 3810, 4155).size());
    buildControls();
}

void ExportWindow::buildControls()
{
    frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setGeometry(twips(120, 60, 3570, 3060));

    label = new QLabel(tr("Name der Show:"), frame);
    label->setObjectName(QStringLiteral("label"));
    label->setGeometry(twips(120, 120, 3330, 240));

    Text1 = new QLineEdit(tr("DiaShow - Unbennannt"), frame);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(twips(120, 360, 3330, 345));
    label->setBuddy(Text1);

    Drive1 = new QComboBox(frame);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Drive1->setGeometry(twips(120, 780, 3330, 345));

    Dir1 = new FolderList(frame);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->setGeometry(twips(120, 1200, 3330, 1350));
    Dir1->setToolTip(tr("Exportieren nach..."));

    Command1 = new QPushButton(tr("Ordner erstellen"), frame);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(twips(120, 2640, 1620, 360));
    Command2 = new QPushButton(tr("Ordner löschen"), frame);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(twips(1830, 2640, 1620, 360));

    Label2 = new QLabel(tr("Dateien werden kopiert..Bitte warten"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(twips(120, 3210, 3570, 240));
    Label2->hide();
    progress = new QProgressBar(this);
    progress->setObjectName(QStringLiteral("progress"));
    progress->setGeometry(twips(120, 3480, 3570, 150));
    progress->setTextVisible(false);
    progress->hide();

    Command3 = new QPushButton(tr("Abbrechen"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setGeometry(twips(120, 3690, 1740, 375));
    Command4 = new QPushButton(tr("Exportieren"), this);
    Command4->setObjectName(QStringLiteral("Command4"));
    Command4->setGeometry(twips(1950, 3690, 1740, 375));
    Command4->setDefault(true);

    // Words longer than the German ones get room: the window widens by what
    // the folder buttons lack, the controls above and below with it. In
    // German nothing moves.
    if (const int extra = missingTextWidth(Command1) + missingTextWidth(Command2); extra > 0) {
        fitTextsInRow({Command1, Command2});
        for (QWidget* control :
             std::initializer_list<QWidget*>{frame, label, Text1, Drive1, Dir1, Label2, progress})
            control->resize(control->width() + extra, control->height());
        Command4->move(Command4->x() + extra, Command4->y());
        setFixedSize(size() + QSize(extra, 0));
    }

    connect(Drive1, &QComboBox::activated, this, [this] { Drive1_Change(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Dir1, &FolderList::pathChanged, this,
            [this](const QString& path) { selectDriveOf(path); });
}

namespace {
// The folder the last export went to.
const QString exportFolderKey = QStringLiteral("export/lastFolder");
} // namespace

bool ExportWindow::Form_Load()
{
    const QStringList drives = m_platform.mountedDrives();
    Drive1->clear();
    Drive1->addItems(drives);
    Dir1->setDrives(drives);
    // The folder the last export went to, never the working folder, where
    // an export would mix its files with the program's.
    const QString last = m_platform.settings().value(exportFolderKey).toString();
    if (last.isEmpty() || !QFileInfo(last).isDir() || !Dir1->setPath(last))
        Dir1->setPath(QDir::homePath());
    selectDriveOf(Dir1->path());
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(centredOn(screen->availableGeometry(), size()));
    return true;
}

void ExportWindow::selectDriveOf(const QString& folder)
{
    QStringList drives;
    for (int row = 0; row < Drive1->count(); ++row)
        drives << Drive1->itemText(row);
    if (const QString drive = driveHolding(drives, folder); !drive.isEmpty())
        Drive1->setCurrentIndex(Drive1->findText(drive));
}

// Another drive: its root opens, unless it cannot be read.
void ExportWindow::Drive1_Change()
{
    if (!Dir1->setPath(Drive1->currentText()))
        selectDriveOf(Dir1->path());
}

// A cancelled, empty or impossible name creates nothing; the new folder is
// listed but not opened.
void ExportWindow::Command1_Click()
{
    const std::optional<QString> name = m_platform.inputBox(
        tr("Bitte geben Sie den neuen Ordnernamen ein!"), programTitle(), QString());
    if (!name || name->isEmpty() || name->contains(u'/') || *name == u"." || *name == u"..")
        return;
    QDir(Dir1->path()).mkdir(*name);
    Dir1->refresh();
}

// Only an empty folder goes; every failure, a drive root included, gets the
// same message.
void ExportWindow::Command2_Click()
{
    const QString folder = Dir1->path();
    const QFileInfo info(folder);
    QDir parent = info.dir();
    const bool removed = !QDir(folder).isRoot() && QDir().rmdir(folder);
    if (!removed) {
        m_platform.showMessage(tr("Ordner konnte nicht gelöscht werden, da er Daten enthält!"),
                               MessageIcon::None, programTitle());
        Dir1->refresh();
        return;
    }
    if (!Dir1->setPath(parent.absolutePath()))
        Dir1->refresh();
}

void ExportWindow::Command3_Click()
{
    close();
}

void ExportWindow::Command4_Click()
{
    if (m_exporting)
        return;
    const QString showName = Text1->text();
    if (showName.contains(u'/')) {
        m_platform.showMessage(tr("Der Name der Show darf keinen Schrägstrich enthalten."),
                               MessageIcon::Exclamation, programTitle());
        return;
    }
    m_platform.settings().setValue(exportFolderKey, Dir1->path());
    // The show file: never the open show itself, and another one only when
    // the user says so.
    const QString showFile = joinPath(Dir1->path(), showName + QStringLiteral(".dia"));
    const QFileInfo showFileInfo(showFile);
    const QString openShow = m_session.fileName();
    if (showFileInfo.exists() && !openShow.isEmpty() &&
        showFileInfo.canonicalFilePath() == QFileInfo(openShow).canonicalFilePath()) {
        m_platform.showMessage(
            tr("Die Datei %1 ist die geöffnete Dia-Show. Bitte wählen Sie für den "
               "Export einen anderen Namen oder Ordner.")
                .arg(showFile),
            MessageIcon::Exclamation, programTitle());
        return;
    }
    if (showFileInfo.isFile() &&
        !m_platform.askYesNo(
            tr("Die Datei %1 gibt es schon. Soll sie ersetzt werden?").arg(showFile),
            programTitle()))
        return;

    m_exporting = true;
    for (QWidget* control : {static_cast<QWidget*>(frame), static_cast<QWidget*>(Command3),
                             static_cast<QWidget*>(Command4)})
        control->setEnabled(false);
    Label2->show();
    progress->setRange(0, 0); // busy until the pictures are counted
    progress->show();
    // The notice shows before the work starts; the window may be closed or
    // the program ended meanwhile.
    QPointer<ExportWindow> self(this);
    QCoreApplication::processEvents();
    if (!self || m_isQuitting())
        return;

    Platform& platform = m_platform;
    // Only what the page view could show is copied, so a show file cannot
    // make the export carry off any other file.
    const auto canShow = [&platform](const QString& path) {
        return platform.pictureSize(path).has_value();
    };
    const ExportPlan plan =
        planExport(m_session.show(), {Dir1->path(), showName, platform.screenSizePixels(),
                                      m_session.showFolder(), canShow});
    progress->setRange(0, int(plan.copies.size()));
    progress->setValue(0);
    bool gone = false;
    const std::vector<ExportFailure> failures = runExportPlan(plan, [&](int done, int) {
        progress->setValue(done);
        // The window stays responsive; it may be gone when the events return.
        QCoreApplication::processEvents();
        gone = !self || m_isQuitting();
        return !gone;
    });
    if (gone)
        return;

    if (!failures.empty())
        m_platform.showMessage(failureText(failures), MessageIcon::Stop, programTitle());
    if (!self)
        return;
    m_exporting = false;
    close();
}

QString ExportWindow::failureText(const std::vector<ExportFailure>& failures)
{
    QStringList lines;
    for (const ExportFailure& failure : failures)
        lines << failure.file + QStringLiteral(": ") + exportFailureReason(failure);
    return tr("Folgende Dateien konnten nicht exportiert werden:\n") + shortList(lines);
}
