#include "player.h"

#include "document/conversions.h"
#include "document/layout.h"
#include "document/show_session.h"
#include "document/slide_layout.h"
#include "document/slide_motion.h"
#include "platform/announcement.h"
#include "platform/held_keys.h"
#include "platform/picture_loader.h"
#include "platform/platform.h"
#include "playback_controller.h"
#include "player_button.h"
#include "render/automatic_motion.h"
#include "render/decode_ahead.h"
#include "render/latest_picture.h"
#include "render/layout_pictures.h"
#include "render/photo_facts.h"
#include "render/picture_source.h"
#include "render/shown_picture.h"
#include "render/timeline.h"
#include "screen_choice.h"
#include "screensaver_inhibitor.h"

#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>
#include <utility>

PlayerWindow::PlayerWindow(ShowSession& session, Platform& platform, QScreen* screen,
                           QWidget* parent)
    : QWidget(parent), m_session(session), m_platform(platform),
      m_controller(new PlaybackController(session, this)), m_animator(new TransitionAnimator(this)),
      m_stage(m_platform.screenSizePixels(), logicalDpiY())
{
    // The window's long-standing name, which tests and scripts look for.
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Form3"));
    setWindowFlag(Qt::FramelessWindowHint);
    // Every pixel is painted by the composed slide.
    setAttribute(Qt::WA_OpaquePaintEvent);

    // The page is laid out for the primary screen. There the player covers
    // exactly that size, so a slide stands where the editor put it; another
    // screen is covered whole and the page scaled to fit it.
    const QSize page = m_platform.screenSizePixels();
    QScreen* primary = QGuiApplication::primaryScreen();
    QRect geometry(QPoint(0, 0), page);
    if (screen && screen != primary) {
        geometry = screen->geometry();
        setScreen(screen);
    } else if (primary) {
        geometry.moveTopLeft(primary->geometry().topLeft());
    }
    setGeometry(geometry);
    setWindowState(Qt::WindowFullScreen);
    m_pageToWindow = pageTransform(QSizeF(page), QSizeF(geometry.size()));

    connect(m_animator, &TransitionAnimator::progressChanged, this, [this] { update(); });
    m_nowMs = [clock = std::make_shared<QElapsedTimer>()] {
        if (!clock->isValid())
            clock->start();
        return clock->elapsed();
    };
    m_entranceTimer = new QTimer(this);
    m_entranceTimer->setInterval(16);
    connect(m_entranceTimer, &QTimer::timeout, this, [this] {
        if (std::isinf(slideMs()))
            m_entranceTimer->stop();
        update();
    });
    connect(m_animator, &TransitionAnimator::finished, this, [this] {
        m_pages.clear();
        update();
        updateMotionTimer();
    });

    // A moving picture is painted afresh at the screen's 60 frames a second.
    m_motionTimer = new QTimer(this);
    m_motionTimer->setTimerType(Qt::PreciseTimer);
    m_motionTimer->setInterval(1000 / 60);
    connect(m_motionTimer, &QTimer::timeout, this, [this] {
        // A black screen stays black; the motion's clock goes on meanwhile.
        if (!isBlack())
            update();
        updateMotionTimer();
    });

    // Before the first slide: a black screen, the picture area's design
    // place and the caption's start font, hidden.
    m_look = startingSlideLook(page);

    buildControls();
    // A held key steps as fast as slides are painted, and stops with it.
    new HeldKeys(this);

    connect(m_controller, &PlaybackController::positionChanged, this,
            [this] { showSlide(m_decodeOnTheSpot); });
    connect(m_controller, &PlaybackController::blackChanged, this, &PlayerWindow::showBlack);
    connect(m_controller, &PlaybackController::modeChanged, Check1, &QPushButton::setChecked);
    connect(m_controller, &PlaybackController::ended, this, &PlayerWindow::endShow);
}

PlayerWindow::~PlayerWindow() = default;

void PlayerWindow::setPictures(DecodeAhead* pictures)
{
    m_pictures = pictures;
    delete m_latest;
    m_latest = pictures ? new LatestPicture(*pictures, this) : nullptr;
}

double PlayerWindow::slideNumber() const
{
    return m_controller->slideNumber();
}

bool PlayerWindow::isShowingPosition() const
{
    if (m_ended)
        return true;
    return !(m_latest && m_latest->isWaiting()) && m_shownSlide == slideNumber();
}

bool PlayerWindow::isBlack() const
{
    return m_controller->isBlack();
}

