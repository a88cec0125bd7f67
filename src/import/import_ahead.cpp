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
// Entries worked on beyond the one being added.
constexpr qsizetype entriesAhead = 4;
} // namespace

ImportAhead::ImportAhead(DecodeAhead& pictures, Platform& platform, QStringList entries,
                         QSize screen, qreal devicePixelRatio, QObject* parent)
    : QObject(parent), m_pictures(pictures), m_platform(platform), m_entries(std::move(entries)),
      m_screen(screen), m_ratio(devicePixelRatio)
{
    m_pool.setMaxThreadCount(std::clamp(QThread::idealThreadCount() - 1, 1, mostWorkers));
    m_runs.resize(size_t(m_entries.size()));
}

ImportAhead::~ImportAhead()
{
    // Work not started is dropped; the pool waits for the decodes under way.
    for (const QPointer<Run>& run : m_runs)
        delete run.data();
    m_pool.clear();
    m_pool.waitForDone();
}

void ImportAhead::startUpTo(qsizetype last)
{
    last = std::min(last, m_entries.size() - 1);
    const auto get = m_pictures.threadSafeGet();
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
            DiaRecord slide;
            fillImportedSlide(slide, path, *natural, screen, {});
            const auto width = widgetExtent(slide.Width);
            const auto height = widgetExtent(slide.Height);
            if (width && height)
                get(path, decodeSizeFor(QSize(*width, *height).expandedTo(QSize(1, 1)), ratio));
            return natural;
        };
        auto* run = new Run(m_pool, {std::move(task)}, DeliveryOrder::AsReady, this);
        run->delivered = [this](int, const std::optional<QSize>&) {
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
    startUpTo(index + entriesAhead);
    const Run* run = m_runs[size_t(index)];
    if (run && run->isReady(0))
        return run->result(0).value_or(std::nullopt);
    return m_platform.pictureSize(m_entries[index]);
}

void ImportAhead::letEventsRunUntilNextIsReady()
{
    QCoreApplication::processEvents();
    if (m_next >= m_entries.size())
        return;
    startUpTo(m_next + entriesAhead);
    const QPointer<Run> run = m_runs[size_t(m_next)];
    if (!run || run->isReady(0))
        return;
    QEventLoop waiting;
    m_waiting = &waiting;
    connect(run, &QObject::destroyed, &waiting, &QEventLoop::quit);
    waiting.exec();
}
