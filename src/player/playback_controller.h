#pragma once

#include "player_keys.h"

#include <QObject>

#include <optional>

class QTimer;
class ShowSession;

// Where a show stands while it plays: the slide on view, manual or
// automatic mode with its timer, the black screen, the end. It has no
// window: the full-screen player is one view of it and a source of
// commands, and so can be any other view or remote. Every step reads the
// show afresh, so a change made meanwhile counts at the next step; the show
// itself is never changed.
class PlaybackController : public QObject
{
    Q_OBJECT

public:
    explicit PlaybackController(const ShowSession& session, QObject* parent = nullptr);

    // Starts on a page as the page box gives it; false when no slide stands
    // there (the show has ended at once).
    bool start(double page);

    // The slide on view, changed by one per step. Before start() it is 0.
    double slideNumber() const { return m_slideNumber; }
    // The slot of the slide on view when both its records exist.
    std::optional<qint64> slot() const;
    bool isAutomatic() const { return m_automatic; }
    bool isBlack() const { return m_black; }
    bool hasEnded() const { return m_ended; }
    // The automatic advance; stopped while its interval is 0.
    QTimer* timer() const { return m_timer; }

    // --- Commands ------------------------------------------------------------

    // ">>": one slide forward; past the last slide the show ends.
    void next();
    // "<<": one slide back; on slide 1 slide 1 is shown again.
    void previous();
    // A slide by its number; the first slide of the show is 1.
    void jumpTo(double slideNumber);
    // The show's first and last slide.
    void first();
    void last();
    // A tick of the timer: the next slide, without restarting the countdown.
    void tick();
    // "M" / "A". On: the slide on view's display time becomes the interval.
    void setAutomatic(bool automatic);
    void setBlack(bool black);
    // Stops the timer; ended() follows once.
    void end();
    // What a key, the wheel or a remote asks for.
    void perform(PlayerAction action);

signals:
    // A slide is to be shown (also the same one again).
    void positionChanged(double slideNumber);
    void blackChanged(bool black);
    void modeChanged(bool automatic);
    // Once, when the show ends: stepped past its last slide, or ended.
    void ended();

private:
    // Enters slide m_slideNumber, or ends the show when it has none.
    void enter();
    // A step by hand: in automatic mode the new slide gets its full time.
    void restartCountdown();
    // 0 stops the timer; any other value (re)starts it with that interval.
    void setTimerInterval(int milliseconds);

    const ShowSession& m_session;
    QTimer* m_timer = nullptr;
    double m_slideNumber = 0;
    bool m_automatic = false;
    bool m_black = false;
    bool m_ended = false;
};
