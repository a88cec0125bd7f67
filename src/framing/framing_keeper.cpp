/*
 * Session signals and finished framings widen one page range, which a zero timer hands to
 * review(). For each automatic slide there, review() takes the region from the slide's extras,
 * else from the framer's results, else requests it and notes the page as waiting. When the framer
 * reports the picture, those pages are scheduled again and this time find the region. Changed
 * extras are written to the document together at the end.
 */
#include "framing_keeper.h"

#include "document/show_session.h"
#include "render/picture_source.h"

#include <QDateTime>
#include <QFileInfo>
#include <QTimer>

#include <algorithm>
#include <climits>

FramingKeeper::FramingKeeper(ShowSession& session, QObject* parent)
    : QObject(parent), m_session(session)
{
    connect(&m_session, &ShowSession::slidesChanged, this, &FramingKeeper::schedule);
    connect(&m_session, &ShowSession::showReplaced, this, [this] { schedule(1, INT_MAX); });
    connect(&m_session, &ShowSession::fileChanged, this, [this] { schedule(1, INT_MAX); });
    // The framer stores its result before it emits, so the review scheduled here gets it from
    // known().
    const auto framed = [this](const QString& path) {
        for (int page : m_waiting.take(path))
            schedule(page, page);
    };
    connect(&m_framer, &AutoFramer::framed, this, framed);
    connect(&m_framer, &AutoFramer::failed, this,
            [this](const QString& path) { m_waiting.remove(path); });
}

void FramingKeeper::schedule(int first, int last)
{
    // A range above 0 means a timer is already running, so requests only widen it: pages 5 to 5,
    // then 2 to 3, become one review of 2 to 5.
    const bool pending = m_first > 0;
    m_first = pending ? std::min(m_first, first) : std::max(1, first);
    m_last = pending ? std::max(m_last, last) : last;
    // After the change that asked is over, and once for many changes.
    if (!pending)
        QTimer::singleShot(0, this, &FramingKeeper::review);
}

std::optional<Framing::PictureStamp> FramingKeeper::stampOf(const QString& path, const Slide& slide)
{
    const QFileInfo file(path);
    const qint64 bytes = file.size();
    const qint64 modified = file.lastModified().toMSecsSinceEpoch();
    // A file with the time it was framed at is the picture framed then: no
    // header needs reading for it, so opening a long show costs a look at
    // each file's time.
    if (const auto kept = Framing::keptFraming(slide); kept && kept->first.modified == modified)
        return kept->first;
    const auto known = m_files.constFind(path);
    if (known != m_files.cend() && known->bytes == bytes && known->modified == modified)
        return known->stamp;
    const auto stamp = Framing::stampOf(path);
    // An empty stamp is remembered too, so an unreadable file is not tried again until its size or
    // time changes.
    m_files.insert(path, KnownFile{bytes, modified, stamp});
    return stamp;
}

void FramingKeeper::review()
{
    // The range stays set while waiting, so requests arriving meanwhile join it without starting a
    // second timer.
    if (m_session.isChanging()) {
        QTimer::singleShot(100, this, &FramingKeeper::review);
        return;
    }
    const Show show = m_session.show();
    const int first = m_first;
    const int last = std::min(m_last, show.count());
    m_first = m_last = 0;

    PictureSource::ShowFolder folder(m_session.showFolder());
    const auto isFile = [](const QString& path) { return QFileInfo(path).isFile(); };
    QList<std::pair<int, Slide>> updates;
    for (int page = first; page <= last; ++page) {
        const Slide& slide = *show.slide(page);
        const SlideMotion motion = motionOf(slide);
        if (motion.mode != SlideMotion::Mode::Automatic)
            continue;
        const QString path = folder.find(slide.dia(), isFile);
        const auto stamp = path.isEmpty() ? std::nullopt : stampOf(path, slide);
        if (!stamp)
            continue;
        Slide updated = slide;
        std::optional<Framing::ImportantRegion> region = Framing::keptRegion(slide, *stamp);
        if (!region) {
            region = m_framer.known(path, *stamp);
            if (!region) {
                // The framer reports absolute paths, so the waiting list must use the same form
                // for take() to find the pages.
                const QString file = QFileInfo(path).absoluteFilePath();
                m_waiting[file].append(page);
                m_framer.request(file);
                continue;
            }
            Framing::keepRegion(updated, *stamp, *region);
        }
        // Worked out again even for a kept region, since the slide's place or page number may have
        // changed.
        const SlideMotion framed = Framing::automaticMotionOf(slide, page, *stamp, *region);
        if (framed != motion)
            setMotion(updated, framed);
        if (updated != slide)
            updates.append({page, updated});
    }
    if (updates.isEmpty())
        return;

    const bool modified = m_session.isModified();
    Document& document = m_session.document();
    // Only the extras are copied back; the slide's other fields in the document stay untouched.
    for (const auto& [page, slide] : updates)
        document.Dias(page)->Extras = slide.dia().Extras;
    m_session.notifySlidesChanged();
    m_session.setModified(modified);
}