void PlayerWindow::buildControls()
{
    // The buttons stay in front of a picture that covers the corner.
    auto* back = new PlayerButton(QStringLiteral("<<"), this);
    auto* close = new PlayerButton(QStringLiteral("X"), this);
    auto* mode = new PlayerButton(QStringLiteral("M"), this, QStringLiteral("A"));
    auto* forward = new PlayerButton(QStringLiteral(">>"), this);
    Command1 = back;
    Command1->setObjectName(QStringLiteral("Command1"));
    Command3 = close;
    Command3->setObjectName(QStringLiteral("Command3"));
    Check1 = mode;
    Check1->setObjectName(QStringLiteral("Check1"));
    Command2 = forward;
    Command2->setObjectName(QStringLiteral("Command2"));
    Command1->move(8, 8);
    Command3->move(48, 8);
    Check1->move(88, 8);
    Command2->move(128, 8);
    connect(Command1, &QPushButton::clicked, this, &PlayerWindow::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &PlayerWindow::Command3_Click);
    connect(Check1, &QPushButton::toggled, this, &PlayerWindow::Check1_Click);
    connect(Command2, &QPushButton::clicked, this, &PlayerWindow::Command2_Click);
    for (QWidget* control : {Command1, Command2, Command3, Check1})
        control->installEventFilter(this);
    setAccessibleName(tr("Dia-Show läuft"));
    Command1->setAccessibleName(tr("Zurück"));
    Command3->setAccessibleName(tr("Vorführung beenden"));
    Check1->setAccessibleName(tr("Automatisch weiter"));
    Command2->setAccessibleName(tr("Weiter"));
    setTabOrder(Command1, Command3);
    setTabOrder(Command3, Check1);
    setTabOrder(Check1, Command2);

    Timer1 = m_controller->timer();
    Timer1->setObjectName(QStringLiteral("Timer1"));
}

bool PlayerWindow::Form_Load()
{
    // The first slide stands at once, before the window shows.
    m_loading = true;
    m_decodeOnTheSpot = true;
    const bool started = m_controller->start(m_session.pageValue());
    m_decodeOnTheSpot = false;
    m_loading = false;
    if (!started)
        return false;
    Check1->setFocus();
    return true;
}

void PlayerWindow::showSlideNow(double slideNumber)
{
    m_decodeOnTheSpot = true;
    m_controller->jumpTo(slideNumber);
    m_decodeOnTheSpot = false;
}

// The ten steps in their order; a step whose value fails is skipped. The
// end test and the timer are the controller's.
void PlayerWindow::showSlide(bool now)
{
    // A step during a transition shows its end at once and goes on from it.
    m_animator->finish();
    const auto slot = m_controller->slot();
    const DiaRecord* dia = slot ? m_session.document().Dias(*slot) : nullptr;
    if (!dia || !dia->isOccupied())
        return;
    m_motion = motionOf(*slot);
    // A slide of several pictures decodes each for its cell (ahead, as a
    // rule), none for the whole area.
    if (layoutOf(*dia).kind != LayoutKind::Single) {
        if (m_latest)
            m_latest->forget();
        composeSlide(*slot);
        return;
    }
    const auto width = widgetExtent(dia->Width);
    const auto height = widgetExtent(dia->Height);
    QSize shown = width && height ? QSize(*width, *height) : QSize();
    // A moving picture as large as its smallest frame needs.
    const QSizeF zoom = motionDecodeScale(m_motion);
    if (shown.isValid() && m_motion.moves())
        shown = QSize(int(std::ceil(shown.width() * zoom.width())),
                      int(std::ceil(shown.height() * zoom.height())));
    loadPicture(*slot, shown, now, false);
}

SlideMotion PlayerWindow::motionOf(qint64 slot) const
{
    const DiaRecord* dia = m_session.document().Dias(slot);
    if (!dia)
        return {};
    const SlideMotion own = ::motionOf(*dia);
    if (!needsAutomaticFrames(own))
        return own;
    const auto width = widgetExtent(dia->Width);
    const auto height = widgetExtent(dia->Height);
    const QSizeF place = width && height ? QSizeF(*width, *height) : QSizeF();
    QString file = dia->PicturePath;
    if (!QFileInfo(file).isFile()) {
        const QString showFolder = m_session.showFolder();
        file = PictureSource::besideShow(*dia,
                                         showFolder.isEmpty() ? QStringLiteral(".") : showFolder);
    }
    return playedMotion(own, file, place, int(slot - 1));
}

