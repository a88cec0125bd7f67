#include "recovery_copies.h"

#include "show_companion.h"
#include "show_file.h"
#include "show_session.h"

#include <algorithm>

namespace {
// Lines of one slide in a show file.
constexpr qsizetype slideRecordItems = 19;
} // namespace

RecoveryCopies::RecoveryCopies(ShowSession& session, const QString& folder,
                               std::function<QSize()> screen, int intervalMs, QObject* parent)
    : QObject(parent), m_session(session), m_store(folder), m_screen(std::move(screen))
{
    m_timer.setInterval(std::max(intervalMs, 1));
    connect(&m_timer, &QTimer::timeout, this, &RecoveryCopies::write);
    connect(&m_session, &ShowSession::modifiedChanged, this, &RecoveryCopies::followModified);
    // The place may hold a copy left behind, still to be offered: only a
    // change of the modified state lets it go.
    if (m_session.isModified())
        m_timer.start();
}

void RecoveryCopies::followModified(bool modified)
{
    if (modified) {
        if (!m_timer.isActive())
            m_timer.start();
        return;
    }
    // The show equals its file again: a copy would only offer old work.
    m_timer.stop();
    m_store.remove();
}

void RecoveryCopies::write()
{
    if (!m_session.isModified())
        return;
    const QByteArray show = showFileBytes(m_session.document(), m_screen());
    m_store.write(show, m_session.showFolder(), m_session.fileName(),
                  ShowCompanion::bytes(m_session.show(), show));
}

bool RecoveryCopies::isWhole(const QByteArray& showBytes)
{
    const std::optional<ShowFileContent> content = parseShowFile(showBytes);
    return content && std::all_of(content->records.begin(), content->records.end(),
                                  [](const ShowFileRecord& record) {
                                      return record.items.size() == slideRecordItems;
                                  });
}
