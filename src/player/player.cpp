#include "player.h"

#include "document/conversions.h"
#include "document/layout.h"
#include "document/show_session.h"
#include "platform/announcement.h"
#include "platform/held_keys.h"
#include "platform/picture_loader.h"
#include "platform/platform.h"
#include "playback_controller.h"
#include "player_button.h"
#include "render/decode_ahead.h"
#include "render/latest_picture.h"
#include "render/photo_facts.h"
#include "render/picture_source.h"
#include "render/shown_picture.h"
#include "render/timeline.h"
#include "screen_choice.h"
#include "screensaver_inhibitor.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWheelEvent>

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
    connect(m_animator, &TransitionAnimator::finished, this, [this] {
        m_pages.clear();
        update();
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
    Command3 = close;
    Check1 = mode;
    Command2 = forward;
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
    const auto width = widgetExtent(dia->Width);
    const auto height = widgetExtent(dia->Height);
    loadPicture(*slot, width && height ? QSize(*width, *height) : QSize(), now, false);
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
    m_stage.step(m_look, m_shown);
    m_pages.clear();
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
        m_pictures->request(dia->PicturePath, decodeSizeFor(QSize(*width, *height), ratio),
                            priority);
    }
}

// Stretched to the area without keeping proportions; the buffer is already
// at this size unless its picture came from an earlier slide or the area is
// too large for a copy at its size (the area then stretches it as it paints).
void PlayerWindow::drawBuffer()
{
    if (Image2.isNull())
        return;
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
    TimelinePosition position = TimelinePosition::still(1);
    if (m_animator->isRunning()) {
        position.fromSlide = 0;
        position.transition = m_transitionKind;
        position.transitionProgress = m_animator->progress();
    }
    paintFrame(painter, m_stage, position, QRectF(QPointF(0, 0), QSizeF(m_look.screen)), &m_pages);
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