// Decoded at the size it is shown. When neither the stored path nor the show
// folder gives a picture, the buffer keeps the one it has.
void PlayerWindow::loadPicture(qint64 slot, QSize shownSize, bool now, bool inShowFolder)
{
    const DiaRecord* dia = m_session.document().Dias(slot);
    if (!dia)
        return;
    QString path = dia->PicturePath;
    if (inShowFolder) {
        // Without a show folder the bare name is sought in the working folder.
        QString showFolder = m_session.showFolder();
        if (showFolder.isEmpty())
            showFolder = QStringLiteral(".");
        path = PictureSource::besideShow(*dia, showFolder);
    }
    if (now || !m_latest) {
        // A slide shown at once replaces whatever a step still waits for.
        if (m_latest)
            m_latest->forget();
        if (loadIntoBuffer(path, shownSize) || inShowFolder)
            composeSlide(slot);
        else
            loadPicture(slot, shownSize, now, true);
        return;
    }
    const qreal ratio = devicePixelRatioF();
    m_latest->want(
        path, decodeSizeFor(shownSize, ratio),
        [this, slot, shownSize, inShowFolder, ratio](const std::optional<LoadedPicture>& picture) {
            if (picture && !picture->image.isNull()) {
                Image2 = withDevicePixelRatio(picture->image, ratio);
                composeSlide(slot);
            } else if (inShowFolder) {
                composeSlide(slot);
            } else {
                loadPicture(slot, shownSize, false, true);
            }
        });
}

void PlayerWindow::composeSlide(qint64 slot)
{
    const Document& document = m_session.document();
    const DiaRecord* dia = document.Dias(slot);
    const DiaTextRecord* caption = document.DiaTexts(slot);
    if (!dia || !caption)
        return;

    // The word belongs to the slide being entered. The first slide of the
    // show has nothing to come from and stands at once.
    const TransitionPlan plan = transitionFor(dia->Effect, dia->Duration);

    // The picture area's size, the caption's colour, text and font, the
    // background, the area's place and the caption beside it.
    DiaTextRecord shownCaption = *caption;
    shownCaption.Text = shownCaptionText(caption->Text, *dia, m_session.showFolder());
    m_look = composeSlideLook(m_look, *dia, shownCaption, this);

    drawBuffer();
    m_shownCells = loadCellPictures(*dia);
    m_stage.step(m_look, m_shown, m_motion, m_shownCells);
    m_pages.clear();
    // The slide on view becomes the one left, its picture moving on; the
    // new one moves over its own time and the transition out of it.
    m_motionClocks[0] = m_motionClocks[1];
    m_motionClocks[1].since.start();
    std::vector<TimelineSlide> timed{{dia->Duration, dia->Effect}};
    if (const DiaRecord* next = document.Dias(slot + 1); next && next->isOccupied())
        timed.push_back({next->Duration, next->Effect});
    m_motionClocks[1].lengthMs = Timeline(timed).motionMs(0);
    m_slideShownAtMs = m_nowMs();
    if (!captionState().settled(m_look.captionText.size()))
        m_entranceTimer->start();
    const bool entering = !plan.isCut() && m_shownOnce;
    m_shownOnce = true;
    m_shownSlide = slideNumber();
    if (entering) {
        m_transitionKind = plan.kind;
        m_transitionMs = plan.durationMs;
        m_animator->start(plan.durationMs);
    } else {
        m_transitionKind = TransitionKind::Cut;
        m_transitionMs = 0;
    }
    update();
    updateMotionTimer();
    announce(this, slideDescription(int(slot), document.occupiedCount(), dia->PicturePath,
                                    shownCaption.Text));
    emit slideShown(m_shownSlide);

    // Once this slide is painted, the slides the user steps to next are
    // decoded on the workers.
    if (m_pictures) {
        QMetaObject::invokeMethod(
            this, [this, slot] { requestSlidesAround(slot); }, Qt::QueuedConnection);
    }
}

namespace {
std::function<std::optional<QSize>(const QString&)> naturalSizeOf(Platform& platform)
{
    return [&platform](const QString& path) { return platform.pictureSize(path); };
}
} // namespace

double PlayerWindow::slideMs() const
{
    const double ms = double(m_nowMs() - m_slideShownAtMs);
    return m_look.captionEntrance == CaptionEntrance::None || ms >= captionEntranceMs
               ? std::numeric_limits<double>::infinity()
               : ms;
}

QString PlayerWindow::pictureFileOf(const PictureLayer& picture) const
{
    if (QFileInfo(picture.path).isFile())
        return picture.path;
    const DiaRecord named = recordNaming(picture);
    QString showFolder = m_session.showFolder();
    if (showFolder.isEmpty())
        showFolder = QStringLiteral(".");
    return PictureSource::besideShow(named, showFolder);
}

