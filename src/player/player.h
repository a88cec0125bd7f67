#pragma once

#include "player_keys.h"
#include "render/frame_painter.h"
#include "render/slide_look.h"
#include "render/transition.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPointer>
#include <QTransform>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class DecodeAhead;
class LatestPicture;
class PlaybackController;
class Platform;
class ShowSession;
struct DiaRecord;
struct DiaTextRecord;
class QPushButton;
class QScreen;
class QTimer;
class ScreenSaverInhibitor;

// The full-screen show player: a view of a PlaybackController, which holds
// where the show stands; the buttons, keys, the wheel and clicks are
// commands to it. It starts on the session's page and closes itself when
// the show ends. The window itself paints the composed slide; its four
// buttons lie above it. Entering a slide plays the transition its effect
// word names. A step onto a slide whose picture is not decoded yet keeps
// the slide before on view until it is, and further steps replace it
// meanwhile. On a screen of another size than the page, the page is scaled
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
    bool load() { return Form_Load(); }

    // The pictures shared with the other windows: each slide comes from
    // there, and the slides next to it are decoded ahead. Without it every
    // picture is decoded on the spot.
    void setPictures(DecodeAhead* pictures);

    // Where the show stands; commands to it step the show.
    PlaybackController& controller() { return *m_controller; }
    // The slide the show stands at, changed by one per step.
    double slideNumber() const;
    // The slide that is composed and painted; it lags behind slideNumber()
    // while the picture of the slide stepped to is being decoded.
    double shownSlideNumber() const { return m_shownSlide; }
    // Whether the slide on view is the one the show stands at (or the show
    // has ended): no picture is being waited for.
    bool isShowingPosition() const;
    // Shows a slide at once, its picture decoded on the spot if need be (for
    // pictures of what the player paints).
    void showSlideNow(double slideNumber);

    // The buffer Image2: the picture of the last load that succeeded,
    // decoded at the size it was shown at.
    const QImage& buffer() const { return Image2; }

    // The slide as it is painted: the picture area Image1, the caption and
    // the background, and the picture at the area's size.
    const SlideLook& look() const { return m_look; }
    // The slide on view (1) and the one left (0), as the window paints them.
    const FrameSource& stage() const { return m_stage; }
    const QImage& shownPicture() const { return m_shown; }
    // The pictures of a slide of several pictures, in the order of look().cells.
    const QList<QImage>& shownCellPictures() const { return m_shownCells; }

    // Milliseconds since the slide on view came on view, by the clock the
    // caption's entrance is timed by; infinite once the entrance is over.
    double slideMs() const;
    // The caption as it is painted now.
    CaptionState captionState() const { return captionStateOf(m_look, slideMs()); }
    // The clock in milliseconds the entrance is timed by (tests set their own).
    void setClock(std::function<qint64()> nowMs) { m_nowMs = std::move(nowMs); }

    // The transition into the slide on view while it plays.
    bool isInTransition() const { return m_animator->isRunning(); }
    TransitionKind transitionKind() const { return m_transitionKind; }
    // How long the transition into the slide on view lasts; 0 for a cut.
    int transitionMs() const { return m_transitionMs; }
    const TransitionAnimator& transitionAnimator() const { return *m_animator; }
    // Frames painted since the window opened, for measuring transitions.
    int paintedFrames() const { return m_paintedFrames; }
    // How the picture on view moves, and how far it has come (0 … 1).
    const SlideMotion& motion() const { return m_motion; }
    double motionShare() const;
    // Whether the window repaints by itself because a picture moves.
    bool isMoving() const;

    // B or "." blacks the screen; any key brings the slide back.
    bool isBlack() const;

    // Page coordinates to window coordinates: identity unless the show's
    // screen has another size than the page.
    QTransform pageToWindow() const { return m_pageToWindow; }

    // What a key, the wheel or a remote asks for.
    void act(PlayerAction action);

signals:
    // The player has closed (its music fades out).
    void showClosed();
    // A slide was composed and is about to be painted.
    void slideShown(double slideNumber);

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
    bool Form_Load();
    void Timer1_Timer();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Check1_Click();
    void Form_MouseUp(Qt::MouseButton button);
    void Image1_MouseUp(Qt::MouseButton button);

    QPushButton* Command1 = nullptr; // "<<"
    QPushButton* Command3 = nullptr; // "X"
    QPushButton* Check1 = nullptr;   // "M" / "A", checkable
    QPushButton* Command2 = nullptr; // ">>"
    QTimer* Timer1 = nullptr;        // the controller's automatic advance
    QImage Image2;

    void buildControls();
    void endShow();
    void showBlack(bool black);
    // Shows the slide the controller stands at: its picture first (on the
    // spot when `now`, else through m_latest), then the rest of the slide.
    void showSlide(bool now);
    // The picture of slot at the shown size, from PicturePath or else from
    // the show folder; the slide is composed when it is there.
    void loadPicture(qint64 slot, QSize shownSize, bool now, bool inShowFolder);
    bool loadIntoBuffer(const QString& path, QSize shownSize);
    // The rest of the display step, once the buffer holds the picture.
    void composeSlide(qint64 slot);
    // The next slide and the one before at their shown sizes, and the first
    // and last slide of the show for Home and End.
    void requestSlidesAround(qint64 slot);
    void drawBuffer();
    // The motion slot plays, its frames chosen if need be, and the picture
    // file they were chosen from.
    SlideMotion motionOf(qint64 slot) const;
    // Repaints while a picture moves, and stops when none does.
    void updateMotionTimer();
    // The pictures of a slide of several pictures, decoded for their cells
    // (from the cache when they were decoded ahead).
    QList<QImage> loadCellPictures(const DiaRecord& dia);
    QString pictureFileOf(const PictureLayer& picture) const;
    bool onCaption(QPoint point) const;
    QPoint pagePoint(QPointF windowPoint) const;

    ShowSession& m_session;
    Platform& m_platform;
    PlaybackController* m_controller = nullptr;
    DecodeAhead* m_pictures = nullptr;
    LatestPicture* m_latest = nullptr;
    double m_shownSlide = 0;
    std::unique_ptr<ScreenSaverInhibitor> m_inhibitor;
    SlideLook m_look;
    QImage m_shown;
    QList<QImage> m_shownCells;
    std::function<qint64()> m_nowMs;
    qint64 m_slideShownAtMs = 0;
    // Repaints while a caption enters.
    QTimer* m_entranceTimer = nullptr;
    bool m_loading = false;
    // The slide stepped to is shown before the step returns.
    bool m_decodeOnTheSpot = false;
    bool m_ended = false;
    bool m_shownOnce = false;
    QPointer<QWidget> m_focusBeforeBlack;
    QTransform m_pageToWindow;
    TransitionAnimator* m_animator = nullptr;
    TransitionKind m_transitionKind = TransitionKind::Cut;
    int m_transitionMs = 0;
    // The slide left and the slide on view, as the frame painter paints them.
    SteppedSlides m_stage;
    FramePages m_pages;
    WheelSteps m_wheel;
    int m_paintedFrames = 0;
    // The moving pictures of the slide left and the slide on view, each
    // timed from when its slide came on view, over the time it is on view.
    struct MotionClock
    {
        QElapsedTimer since;
        qint64 lengthMs = 0;
        double share() const;
    };
    SlideMotion m_motion;
    MotionClock m_motionClocks[2];
    QTimer* m_motionTimer = nullptr;
};
