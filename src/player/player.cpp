#include "player.h"

#include "document/conversions.h"
#include "document/layout.h"
#include "document/show_session.h"
#include "platform/picture_loader.h"
#include "platform/platform.h"
#include "player_button.h"
#include "render/decode_ahead.h"
#include "render/picture_source.h"
#include "render/shown_picture.h"
#include "render/timeline.h"
#include "screen_choice.h"
#include "screensaver_inhibitor.h"
#include "timer_interval.h"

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
      m_animator(new TransitionAnimator(this)),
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
}

PlayerWindow::~PlayerWindow() = default;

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
    setTabOrder(Command1, Command3);
    setTabOrder(Command3, Check1);
    setTabOrder(Check1, Command2);

    Timer1 = new QTimer(this);
    Timer1->setInterval(0);
    connect(Timer1, &QTimer::timeout, this, &PlayerWindow::Timer1_Timer);
}

bool PlayerWindow::Form_Load()
{
    m_loading = true;
    SlideNumber = m_session.pageValue();
    ShowSlide();
    m_loading = false;
    if (m_ended)
        return false;
    Check1->setFocus();
    return true;
}

std::optional<qint64> PlayerWindow::slideSlot() const
{
    const auto slot = rounded<qint64>(SlideNumber);
    const Document& document = m_session.document();
    if (!slot || !document.Dias(*slot) || !document.DiaTexts(*slot))
        return std::nullopt;
    return slot;
}

// The ten steps in their order; a step whose value fails is skipped.
void PlayerWindow::ShowSlide()
{
    Document& document = m_session.document();
    const auto slot = slideSlot();
    // A step during a transition shows its end at once and goes on from it.
    m_animator->finish();
    // A page without a slot ends the show like an empty slot.
    const DiaRecord* dia = slot ? document.Dias(*slot) : nullptr;
    const DiaTextRecord* caption = slot ? document.DiaTexts(*slot) : nullptr;
    if (!dia || !caption || !dia->isOccupied()) {
        endShow();
        return;
    }

    // The word belongs to the slide being entered. The first slide of the
    // show has nothing to come from and stands at once.
    const TransitionPlan plan = transitionFor(dia->Effect, dia->Duration);

    const auto width = widgetExtent(dia->Width);
    const auto height = widgetExtent(dia->Height);
    loadPicture(*dia, width && height ? QSize(*width, *height) : QSize());

    // The picture area's size, the caption's colour, text and font, the
    // background, the area's place and the caption beside it.
    m_look = composeSlideLook(m_look, *dia, *caption, this);

    // A slide without a display time keeps the interval of the one before.
    if (Check1->isChecked()) {
        if (const std::optional<int> interval = displayTimeMs(dia->Duration))
            setTimerInterval(*interval);
    }

    drawBuffer();
    m_stage.step(m_look, m_shown);
    m_pages.clear();
    const bool entering = !plan.isCut() && m_shownOnce;
    m_shownOnce = true;
    if (entering) {
        m_transitionKind = plan.kind;
        m_transitionMs = plan.durationMs;
        m_animator->start(plan.durationMs);
    } else {
        m_transitionKind = TransitionKind::Cut;
        m_transitionMs = 0;
    }
    update();

    // Once this slide is painted, the slides the user steps to next are
    // decoded on the workers.
    if (m_pictures) {
        QMetaObject::invokeMethod(
            this, [this, shown = *slot] { requestSlidesAround(shown); }, Qt::QueuedConnection);
    }
}

void PlayerWindow::requestSlidesAround(qint64 slot)
{
    if (m_ended || !m_pictures)
        return;
    const Document& document = m_session.document();
    const qreal ratio = devicePixelRatioF();
    // Timed play always goes on to the next slide; by hand the user may as
    // well step back, so the one before follows close behind.
    const int nextPriority = Check1->isChecked() ? 3 : 2;
    for (const auto& [neighbour, priority] :
         {std::pair<qint64, int>{slot + 1, nextPriority}, {slot - 1, 1}}) {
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

// Decoded at the size it is shown. When neither the stored path nor the show
// folder gives a picture, the buffer keeps the one it has.
void PlayerWindow::loadPicture(const DiaRecord& dia, QSize shownSize)
{
    if (loadIntoBuffer(dia.PicturePath, shownSize))
        return;
    // Without a show folder the bare name is sought in the working folder.
    QString showFolder = m_session.showFolder();
    if (showFolder.isEmpty())
        showFolder = QStringLiteral(".");
    loadIntoBuffer(PictureSource::besideShow(dia, showFolder), shownSize);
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
    setTimerInterval(0);
    // While opening, Form_Load's result closes the window.
    if (!m_loading)
        close();
}

void PlayerWindow::setTimerInterval(int milliseconds)
{
    Timer1->setInterval(milliseconds);
    if (milliseconds > 0)
        Timer1->start();
    else
        Timer1->stop();
}

void PlayerWindow::restartCountdown()
{
    if (!m_ended && Timer1->isActive())
        Timer1->start();
}

void PlayerWindow::Timer1_Timer()
{
    SlideNumber += 1;
    ShowSlide();
}

void PlayerWindow::Command2_Click()
{
    SlideNumber += 1;
    ShowSlide();
    restartCountdown();
}

// On slide 1 the first slide is shown again.
void PlayerWindow::Command1_Click()
{
    if (SlideNumber > 1)
        SlideNumber -= 1;
    ShowSlide();
    restartCountdown();
}

void PlayerWindow::Command3_Click()
{
    close();
}

void PlayerWindow::Check1_Click()
{
    if (!Check1->isChecked()) {
        setTimerInterval(0);
        return;
    }
    const auto slot = slideSlot();
    if (!slot)
        return;
    if (const auto interval = timerIntervalFor(m_session.document().Dias(*slot)->Duration))
        setTimerInterval(*interval);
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
    if (m_black) {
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
    setTimerInterval(0);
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

void PlayerWindow::goTo(double slideNumber)
{
    SlideNumber = slideNumber;
    ShowSlide();
    restartCountdown();
}

void PlayerWindow::act(PlayerAction action)
{
    switch (action) {
    case PlayerAction::None:
        break;
    case PlayerAction::Next:
        Command2_Click();
        break;
    case PlayerAction::Previous:
        Command1_Click();
        break;
    case PlayerAction::First:
        goTo(1);
        break;
    case PlayerAction::Last:
        if (const int last = m_session.document().occupiedCount(); last > 0)
            goTo(last);
        break;
    case PlayerAction::Black:
        m_black = true;
        update();
        break;
    case PlayerAction::Unblack:
        m_black = false;
        update();
        break;
    case PlayerAction::ToggleMode:
        Check1->toggle();
        break;
    case PlayerAction::End:
        close();
        break;
    }
}

// Keys reach the window only when no control has the focus. Esc closes the
// player only from its controls, as it always has.
void PlayerWindow::keyPressEvent(QKeyEvent* event)
{
    const PlayerAction action = actionForKey(event->key(), m_black);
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
    m_black = false;
    act(action);
}

// The controls hold the focus: the player's keys are taken before a button
// would take Space or Return for itself.
bool PlayerWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const PlayerAction action = actionForKey(static_cast<QKeyEvent*>(event)->key(), m_black);
        if (action != PlayerAction::None) {
            act(action);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
