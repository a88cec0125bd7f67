/*
 * Moves a show from slide to slide, by command or by timer. Each move sets the slide number and
 * goes through enter(), which either announces the position or ends the show. Ending is final:
 * m_ended makes later moves and mode changes return early. The timer runs only with a positive
 * interval, and setTimerInterval() keeps the two in step.
 */
#include "playback_controller.h"

#include "document/conversions.h"
#include "document/show_session.h"
#include "timer_interval.h"

#include <QTimer>

PlaybackController::PlaybackController(const ShowSession& session, QObject* parent)
    : QObject(parent), m_session(session), m_timer(new QTimer(this))
{
    // The timer's long-standing name, which tests and scripts look for.
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(0);
    connect(m_timer, &QTimer::timeout, this, &PlaybackController::tick);
}

bool PlaybackController::start(double page)
{
    m_slideNumber = page;
    enter();
    // False when the very first page has no occupied slide, in which case ended was already
    // emitted.
    return !m_ended;
}

std::optional<qint64> PlaybackController::slot() const
{
    // The slide number is a double, so it is rounded to a slot: 2.2 gives slot 2. A returned slot
    // has both a slide and a caption record, which callers rely on when they dereference.
    const auto slot = rounded<qint64>(m_slideNumber);
    const Document& document = m_session.document();
    if (!slot || !document.Dias(*slot) || !document.DiaTexts(*slot))
        return std::nullopt;
    return slot;
}

void PlaybackController::enter()
{
    if (m_ended)
        return;
    // A page without a slot ends the show like an empty slot.
    const auto slot = this->slot();
    const DiaRecord* dia = slot ? m_session.document().Dias(*slot) : nullptr;
    if (!dia || !dia->isOccupied()) {
        end();
        return;
    }
    // A slide without a display time keeps the interval of the one before.
    if (m_automatic && dia->Duration > 0) {
        if (const auto interval = timerIntervalFor(dia->Duration))
            setTimerInterval(*interval);
    }
    emit positionChanged(m_slideNumber);
}

void PlaybackController::next()
{
    if (m_ended)
        return;
    m_slideNumber += 1;
    enter();
    // A slide without its own time leaves the timer running, so after 4 of 5 seconds it would show
    // for just one. The restart gives it the full interval.
    restartCountdown();
}

void PlaybackController::previous()
{
    if (m_ended)
        return;
    // On slide 1 the number stays, but the slide is entered again, so its position is announced
    // once more and its countdown starts over.
    if (m_slideNumber > 1)
        m_slideNumber -= 1;
    enter();
    restartCountdown();
}

void PlaybackController::jumpTo(double slideNumber)
{
    if (m_ended)
        return;
    m_slideNumber = slideNumber;
    enter();
    restartCountdown();
}

void PlaybackController::first()
{
    jumpTo(1);
}

void PlaybackController::last()
{
    // Uses the number of occupied slides as the last slide's number, which relies on them filling
    // the slots from 1 without gaps. An empty show stays where it is.
    if (const int last = m_session.document().occupiedCount(); last > 0)
        jumpTo(last);
}

void PlaybackController::tick()
{
    if (m_ended)
        return;
    // No countdown restart is needed here, because a repeating timer begins its next interval by
    // itself.
    m_slideNumber += 1;
    enter();
}

void PlaybackController::setAutomatic(bool automatic)
{
    if (m_ended || automatic == m_automatic)
        return;
    m_automatic = automatic;
    if (!automatic) {
        setTimerInterval(0);
    } else if (const auto slot = this->slot()) {
        if (const auto interval = timerIntervalFor(m_session.document().Dias(*slot)->Duration))
            setTimerInterval(*interval);
    }
    emit modeChanged(automatic);
}

void PlaybackController::setBlack(bool black)
{
    if (m_ended || black == m_black)
        return;
    m_black = black;
    emit blackChanged(black);
}

void PlaybackController::end()
{
    setTimerInterval(0);
    if (m_ended)
        return;
    // Set before the signal, so that receivers already see the show as ended and a nested end()
    // does not emit again.
    m_ended = true;
    emit ended();
}

void PlaybackController::perform(PlayerAction action)
{
    switch (action) {
    case PlayerAction::None:
        break;
    case PlayerAction::Next:
        next();
        break;
    case PlayerAction::Previous:
        previous();
        break;
    case PlayerAction::First:
        first();
        break;
    case PlayerAction::Last:
        last();
        break;
    case PlayerAction::Black:
        setBlack(true);
        break;
    case PlayerAction::Unblack:
        setBlack(false);
        break;
    case PlayerAction::ToggleMode:
        setAutomatic(!m_automatic);
        break;
    case PlayerAction::End:
        end();
        break;
    }
}

void PlaybackController::restartCountdown()
{
    // Leaves a stopped timer alone, so stepping by hand does not start automatic play.
    if (!m_ended && m_timer->isActive())
        m_timer->start();
}

void PlaybackController::setTimerInterval(int milliseconds)
{
    m_timer->setInterval(milliseconds);
    // A QTimer started with interval 0 would fire on every pass of the event loop, so zero has to
    // stop it.
    if (milliseconds > 0)
        m_timer->start();
    else
        m_timer->stop();
}
