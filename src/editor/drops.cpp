// Files dragged onto the editor window: pictures become new slides, a show
// opens.
#include "drop_classification.h"
#include "main_window.h"

#include "document/conversions.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QProgressBar>
#include <QStatusBar>
#include <QTimer>

namespace {

// What a drag carries, or nothing to take.
DropRequest requestOf(const QMimeData* data)
{
    if (!data || !data->hasUrls())
        return {};
    return DropClassification::classify(data->urls());
}

// Files are copied into the show by reference: a drop never moves them.
bool takeAsCopy(QDropEvent* event)
{
    if (!(event->possibleActions() & Qt::CopyAction))
        return false;
    event->setDropAction(Qt::CopyAction);
    event->accept();
    return true;
}

} // namespace

void EditorWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (m_dropBusy || requestOf(event->mimeData()).kind == DropRequest::Kind::Nothing ||
        !takeAsCopy(event))
        event->ignore();
}

void EditorWindow::dragMoveEvent(QDragMoveEvent* event)
{
    if (m_dropBusy || !takeAsCopy(event))
        event->ignore();
}

void EditorWindow::dropEvent(QDropEvent* event)
{
    const DropRequest request = requestOf(event->mimeData());
    if (m_dropBusy || request.kind == DropRequest::Kind::Nothing || !takeAsCopy(event)) {
        event->ignore();
        return;
    }
    // The file manager waits until the drop returns: questions, messages and
    // the import come after it.
    m_dropBusy = true;
    QTimer::singleShot(0, this, [this, request] {
        takeDrop(request);
        m_dropBusy = false;
    });
}

void EditorWindow::takeDrop(const DropRequest& request)
{
    switch (request.kind) {
    case DropRequest::Kind::Nothing:
        break;
    case DropRequest::Kind::Refuse:
        m_platform.showMessage(request.message, MessageIcon::Exclamation, programTitle());
        break;
    case DropRequest::Kind::OpenShow:
        if (mayReplaceShow())
            openShowFile(request.show);
        break;
    case DropRequest::Kind::ImportPictures:
        importDroppedPictures(request);
        break;
    }
}

void EditorWindow::importDroppedPictures(const DropRequest& request)
{
    if (!m_open.importPictures)
        return;
    if (!m_dropProgress) {
        m_dropProgress = new QProgressBar;
        m_dropProgress->setObjectName(QStringLiteral("dropProgress"));
        m_dropProgress->setRange(0, 100);
        m_dropProgress->setFormat(tr("Bilder werden eingefügt: %p %"));
        m_dropProgress->setMaximumHeight(sbStatusBar->maximumHeight());
        m_dropProgress->setMinimumWidth(
            m_dropProgress->fontMetrics().horizontalAdvance(m_dropProgress->format()) + 48);
        // Beside the status text, before the date and the time.
        sbStatusBar->insertPermanentWidget(1, m_dropProgress);
    }
    const bool busy = m_dropBusy;
    m_dropBusy = true;
    m_dropProgress->setValue(0);
    m_dropProgress->show();
    m_open.importPictures(request.pictures, request.ignored, [this](double percent) {
        m_dropProgress->setValue(floored<int>(percent).value_or(0));
    });
    m_dropProgress->hide();
    m_dropBusy = busy;
}
