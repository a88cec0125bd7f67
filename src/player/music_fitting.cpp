#include "music_fitting.h"

#include "document/show_edits.h"
#include "document/show_session.h"
#include "music_playback.h"

#include <QCoreApplication>

MusicFitting::MusicFitting(ShowSession& session, std::function<void(const QString&)> notice)
    : m_session(session), m_notice(std::move(notice))
{}

MusicFitting::~MusicFitting() = default;

void MusicFitting::fit()
{
    const QString music = m_session.musicPath();
    if (isNoMusic(music)) {
        m_notice(QCoreApplication::translate("Program", "Die Show hat keine Musik."));
        return;
    }
    const QString file = musicFile(music, m_session.showFolder());
    // A file that is not there fails at once, with the stored path.
    measure().measure(file.isEmpty() ? music : file);
}

// Made on first use: the media framework loads only when music is measured.
MusicMeasure& MusicFitting::measure()
{
    if (!m_measure) {
        m_measure = createMusicMeasure();
        m_measure->onFailed = [this](const QString& text) { m_notice(text); };
        m_measure->onMeasured = [this](qint64 milliseconds) {
            // One step that can be undone, over every slide.
            const Show show = m_session.show();
            const int changed =
                int(ShowEdits::displayTimesForMusic(milliseconds, show.count()).size());
            m_session.apply(
                QCoreApplication::translate("Program", "Anzeigedauer an Musik anpassen"),
                ShowEdits::fitTimesToMusic(show, milliseconds));
            m_notice(QCoreApplication::translate("Program",
                                                 "Die Anzeigedauer von %1 Dias folgt der Musik.")
                         .arg(changed));
        };
    }
    return *m_measure;
}
