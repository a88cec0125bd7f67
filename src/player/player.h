#pragma once

#include "player_keys.h"
#include "render/frame_painter.h"
#include "render/slide_look.h"
#include "render/transition.h"

#include <QImage>
#include <QTransform>
#include <QWidget>

#include <memory>
#include <optional>

class DecodeAhead;
class Platform;
class ShowSession;
struct DiaRecord;
struct DiaTextRecord;
class QPushButton;
class QScreen;
class QTimer;
class ScreenSaverInhibitor;

// The full-screen show player. It starts on the session's page, steps by
// button, mouse or timer, reads the document afresh at every step and closes
// itself when it steps onto a slot without a slide. The window itself paints
// the composed slide; its four buttons lie above it. Entering a slide plays
// the transition its effect word names; keys, the wheel and remotes step
// too. On a screen of another size than the page, the page is scaled
// uniformly and centred.
class PlayerWindow : public QWidget
{
    Q_OBJECT

public:
    // screen is where the show plays full screen; nullptr is the primary one.
    PlayerWindow(ShowSession& session, Platform& platform, QScreen* screen = nullptr,
                 QWidget* parent = nullptr);
    ~PlayerWindow() override;

    // Runs when the window is opened while not open; false closes it again
    // (no slide on the page).
    bool Form_Load();

    // The pictures shared with the other windows: each slide comes from
    // there, and the slides next to it are decoded ahead. Without it every
    // picture is decoded on the spot.
    void setPictures(DecodeAhead* pictures) { m_pictures = pictures; }

    // --- Controls ------------------------------------------------------------

    QPushButton* Command1 = nullptr; // "<<"
    QPushButton* Command3 = nullptr; // "X"
    QPushButton* Check1 = nullptr;   // "M" / "A", checkable
    QPushButton* Command2 = nullptr; // ">>"
    QTimer* Timer1 = nullptr;        // automatic advance; stopped while its interval is 0

    // The buffer: the picture of the last load that succeeded, decoded at the
    // size it was shown at.
    QImage Image2;

    // The slide on view as the page box gave it, changed by one per step.
    double SlideNumber = 0;

    // The slide as it is painted: the picture area Image1, the caption and
    // the background, and the picture at the area's size.
    const SlideLook& look() const { return m_look; }
    const QImage& shownPicture() const { return m_shown; }

    // The transition into the slide on view while it plays.
    bool isInTransition() const { return m_animator->isRunning(); }
    TransitionKind transitionKind() const { return m_transitionKind; }
    // How long the transition into the slide on view lasts; 0 for a cut.
    int transitionMs() const { return m_transitionMs; }
    const TransitionAnimator& transitionAnimator() const { return *m_animator; }
    // Frames painted since the window opened, for measuring transitions.
    int paintedFrames() const { return m_paintedFrames; }

    // B or "." blacks the screen; any key brings the slide back.
    bool isBlack() const { return m_black; }

    // Page coordinates to window coordinates: identity unless the show's
    // screen has another size than the page.
    QTransform pageToWindow() const { return m_pageToWindow; }

    // --- Handlers ------------------------------------------------------------

    void Timer1_Timer();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Check1_Click();
    void Form_MouseUp(Qt::MouseButton button);
    void Image1_MouseUp(Qt::MouseButton button);

    // Displays slide SlideNumber, or closes the player when it has no slide.
    void ShowSlide();

    // What a key, the wheel or a remote asks for.
    void act(PlayerAction action);

signals:
    // The player has closed (its music fades out).
    void showClosed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    // The slot of SlideNumber when both its records exist.
    std::optional<qint64> slideSlot() const;
    void endShow();
    // 0 stops the timer; any other value (re)starts it with that interval.
    void setTimerInterval(int milliseconds);
    // A step by hand: in automatic mode the new slide gets its full time.
    void restartCountdown();
    // The steps of ShowSlide() that take more than a line.
    void loadPicture(const DiaRecord& dia, QSize shownSize);
    bool loadIntoBuffer(const QString& path, QSize shownSize);
    // The next slide and the one before, at their shown sizes.
    void requestSlidesAround(qint64 slot);
    void drawBuffer();
    bool onCaption(QPoint point) const;
    void goTo(double slideNumber);
    QPoint pagePoint(QPointF windowPoint) const;

    ShowSession& m_session;
    Platform& m_platform;
    DecodeAhead* m_pictures = nullptr;
    std::unique_ptr<ScreenSaverInhibitor> m_inhibitor;
    SlideLook m_look;
    QImage m_shown;
    bool m_loading = false;
    bool m_ended = false;
    bool m_shownOnce = false;
    bool m_black = false;
    QTransform m_pageToWindow;
    TransitionAnimator* m_animator = nullptr;
    TransitionKind m_transitionKind = TransitionKind::Cut;
    int m_transitionMs = 0;
    // The slide left and the slide on view, as the frame painter paints them.
    SteppedSlides m_stage;
    FramePages m_pages;
    WheelSteps m_wheel;
    int m_paintedFrames = 0;
};