QList<QImage> PlayerWindow::loadCellPictures(const DiaRecord& dia)
{
    QList<QImage> pictures;
    const auto fileOf = [this](const PictureLayer& picture) { return pictureFileOf(picture); };
    for (const CellDecode& decode : cellDecodes(dia, m_look.pictureRect, devicePixelRatioF(),
                                                fileOf, naturalSizeOf(m_platform))) {
        std::optional<LoadedPicture> loaded;
        if (!decode.file.isEmpty() && decode.size.isValid())
            loaded = ::shownPicture(m_pictures, pictureDecoderOf(m_platform), decode.file,
                                    decode.size, 1.0);
        pictures.append(loaded ? loaded->image : QImage());
    }
    return pictures;
}

void PlayerWindow::requestSlidesAround(qint64 slot)
{
    if (m_ended || !m_pictures)
        return;
    const Document& document = m_session.document();
    const qreal ratio = devicePixelRatioF();
    // Timed play always goes on to the next slide; by hand the user may as
    // well step back, so the one before follows close behind. The show's
    // first and last slide come after them and stay in the cache while the
    // show plays, so Home and End cost a paint.
    const int nextPriority = m_controller->isAutomatic() ? 3 : 2;
    const qint64 last = document.occupiedCount();
    for (const auto& [neighbour, priority] :
         {std::pair<qint64, int>{slot + 1, nextPriority}, {slot - 1, 1}, {1, 0}, {last, 0}}) {
        const DiaRecord* dia = neighbour >= 1 ? document.Dias(neighbour) : nullptr;
        if (!dia || !dia->isOccupied())
            continue;
        const auto width = widgetExtent(dia->Width);
        const auto height = widgetExtent(dia->Height);
        if (!width || !height)
            continue;
        const QList<CellDecode> cells = cellDecodes(
            *dia, pictureAreaOf(*dia).value_or(QRect()), ratio,
            [this](const PictureLayer& picture) { return pictureFileOf(picture); },
            naturalSizeOf(m_platform));
        for (const CellDecode& cell : cells)
            if (!cell.file.isEmpty() && cell.size.isValid())
                m_pictures->request(cell.file, cell.size, priority);
        if (!cells.isEmpty())
            continue;
        // Automatic frames are chosen on a worker meanwhile; the picture
        // is decoded once they say how large.
        const SlideMotion own = ::motionOf(*dia);
        if (needsAutomaticFrames(own)) {
            prepareMotion(own, dia->PicturePath, QSizeF(*width, *height), int(neighbour - 1),
                          m_pictures->parallelPool());
            continue;
        }
        const QSizeF zoom = motionDecodeScale(own);
        const QSize shown(int(std::ceil(*width * zoom.width())),
                          int(std::ceil(*height * zoom.height())));
        m_pictures->request(dia->PicturePath, decodeSizeFor(shown, ratio), priority);
    }
}

// Stretched to the area without keeping proportions; the buffer is already
// at this size unless its picture came from an earlier slide or the area is
// too large for a copy at its size (the area then stretches it as it paints).
void PlayerWindow::drawBuffer()
{
    if (Image2.isNull())
        return;
    // A moving picture is shown through its frames, each of another size.
    if (m_motion.moves()) {
        m_shown = Image2;
        return;
    }
    // A copy at the area's size only while one is small enough; a larger
    // area stretches the buffer as it paints. Sizes in device pixels, so the
    // copy stays as sharp as the buffer.
    const qreal ratio = Image2.devicePixelRatio();
    m_shown = withDevicePixelRatio(
        PictureLoader::stretchedCopy(Image2, decodeSizeFor(m_look.pictureRect.size(), ratio)),
        ratio);
}

bool PlayerWindow::loadIntoBuffer(const QString& path, QSize shownSize)
{
    std::optional<LoadedPicture> loaded = ::shownPicture(m_pictures, pictureDecoderOf(m_platform),
                                                         path, shownSize, devicePixelRatioF());
    if (!loaded || loaded->image.isNull())
        return false;
    Image2 = std::move(loaded->image);
    return true;
}

void PlayerWindow::endShow()
{
    m_ended = true;
    if (m_latest)
        m_latest->forget();
    // While opening, Form_Load's result closes the window.
    if (!m_loading)
        close();
}

// Black is black: the buttons go too, and come back with the slide, the
// focus where it was.
void PlayerWindow::showBlack(bool black)
{
    if (black)
        m_focusBeforeBlack = focusWidget();
    for (QWidget* control : {Command1, Command3, Check1, Command2})
        control->setVisible(!black);
    if (!black && m_focusBeforeBlack)
        m_focusBeforeBlack->setFocus();
    update();
}

void PlayerWindow::Timer1_Timer()
{
    m_controller->tick();
}

