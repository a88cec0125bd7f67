/*
 * Times steps in interleaved rounds, measures how long the event loop stands still, and supplies
 * picture paths for such runs. The stall meter needs the event loop to turn between start() and
 * stop(), as its timer handler records the gaps.
 */
#include "step_timing.h"

#include "bench.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>

namespace bench {

std::vector<double> medianMsOfStepsInTurns(const std::vector<PreparedStep>& steps, int runs)
{
    const auto timeOnce = [](const PreparedStep& step) {
        // Calling an empty std::function throws, so a step without preparation skips this.
        if (step.prepare)
            step.prepare();
        QElapsedTimer timer;
        timer.start();
        step.timed();
        return double(timer.nsecsElapsed()) / 1e6;
    };
    for (const PreparedStep& step : steps)
        timeOnce(step);
    std::vector<std::vector<double>> times(steps.size());
    for (int i = 0; i < runs; ++i) {
        // Going A B A B rather than A A B B spreads a slow drift of the machine over the steps.
        for (size_t s = 0; s < steps.size(); ++s)
            times[s].push_back(timeOnce(steps[s]));
    }
    std::vector<double> medians;
    for (std::vector<double>& run : times) {
        std::sort(run.begin(), run.end());
        // With 7 runs this is index 3, the middle; an even count gives the upper middle. runs must
        // be at least 1.
        medians.push_back(run[run.size() / 2]);
    }
    return medians;
}

StallMeter::StallMeter()
{
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        m_longestNs = std::max(m_longestNs, m_sinceTurn.nsecsElapsed());
        m_sinceTurn.restart();
    });
}

void StallMeter::start()
{
    m_longestNs = 0;
    m_sinceTurn.start();
    m_timer.start();
}

double StallMeter::stop()
{
    m_timer.stop();
    // A stall that lasts until stop() has had no timer turn to record it.
    m_longestNs = std::max(m_longestNs, m_sinceTurn.nsecsElapsed());
    return double(m_longestNs) / 1e6;
}

QStringList distinctPaths(const QStringList& photos, int count)
{
    // A QTemporaryDir deletes its folder when destroyed, so the links outlive this call only while
    // it is kept here.
    static std::vector<std::unique_ptr<QTemporaryDir>> folders;
    if (photos.isEmpty())
        return {};
    folders.push_back(std::make_unique<QTemporaryDir>());
    const QDir folder(folders.back()->path());
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        const QString& photo = photos[i % photos.size()];
        // With 6 photos, i = 6 takes photo 0 again as "006-name", distinct from "000-name".
        const QString link = folder.filePath(QStringLiteral("%1-%2")
                                                 .arg(i, 3, 10, QLatin1Char('0'))
                                                 .arg(QFileInfo(photo).fileName()));
        // A relative target would be looked up from the link's folder, hence the absolute path.
        if (!QFile::link(QFileInfo(photo).absoluteFilePath(), link))
            qFatal("cannot link %s", qPrintable(link));
        paths << link;
    }
    return paths;
}

QStringList largeJpegs(int count)
{
    QStringList result;
    for (const QString& path : largePhotos(count)) {
        const QString suffix = QFileInfo(path).suffix().toLower();
        if ((suffix == u"jpg" || suffix == u"jpeg") && !result.contains(path))
            result << path;
    }
    return result;
}

} // namespace bench
