/*
 * Runs an export picked from a menu, from the choice of target to the closing message, and keeps a
 * cancellable progress window open meanwhile. exportFromMenu copies the show, settles and checks
 * the target, asks about notes and then hands an ExportJob to the exporter. While it runs, the
 * exporter calls back into ExportProgressWindow::step, whose false return asks it to stop. Events
 * are handled inside that call, so the dialog can disappear there, which is why it is held through
 * a QPointer.
 */
#include "export_menu.h"

#include "document/show_session.h"
#include "document/slide_notes.h"
#include "platform/message_text.h"
#include "platform/platform.h"
#include "platform/program_title.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

ExportProgressWindow::ExportProgressWindow(std::function<bool()> isQuitting, QWidget* parent)
    : m_dialog(new QProgressDialog(
          QCoreApplication::translate("ExportMenu", "Die Show wird exportiert..."),
          QCoreApplication::translate("ExportMenu", "Abbrechen"), 0, 0, parent)),
      m_isQuitting(std::move(isQuitting))
{
    m_dialog->setObjectName(QStringLiteral("exportProgress"));
    m_dialog->setWindowTitle(programTitle());
    m_dialog->setWindowModality(Qt::WindowModal);
    m_dialog->setMinimumDuration(500);
    // The full bar stays until finish(): the export may still close its file.
    m_dialog->setAutoReset(false);
}

ExportProgressWindow::~ExportProgressWindow()
{
    // The QPointer is null if the parent has already deleted the dialog, and deleting null does
    // nothing, so the dialog is freed exactly once.
    delete m_dialog.data();
}

bool ExportProgressWindow::step(int done, int total)
{
    if (!m_dialog)
        return false;
    // The range starts as 0 to 0, which shows a busy bar; the first step with a real total turns
    // it into a measured one.
    m_dialog->setMaximum(total);
    m_dialog->setValue(done);
    QCoreApplication::processEvents();
    // The pointer is tested again because the events just handled may have destroyed the dialog; a
    // vanished window counts as a cancel.
    return m_dialog && !m_dialog->wasCanceled() && !m_isQuitting();
}

void ExportProgressWindow::whenCancelled(const std::function<void()>& cancelled)
{
    // With the dialog as context object, the connection ends when the dialog does.
    QObject::connect(m_dialog, &QProgressDialog::canceled, m_dialog, cancelled);
}

void ExportProgressWindow::finish()
{
    if (m_dialog)
        m_dialog->reset();
}

void exportFromMenu(const Exporter& exporter, ShowSession& session, Platform& platform,
                    const std::function<bool()>& isQuitting, QWidget* parent)
{
    // A copy: the show may change while the progress window answers events.
    Show show = session.show();
    show.setScreen(platform.screenSizePixels());
    const QString showFolder = session.showFolder();
    QString title = exporter.menuText();
    if (title.endsWith(QLatin1String("...")))
        title.chop(3);
    const FileChoice choice = platform.saveFileDialog(title, exporter.fileKinds(), showFolder);
    if (choice.isEmpty())
        return;
    QString target = choice.fullPath;
    // The first pattern in the filter supplies the ending: with "*.pdf", "Urlaub" becomes
    // "Urlaub.pdf", while "Urlaub.2" already has a suffix and stays as it is.
    static const QRegularExpression firstKind(QStringLiteral("\\*\\.(\\w+)"));
    if (const QRegularExpressionMatch kind = firstKind.match(exporter.fileKinds());
        kind.hasMatch() && exporter.target() == Exporter::Target::File &&
        QFileInfo(target).suffix().isEmpty())
        target += u'.' + kind.captured(1);
    const QString current = session.fileName();
    // This must follow the added ending, so that the check sees the name that will really be
    // written.
    if (const std::optional<QString> refusal =
            refusedTarget(target, filesOfTheShow(show, current, showFolder))) {
        platform.showMessage(*refusal, MessageIcon::Exclamation, programTitle());
        return;
    }

    // Notes are asked for only where there are some to write.
    bool withNotes = false;
    if (exporter.takesNotes()) {
        const bool anyNotes =
            std::any_of(show.slides().cbegin(), show.slides().cend(),
                        [](const Slide& slide) { return !notesOf(slide).isEmpty(); });
        withNotes = anyNotes &&
                    platform.askYesNo(QCoreApplication::translate(
                                          "ExportMenu", "Mit Notizen exportieren?\nNach jedem Dia, "
                                                        "das Notizen hat, folgt eine Seite mit "
                                                        "seinen Notizen."),
                                      programTitle());
    }

    ExportProgressWindow progress(isQuitting, parent);
    ExportJob job;
    job.show = show;
    job.showFile = current;
    job.showFolder = showFolder;
    // Only the last ending is dropped, so "Urlaub.2.dia" gives "Urlaub.2"; a show without a file
    // name gets an empty title.
    job.title = current.isEmpty() ? QString() : QFileInfo(current).completeBaseName();
    job.target = target;
    job.withNotes = withNotes;
    const ExportOutcome outcome =
        exporter.run(job, [&](int done, int total) { return progress.step(done, total); });
    progress.finish();
    // When the program is ending, no message box may hold it up, not even for a failed export.
    if (isQuitting())
        return;
    if (!outcome.complete) {
        platform.showMessage(
            QCoreApplication::translate("ExportMenu", "%1 konnte nicht geschrieben werden.\n%2")
                .arg(target, outcome.error),
            MessageIcon::Stop, programTitle());
        return;
    }
    if (!outcome.notTaken.isEmpty())
        platform.showMessage(QCoreApplication::translate(
                                 "ExportMenu", "%1 wurde geschrieben, ohne diese Dateien:\n%2")
                                 .arg(outcome.written, shortList(outcome.notTaken)),
                             MessageIcon::Exclamation, programTitle());
}
