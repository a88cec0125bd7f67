/*
 * Feeds the dropped paths through a PictureImport on the calling thread, while an optional
 * ImportAhead reads and decodes on workers. The job calls back into the lambdas set in run() for
 * progress, for showing a filled slide, for sizes and for a turn of the event loop. Since events
 * run in between, the editor's state is asked again after such a turn.
 */
#include "drop_import.h"

#include "document/show_session.h"
#include "import_ahead.h"
#include "picture_import.h"
#include "platform/platform.h"
#include "platform/program_title.h"

#include <optional>

DropImport::DropImport(ShowSession& session, Platform& platform, DecodeAhead* pictures,
                       Editor editor)
    : m_session(session), m_platform(platform), m_pictures(pictures), m_editor(std::move(editor))
{}

void DropImport::run(const QStringList& pictures, const QStringList& notPictures,
                     const std::function<void(double)>& progress)
{
    // The whole drop is one undo step; every picture goes behind the show.
    PictureImport job(m_session, m_platform, ImportSettings::windowDefaults(),
                      QCoreApplication::translate("Program", "Bilder importieren"));
    job.progressChanged = progress;
    job.slideFilled = [this](int page) {
        showImportedPage(m_session, page);
        m_editor.centrePicture();
    };
    const auto goesOn = [this] { return !m_editor.isQuitting() && m_editor.isVisible(); };
    job.letEventsRun = [goesOn] {
        QCoreApplication::processEvents();
        return goesOn();
    };
    // The pictures are read ahead on workers, as the import window reads
    // them: none is decoded on the window's thread.
    std::optional<ImportAhead> ahead;
    if (m_pictures) {
        ahead.emplace(*m_pictures, m_platform, pictures, m_platform.screenSizePixels(),
                      m_editor.pixelRatio());
        job.naturalSizeOf = [&ahead](qsizetype index) { return ahead->naturalSize(index); };
        // Takes the place of the plain turn set above: it also waits for the next entry's worker,
        // so that naturalSizeOf can answer from a finished result.
        job.letEventsRun = [goesOn, &ahead] {
            ahead->letEventsRunUntilNextIsReady();
            return goesOn();
        };
    }
    // The lambda refers to the local job, so the connection must be cut before run() returns, or a
    // later showReplaced would reach a destroyed object.
    const QMetaObject::Connection replaced = QObject::connect(
        &m_session, &ShowSession::showReplaced, &m_session, [&job] { job.stop(); });
    if (ahead)
        ahead->letEventsRunUntilFirstIsReady();
    if (goesOn())
        job.run(pictures);
    QObject::disconnect(replaced);
    if (m_editor.isQuitting())
        return;
    const QString problems = importProblemMessage(job.unreadable() + notPictures, job.leftOver());
    if (!problems.isEmpty())
        m_platform.showMessage(problems, MessageIcon::Exclamation, programTitle());
}
