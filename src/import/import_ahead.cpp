#include "import_ahead.h"

#include "document/document.h"
#include "picture_import.h"
#include "platform/platform.h"
#include "render/parallel_decode.h"
#include "render/slide_look.h"

#include <QCoreApplication>

#include <algorithm>

namespace {
// A few at once: each decode of a large photo holds its file's decoding
// memory while it runs, and the page view takes one picture at a time.
constexpr int mostWorkers = 3;
// At most this many entries are worked on beyond the one being added.
constexpr qsizetype mostAhead = 3;
// The size the editor's page shows the slide made of this picture at.
std::optional<QSize> shownSize(const QString& path, QSize natural, QSize screen)
{
    DiaRecord slide;
    DiaTextRecord caption;
    fillImportedSlide(slide, caption, path, natural, screen, {});
    const auto width = widgetExtent(slide.Width);
    const auto height = widgetExtent(slide.Height);
    if (!width || !height)
        return std::nullopt;
    return QSize(*width, *height).expandedTo(QSize(1, 1));
}
} // namespace

qint64 ImportAhead::shownBytes(const QString& path, QSize natural) const
{
    const std::optional<QSize> shown = shownSize(path, natural, m_screen);
    if (!shown)
        return m_pictureBytes;
    const QSize pixels = decodeSizeFor(*shown, m_ratio);
    return qint64(pixels.width()) * pixels.height() * 4;
}

ImportAhead::ImportAhead(DecodeAhead& pictures, Platform& platform, QStringList entries,
                         QSize screen, qreal devicePixelRatio, QObject* parent)
    : QObject(parent), m_pictures(pictures), m_platform(platform), m_entries(std::move(entries)),
      m_screen(screen), m_ratio(devicePixelRatio)
{
    m_pool.setMaxThreadCount(std::clamp(QThread::idealThreadCount() - 1, 1, mostWorkers));
    m_runs.resize(size_t(m_entries.size()));
    // Until a header is read, a picture counts as a frame of the screen.
    m_pictureBytes = shownBytes({}, screen);
}

ImportAhead::~ImportAhead()
{
    // Work not started is dropped; the pool waits for the decodes under way.
    for (const QPointer<Run>& run : m_runs)
        delete run.data();
    m_pool.clear();
    m_pool.waitForDone();
}

// The pictures waiting in the cache take at most half of it, the page and
// the editor's neighbours the other half: a picture fitted by its height may
// be far wider than the screen, and a picture pushed out before its slide is
// added would be decoded twice.
qsizetype ImportAhead::entriesAhead() const
{
    const qint64 perPicture = std::max<qint64>(m_pictureBytes, 1);
    return std::clamp<qsizetype>(m_pictures.cache().budgetBytes() / 2 / perPicture, 1, mostAhead);
}

void ImportAhead::startUpTo(qsizetype last)
{
    last = std::min(last, m_entries.size() - 1);
    const auto get = m_pictures.threadSafeGet();
    // The first entry too: no picture is decoded on the window's thread,
    // where it would stall the window (see letEventsRunUntilFirstIsReady).
    for (qsizetype i = 0; i <= last; ++i) {
        if (m_runs[size_t(i)])
            continue;
        Platform& platform = m_platform;
        const QString path = m_entries[i];
        const QSize screen = m_screen;
        const qreal ratio = m_ratio;
        // The slide the import will make of this entry gives the size the
        // page shows its picture at.
        Run::Task task = [&platform, get, path, screen, ratio]() -> std::optional<QSize> {
            const std::optional<QSize> natural = platform.pictureSize(path);
            if (!natural)
                return std::nullopt;
            if (const auto shown = shownSize(path, *natural, screen))
                get(path, decodeSizeFor(*shown, ratio));
            return natural;
        };
        auto* run = new Run(m_pool, {std::move(task)}, DeliveryOrder::AsReady, this);
        run->delivered = [this, path](int, const std::optional<QSize>& natural) {
            if (natural)
                m_pictureBytes = shownBytes(path, *natural);
            if (m_waiting)
                m_waiting->quit();
        };
        m_runs[size_t(i)] = run;
        // The earlier entries first: they are added first.
        run->start(int(m_entries.size() - i));
    }
}

std::optional<QSize> ImportAhead::naturalSize(qsizetype index)
{
    if (index < 0 || index >= m_entries.size())
        return std::nullopt;
    m_next = index + 1;
    startUpTo(index + entriesAhead());
    const Run* run = m_runs[size_t(index)];
    if (run && run->isReady(0))
        return run->result(0).value_or(std::nullopt);
    return m_platform.pictureSize(m_entries[index]);
}

void ImportAhead::letEventsRunUntilFirstIsReady()
{
    m_next = 0;
    letEventsRunUntilNextIsReady();
}

void ImportAhead::letEventsRunUntilNextIsReady()
{
    QCoreApplication::processEvents();
    if (m_next >= m_entries.size())
        return;
    startUpTo(m_next + entriesAhead());
    const QPointer<Run> run = m_runs[size_t(m_next)];
    // Any run's result ends a turn of the wait; the program ending ends the
    // wait itself.
    while (run && !run->isReady(0) && !QCoreApplication::closingDown()) {
        QEventLoop waiting;
        m_waiting = &waiting;
        connect(run, &QObject::destroyed, &waiting, &QEventLoop::quit);
        if (waiting.exec() != 0)
            return;
    }
}
