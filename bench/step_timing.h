#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <vector>

// Timing helpers for the cases that measure work decoded ahead: a step is
// timed only after its preparation (asking ahead and waiting until the
// picture is decoded) has run untimed, the way a user's click comes after
// the workers had their time.
namespace bench {

struct PreparedStep
{
    std::function<void()> prepare; // untimed; may be empty
    std::function<void()> timed;
};

// One median per step, in their order: each warmed up once, then the steps
// timed in turns (as medianMsInTurns), each right after its own prepare.
//
// For a window step decoded ahead, for example:
//   {[&] { ahead.waitForIdle(); }, [&] { click(player, QStringLiteral("Command2")); player->repaint(); }}
// beside the floor {{}, [&] { decode the next picture at the shown size }}.
std::vector<double> medianMsOfStepsInTurns(const std::vector<PreparedStep>& steps, int runs = 7);

// The longest time the GUI thread did not turn its event loop between
// start() and stop(), in ms. A zero-interval timer notes every turn.
class StallMeter : public QObject
{
public:
    StallMeter();
    void start();
    double stop();

private:
    QTimer m_timer;
    QElapsedTimer m_sinceTurn;
    qint64 m_longestNs = 0;
};

// `count` distinct paths (links in a temporary folder) to the given photos
// in turn, so a cache keyed by path sees as many different pictures as a
// show of that many photos; the links stay until the program ends.
QStringList distinctPaths(const QStringList& photos, int count);

// The different JPEG photos among the first `count` large pictures.
QStringList largeJpegs(int count);

} // namespace bench