void PlayerWindow::Command2_Click()
{
    m_controller->next();
}

// On slide 1 the first slide is shown again.
void PlayerWindow::Command1_Click()
{
    m_controller->previous();
}

void PlayerWindow::Command3_Click()
{
    close();
}

void PlayerWindow::Check1_Click()
{
    m_controller->setAutomatic(Check1->isChecked());
}

// Right button forward, any other back.
void PlayerWindow::Form_MouseUp(Qt::MouseButton button)
{
    if (button == Qt::RightButton)
        Command2_Click();
    else
        Command1_Click();
}

void PlayerWindow::Image1_MouseUp(Qt::MouseButton button)
{
    Form_MouseUp(button);
}

void PlayerWindow::paintEvent(QPaintEvent*)
{
    ++m_paintedFrames;
    QPainter painter(this);
    if (isBlack()) {
        painter.fillRect(rect(), Qt::black);
        return;
    }
    // The bands beside a scaled page take the slide's background.
    if (!m_pageToWindow.isIdentity())
        painter.fillRect(rect(), m_look.background);
    painter.setTransform(m_pageToWindow);
    TimelinePosition position = TimelinePosition::still(1, m_motionClocks[1].share());
    position.slideMs = slideMs();
    if (m_animator->isRunning()) {
        position.fromSlide = 0;
        position.fromMotion = m_motionClocks[0].share();
        position.transition = m_transitionKind;
        position.transitionProgress = m_animator->progress();
    }
    paintFrame(painter, m_stage, position, QRectF(QPointF(0, 0), QSizeF(m_look.screen)), &m_pages);
}

double PlayerWindow::MotionClock::share() const
{
    if (!since.isValid() || lengthMs <= 0)
        return 1;
    return std::min(1.0, double(since.elapsed()) / double(lengthMs));
}

double PlayerWindow::motionShare() const
{
    return m_motionClocks[1].share();
}

bool PlayerWindow::isMoving() const
{
    return m_motionTimer->isActive();
}

void PlayerWindow::updateMotionTimer()
{
    const bool moving = !m_ended && ((m_stage.motion(1).moves() && m_motionClocks[1].share() < 1) ||
                                     (m_animator->isRunning() && m_stage.motion(0).moves()));
    if (moving && !m_motionTimer->isActive())
        m_motionTimer->start();
    else if (!moving)
        m_motionTimer->stop();
}

bool PlayerWindow::onCaption(QPoint point) const
{
    return m_look.captionShown && m_look.captionRect.contains(point);
}

void PlayerWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_inhibitor)
        m_inhibitor = std::make_unique<ScreenSaverInhibitor>(tr("Dia-Show läuft"));
}

void PlayerWindow::closeEvent(QCloseEvent* event)
{
    m_ended = true;
    m_controller->end();
    if (m_latest)
        m_latest->forget();
    m_animator->finish();
    m_motionTimer->stop();
    m_entranceTimer->stop();
    m_inhibitor.reset();
    event->accept();
    emit showClosed();
}

// A click on the caption does not step; one on the picture area or the
// background does. The buttons keep their own clicks.
void PlayerWindow::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

QPoint PlayerWindow::pagePoint(QPointF windowPoint) const
{
    return m_pageToWindow.inverted().map(windowPoint).toPoint();
}

void PlayerWindow::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    const QPoint point = pagePoint(event->position());
    if (onCaption(point))
        return;
    if (m_look.pictureRect.contains(point))
        Image1_MouseUp(event->button());
    else
        Form_MouseUp(event->button());
}

void PlayerWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
}

void PlayerWindow::act(PlayerAction action)
{
    // Closing is the window's: its music fades and its owner hears of it.
    if (action == PlayerAction::End)
        close();
    else
        m_controller->perform(action);
}

// Keys reach the window only when no control has the focus. Esc closes the
// player only from its controls, as it always has.
void PlayerWindow::keyPressEvent(QKeyEvent* event)
{
    const PlayerAction action = actionForKey(event->key(), isBlack());
    if (action == PlayerAction::End || action == PlayerAction::None) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    act(action);
}

// A wheel turn also brings a blacked slide back.
void PlayerWindow::wheelEvent(QWheelEvent* event)
{
    event->accept();
    const PlayerAction action = m_wheel.add(event->angleDelta().y());
    if (action == PlayerAction::None)
        return;
    m_controller->setBlack(false);
    act(action);
}

// The controls hold the focus: the player's keys are taken before a button
// would take Space or Return for itself.
bool PlayerWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const PlayerAction action = actionForKey(static_cast<QKeyEvent*>(event)->key(), isBlack());
        if (action != PlayerAction::None) {
            act(action);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
