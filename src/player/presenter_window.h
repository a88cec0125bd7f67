#pragma once

#include "render/frame_painter.h"

#include <QDateTime>
#include <QImage>
#include <QPointer>
#include <QWidget>

#include <functional>

class DecodeAhead;
class LatestPicture;
class PlayerWindow;
class Platform;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScreen;
class QTimer;
class ShowSession;
class Timeline;

// How long the show still plays from `onSlideMs` into slide `index` (0-based)
// of the timeline: the rest of that slide's time (none once it is over) and
// the time of every slide after it.
qint64 remainingShowMs(const Timeline& timeline, int index, qint64 onSlideMs);

// "4:05", "1:02:03": minutes and seconds, hours only when there are any.
// Negative times count as 0.
QString presenterTimeText(qint64 ms);

// The presenter screen: what the speaker sees on the other screen while the
// show plays full screen. The slide on view as the player paints it, the
// next slide, the slide's notes, the time since the show began, the time the
// show still plays (by its display times), the clock, and the player's
// commands as buttons. The player's keys work here too. It is a view of the
// player's controller, a window of its own owned by the player, and closes
// with it.
class PresenterWindow : public QWidget
{
    Q_OBJECT

public:
    // The time the window reads; the system clock unless a test sets one.
    using Clock = std::function<QDateTime()>;

    PresenterWindow(PlayerWindow& player, ShowSession& session, Platform& platform, QScreen* screen,
                    DecodeAhead* pictures = nullptr, Clock clock = {});
    ~PresenterWindow() override;

    // The screen for the presenter screen while the show plays on
    // `showScreen`: the first other screen; nullptr with only one.
    static QScreen* screenBeside(const QScreen* showScreen);

    // The next slide as shown here; null while there is none (the last
    // slide) or its picture is still being decoded.
    const QImage& nextSlideImage() const { return m_nextImage; }
    const QImage& currentSlideImage() const { return m_currentImage; }
    // The times shown, updated now (the window also does it twice a second).
    void updateTimes();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildControls();
    // The player has painted another slide (or the same one again).
    void showCurrent();
    // The show stands at another slide: its notes, position and the next slide.
    void followPosition();
    void composeNext(qint64 slot, const QImage& picture);
    void paintPages();

    PlayerWindow& m_player;
    ShowSession& m_session;
    Platform& m_platform;
    DecodeAhead* m_pictures = nullptr;
    LatestPicture* m_latest = nullptr;
    Clock m_clock;
    QDateTime m_started;
    QDateTime m_slideEntered;
    QTimer* m_tick = nullptr;

    QLabel* m_current = nullptr;
    QLabel* m_next = nullptr;
    QLabel* m_nextCaption = nullptr;
    QLabel* m_position = nullptr;
    QPlainTextEdit* m_notes = nullptr;
    QLabel* m_elapsed = nullptr;
    QLabel* m_remaining = nullptr;
    QLabel* m_clockLabel = nullptr;
    QPushButton* m_previousButton = nullptr;
    QPushButton* m_nextButton = nullptr;
    QPushButton* m_automaticButton = nullptr;
    QPushButton* m_blackButton = nullptr;
    QPushButton* m_firstButton = nullptr;
    QPushButton* m_lastButton = nullptr;
    QPushButton* m_endButton = nullptr;

    // The next slide composed as the player will compose it.
    SteppedSlides m_nextStage;
    bool m_hasNext = false;
    QImage m_currentImage;
    QImage m_nextImage;
};
