/*
 * Lets the user pick a drive and folder and writes the show there as a web page. Form_Load fills
 * the drive box and folder list, and from then on the two follow each other: a chosen drive moves
 * the list, and a changed path moves the drive box. Command4_Click runs the export on the calling
 * thread, with events answered between steps, so the other handlers can run in the middle of it.
 * They share m_exporting and m_cancelled for that: the first turns closing into cancelling, the
 * second is read by the progress callback.
 */
#include "web_export_window.h"

#include "export/export_menu.h"

#include "document/conversions.h"
#include "document/show_session.h"
#include "platform/folder_list.h"
#include "platform/message_text.h"
#include "platform/platform.h"
#include "platform/program_title.h"
#include "web_export.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

// The controls stay empty until Form_Load runs. isQuitting must hold a callable, because
// Command4_Click calls it without testing it, and an empty std::function would throw.
WebExportWindow::WebExportWindow(ShowSession& session, Platform& platform,
                                 std::function<bool()> isQuitting, QWidget* parent)
    : QDialog(parent), m_session(session), m_platform(platform), m_isQuitting(std::move(isQuitting))
{
    setWindowTitle(tr("Als Webseite exportieren"));
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(tr("Exportieren nach:"), this), 0, 0, 1, 2);
    Drive1 = new QComboBox(this);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    layout->addWidget(Drive1, 1, 0, 1, 2);
    Dir1 = new FolderList(this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->setMinimumSize(320, 240);
    layout->addWidget(Dir1, 2, 0, 1, 2);
    Command1 = new QPushButton(tr("Ordner erstellen"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    layout->addWidget(Command1, 3, 0);
    Command3 = new QPushButton(tr("Abbrechen"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    layout->addWidget(Command3, 5, 0);
    Command4 = new QPushButton(tr("Exportieren"), this);
    Command4->setObjectName(QStringLiteral("Command4"));
    Command4->setDefault(true);
    layout->addWidget(Command4, 5, 1);

    // activated fires only for a choice made by the user, so the setCurrentIndex in selectDriveOf
    // does not come back here and move the folder list to the drive's root.
    connect(Drive1, &QComboBox::activated, this, [this] { Drive1_Change(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Dir1, &FolderList::pathChanged, this,
            [this](const QString& path) { selectDriveOf(path); });
}

// The drive box is filled before selectDriveOf is called, since that searches the box's own rows.
// An empty show folder, or one the list cannot open, falls back to the working directory.
bool WebExportWindow::Form_Load()
{
    const QStringList drives = m_platform.mountedDrives();
    Drive1->clear();
    Drive1->addItems(drives);
    Dir1->setDrives(drives);
    const QString showFolder = m_session.showFolder();
    if (showFolder.isEmpty() || !Dir1->setPath(showFolder))
        Dir1->setPath(QDir::currentPath());
    selectDriveOf(Dir1->path());
    return true;
}

void WebExportWindow::selectDriveOf(const QString& folder)
{
    QStringList drives;
    for (int row = 0; row < Drive1->count(); ++row)
        drives << Drive1->itemText(row);
    // When no listed drive holds the folder, the box keeps its present choice.
    if (const QString drive = driveHolding(drives, folder); !drive.isEmpty())
        Drive1->setCurrentIndex(Drive1->findText(drive));
}

void WebExportWindow::Drive1_Change()
{
    // A drive that cannot be opened must not stay selected, so the box returns to the drive of the
    // folder the list still shows.
    if (!Dir1->setPath(Drive1->currentText()))
        selectDriveOf(Dir1->path());
}

// The new folder is listed and opened: it is where the page goes.
void WebExportWindow::Command1_Click()
{
    const std::optional<QString> name = m_platform.inputBox(
        tr("Bitte geben Sie den neuen Ordnernamen ein!"), programTitle(), QString());
    // A slash would name a path instead of one new folder, and "." and ".." already stand for
    // existing ones; these end quietly, as does an empty or missing name.
    if (!name || name->isEmpty() || name->contains(u'/') || *name == u"." || *name == u"..")
        return;
    if (QDir(Dir1->path()).mkdir(*name))
        Dir1->setPath(QDir(Dir1->path()).filePath(*name));
    else
        Dir1->refresh();
}

// While the page is written this stops it; otherwise it closes the window.
void WebExportWindow::Command3_Click()
{
    if (m_exporting)
        m_cancelled = true;
    else
        close();
}

// Closing during an export would pull the window from under Command4_Click, so the request only
// sets the cancel flag and the window stays open.
void WebExportWindow::closeEvent(QCloseEvent* event)
{
    if (m_exporting) {
        m_cancelled = true;
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void WebExportWindow::Command4_Click()
{
    if (m_exporting)
        return;
    // The folder's own page is the user's until the user says otherwise.
    const QString folder = Dir1->path();
    // Both kinds of existing page, this program's and a foreign one, need the user's consent. With
    // none there, replacePage stays false, so a page that turns up later is still not overwritten.
    const bool replacePage = WebExport::pageInFolder(folder) != WebExport::PageInFolder::None;
    if (replacePage &&
        !m_platform.askYesNo(
            tr("Im Ordner %1 gibt es schon eine Webseite. Soll sie ersetzt werden?").arg(folder),
            programTitle()))
        return;
    m_exporting = true;
    m_cancelled = false;
    // Command3 is left enabled, because it cancels while m_exporting is set.
    for (QWidget* control : {static_cast<QWidget*>(Drive1), static_cast<QWidget*>(Dir1),
                             static_cast<QWidget*>(Command1), static_cast<QWidget*>(Command4)})
        control->setEnabled(false);
    // The exports' one progress window; its "Abbrechen" stops the page.
    ExportProgressWindow progress(m_isQuitting, this);

    // Events answered during the export can destroy this window. What is needed afterwards is
    // therefore held in locals, and self tells whether members may still be touched.
    QPointer<WebExportWindow> self(this);
    Platform& platform = m_platform;
    const QString current = m_session.fileName();
    // A copy: the show may change while the window answers events.
    Show show = m_session.show();
    show.setScreen(platform.screenSizePixels());
    // The values follow the field order of WebExportRequest; threads is left at 0. The title drops
    // only the last suffix: "trip.day1.abc" gives "trip.day1".
    const WebExportRequest request{
        folder, show.screen(), m_session.showFolder(),
        current.isEmpty() ? QString() : QFileInfo(current).completeBaseName(), replacePage};
    const WebExportResult result = exportWebPage(show, request, [&](int done, int total) {
        // The window stays responsive; it may be gone when the events return.
        const bool goOn = progress.step(done, total);
        // The step comes first because its events may set m_cancelled or destroy the window; self
        // is then tested before the member is read.
        return goOn && self && !m_cancelled;
    });
    progress.finish();
    if (!self || m_isQuitting())
        return;
    // Cleared before close() below, which closeEvent would otherwise refuse.
    m_exporting = false;

    QStringList problems;
    for (const ExportFailure& failure : result.failures)
        problems << exportFailureText(failure);
    if (!result.complete) {
        platform.showMessage(
            tr("Die Webseite konnte nicht geschrieben werden.\n%1").arg(result.error),
            MessageIcon::Stop, programTitle());
    } else if (!problems.isEmpty()) {
        platform.showMessage(tr("Die Webseite %1 wurde geschrieben, ohne diese Dateien:\n%2")
                                 .arg(result.indexPath, shortList(problems)),
                             MessageIcon::Exclamation, programTitle());
    } else {
        platform.showMessage(tr("Die Webseite wurde geschrieben. Öffnen Sie %1 in einem Browser.")
                                 .arg(result.indexPath),
                             MessageIcon::Information, programTitle());
    }
    // The window may also have gone while the message was showing.
    if (!self)
        return;
    if (result.complete) {
        close();
        return;
    }
    // After an incomplete export the window stays open for another try, with the folder listed
    // afresh.
    for (QWidget* control : {static_cast<QWidget*>(Drive1), static_cast<QWidget*>(Dir1),
                             static_cast<QWidget*>(Command1), static_cast<QWidget*>(Command4)})
        control->setEnabled(true);
    Dir1->refresh();
}
