/*
 * Shows the speaker a second window beside the running show, with the current page, the next one,
 * notes, times and command buttons. Signals of the player, its controller and the session drive
 * it: showCurrent() repaints the page on view, followPosition() renews what depends on the slide,
 * and composeNext() completes the next page, possibly later, once its picture is decoded. Buttons
 * and keys send commands to the controller or the player, and the pages follow when their signals
 * come back. A timer keeps the times moving between signals.
 */
#include "presenter_window.h"

#include "document/show_session.h"
#include "document/slide_notes.h"
#include "platform/platform.h"
#include "playback_controller.h"
#include "player.h"
#include "player_keys.h"
#include "render/decode_ahead.h"
#include "render/latest_picture.h"
#include "render/photo_facts.h"
#include "render/picture_source.h"
#include "render/slide_look.h"
#include "render/timeline.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

qint64 remainingShowMs(const Timeline& timeline, int index, qint64 onSlideMs)
{
    // An index outside the timeline, such as -1, leaves nothing to play.
    if (index < 0 || index >= timeline.count())
        return 0;
    const qint64 length = timeline.lengthMs(index);
    // The clamp makes a slide held beyond its time count as 0 instead of eating into the slides
    // after it. A negative time on the slide, as after a clock set back, counts as just entered.
    const qint64 restOfSlide = length - std::clamp<qint64>(onSlideMs, 0, length);
    // Total minus start minus length is the time after this slide. With starts at 0, 5000 and 8000
    // and a total of 12000, 1000 ms into index 1 leave 2000 + 12000 - 5000 - 3000 = 6000.
    return restOfSlide + timeline.totalMs() - timeline.startMs(index) - length;
}

QString presenterTimeText(qint64 ms)
{
    // Parts of a second are cut off, so 999 ms read "0:00"; updateTimes() makes up for that where
    // it counts down.
    const qint64 seconds = std::max<qint64>(ms, 0) / 1000;
    const qint64 hours = seconds / 3600;
    // Below an hour the minutes stand unpadded; from an hour on they are taken modulo 60 and
    // padded to two digits. 3905 seconds are 65 minutes and 5 seconds, which gives "1:05:05".
    const QString minutesAndSeconds = QStringLiteral("%1:%2")
                                          .arg(hours > 0 ? (seconds / 60) % 60 : seconds / 60,
                                               hours > 0 ? 2 : 1, 10, QLatin1Char('0'))
                                          .arg(seconds % 60, 2, 10, QLatin1Char('0'));
    return hours > 0 ? QStringLiteral("%1:%2").arg(hours).arg(minutesAndSeconds)
                     : minutesAndSeconds;
}

namespace {

// A picture of the whole page at the largest size of the page's proportions
// that fits `room`, in device pixels.
QImage pageImage(const FrameSource& source, int slide, QSize room, qreal ratio)
{
    const QSize screen = source.screen();
    // Without a size on either side there is nothing to scale, and callers get a null image.
    if (screen.isEmpty() || room.isEmpty())
        return {};
    // The room is in logical pixels, so it is multiplied by the ratio first: a 1920 × 1080 screen
    // in a room of 400 × 400 at ratio 2 gives 800 × 450. The ratio set on the image below makes it
    // show at 400 × 225 again.
    const QSize size = screen.scaled(room * ratio, Qt::KeepAspectRatio);
    QImage image = framePage(source, slide, size);
    image.setDevicePixelRatio(ratio);
    return image;
}

QLabel* heading(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

QLabel* timeLabel(const char* objectName, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(objectName));
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * 2.2);
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

// An empty clock is replaced by the system time, because calling an empty std::function throws.
// The stage for the next slide takes its measures from the platform and the player, not from this
// window, so the page is composed independently of the size it is shown at here.
PresenterWindow::PresenterWindow(PlayerWindow& player, ShowSession& session, Platform& platform,
                                 QScreen* screen, DecodeAhead* pictures, Clock clock)
    : QWidget(&player, Qt::Window), m_player(player), m_session(session), m_platform(platform),
      m_pictures(pictures),
      m_clock(clock ? std::move(clock) : Clock([] { return QDateTime::currentDateTime(); })),
      m_nextStage(platform.screenSizePixels(), player.logicalDpiY())
{
    setObjectName(QStringLiteral("presenterWindow"));
    setWindowTitle(tr("Referentenansicht"));
    setAccessibleName(tr("Referentenansicht"));
    if (m_pictures)
        m_latest = new LatestPicture(*m_pictures, this);
    // Both times start together: for the slide on view at opening, the time on the slide counts
    // from the opening of this window.
    m_started = m_clock();
    m_slideEntered = m_started;

    // Comes before the geometry and the connections, since resizeEvent() reads the page labels and
    // the connections name the buttons.
    buildControls();

    if (screen) {
        // The window is placed on the wanted screen first, so that the full-screen state set
        // afterwards fills that one. Without a screen the placement is left to Qt.
        setScreen(screen);
        setGeometry(screen->geometry());
    }
    setWindowState(Qt::WindowFullScreen);

    PlaybackController& controller = m_player.controller();
    connect(&m_player, &PlayerWindow::slideShown, this, &PresenterWindow::showCurrent);
    // The entry time is renewed first, because followPosition() ends in updateTimes(), which
    // counts the remaining time from it. An edit of the slides calls followPosition() directly and
    // so does not restart the slide's time.
    connect(&controller, &PlaybackController::positionChanged, this, [this] {
        m_slideEntered = m_clock();
        followPosition();
    });
    // setChecked() emits toggled but not clicked. The commands hang on clicked, so showing the
    // controller's state here sends no command back to it.
    connect(&controller, &PlaybackController::modeChanged, m_automaticButton,
            &QPushButton::setChecked);
    connect(&controller, &PlaybackController::blackChanged, m_blackButton,
            &QPushButton::setChecked);
    connect(&controller, &PlaybackController::blackChanged, this, &PresenterWindow::showCurrent);
    connect(&m_player, &PlayerWindow::showClosed, this, &QWidget::close);
    // The session changes while the show plays: the next slide and the
    // times follow at once.
    connect(&m_session, &ShowSession::slidesChanged, this, &PresenterWindow::followPosition);

    m_tick = new QTimer(this);
    // Ticking faster than the seconds change keeps a slightly late tick from skipping one on the
    // display.
    m_tick->setInterval(500);
    connect(m_tick, &QTimer::timeout, this, &PresenterWindow::updateTimes);
    m_tick->start();

    // The signals report changes alone, so the state found at opening is fetched once by hand.
    m_automaticButton->setChecked(controller.isAutomatic());
    m_blackButton->setChecked(controller.isBlack());
    showCurrent();
    followPosition();
}

PresenterWindow::~PresenterWindow() = default;

QScreen* PresenterWindow::screenBeside(const QScreen* showScreen)
{
    // Without a known show screen the primary one is taken to be it.
    const QScreen* show = showScreen ? showScreen : QGuiApplication::primaryScreen();
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen != show)
            return screen;
    }
    return nullptr;
}

// Lays out a grid of two columns: the current page fills the left one over three rows, while the
// next page, its caption and the notes share the right one. Times and buttons run across both
// columns below.
void PresenterWindow::buildControls()
{
    auto* layout = new QGridLayout(this);

    layout->addWidget(heading(tr("Jetzt zu sehen"), this), 0, 0);
    m_current = new QLabel(this);
    m_current->setObjectName(QStringLiteral("presenterCurrent"));
    m_current->setAccessibleName(tr("Dia, das zu sehen ist"));
    m_current->setAlignment(Qt::AlignCenter);
    m_current->setMinimumSize(320, 180);
    // A label's size hint follows its pixmap, and the pixmap is made to fit the label. Ignoring
    // the hint breaks that circle: the layout alone decides the size, down to the minimum set
    // above.
    m_current->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    layout->addWidget(m_current, 1, 0, 3, 1);

    layout->addWidget(heading(tr("Als Nächstes"), this), 0, 1);
    m_next = new QLabel(this);
    m_next->setObjectName(QStringLiteral("presenterNext"));
    m_next->setAccessibleName(tr("Nächstes Dia"));
    m_next->setAlignment(Qt::AlignCenter);
    m_next->setMinimumSize(160, 90);
    m_next->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    layout->addWidget(m_next, 1, 1);
    m_nextCaption = new QLabel(this);
    m_nextCaption->setObjectName(QStringLiteral("presenterNextCaption"));
    m_nextCaption->setWordWrap(true);
    layout->addWidget(m_nextCaption, 2, 1);

    auto* notesColumn = new QVBoxLayout;
    notesColumn->addWidget(heading(tr("Notizen"), this));
    m_notes = new QPlainTextEdit(this);
    m_notes->setObjectName(QStringLiteral("presenterNotes"));
    m_notes->setAccessibleName(tr("Notizen"));
    m_notes->setReadOnly(true);
    // The keys belong to the show; the notes scroll with the mouse.
    m_notes->setFocusPolicy(Qt::NoFocus);
    QFont notesFont = m_notes->font();
    notesFont.setPointSizeF(notesFont.pointSizeF() * 1.6);
    m_notes->setFont(notesFont);
    notesColumn->addWidget(m_notes);
    layout->addLayout(notesColumn, 3, 1);

    auto* times = new QHBoxLayout;
    m_position = timeLabel("presenterPosition", this);
    m_elapsed = timeLabel("presenterElapsed", this);
    m_remaining = timeLabel("presenterRemaining", this);
    m_clockLabel = timeLabel("presenterClock", this);
    const std::pair<QString, QLabel*> timeRows[] = {
        {tr("Dia"), m_position},
        {tr("Seit Beginn"), m_elapsed},
        {tr("Verbleibend"), m_remaining},
        {tr("Uhrzeit"), m_clockLabel},
    };
    for (const auto& [caption, label] : timeRows) {
        auto* column = new QVBoxLayout;
        QLabel* title = heading(caption, this);
        title->setBuddy(label);
        label->setAccessibleName(caption);
        column->addWidget(title);
        column->addWidget(label);
        times->addLayout(column);
        times->addStretch(1);
    }
    layout->addLayout(times, 4, 0, 1, 2);

    auto* buttons = new QHBoxLayout;
    const auto addButton = [&](const QString& text, const char* objectName) {
        auto* button = new QPushButton(text, this);
        button->setObjectName(QLatin1String(objectName));
        button->setAutoDefault(false);
        button->setMinimumHeight(40);
        button->installEventFilter(this);
        buttons->addWidget(button);
        return button;
    };
    m_previousButton = addButton(tr("Zurück"), "presenterPrevious");
    m_nextButton = addButton(tr("Weiter"), "presenterNextButton");
    m_automaticButton = addButton(tr("Automatisch"), "presenterAutomatic");
    m_automaticButton->setCheckable(true);
    m_blackButton = addButton(tr("Schwarz"), "presenterBlack");
    m_blackButton->setCheckable(true);
    m_firstButton = addButton(tr("Erstes Dia"), "presenterFirst");
    m_lastButton = addButton(tr("Letztes Dia"), "presenterLast");
    buttons->addStretch(1);
    m_endButton = addButton(tr("Beenden"), "presenterEnd");
    layout->addLayout(buttons, 5, 0, 1, 2);

    layout->setColumnStretch(0, 3);
    layout->setColumnStretch(1, 2);
    layout->setRowStretch(1, 2);
    layout->setRowStretch(3, 3);

    PlaybackController& controller = m_player.controller();
    connect(m_previousButton, &QPushButton::clicked, &controller, &PlaybackController::previous);
    connect(m_nextButton, &QPushButton::clicked, &controller, &PlaybackController::next);
    // The clicked signal carries the button's new checked state, which becomes the argument of
    // setAutomatic() and, below, of setBlack().
    connect(m_automaticButton, &QPushButton::clicked, &controller,
            &PlaybackController::setAutomatic);
    connect(m_blackButton, &QPushButton::clicked, &controller, &PlaybackController::setBlack);
    connect(m_firstButton, &QPushButton::clicked, &controller, &PlaybackController::first);
    connect(m_lastButton, &QPushButton::clicked, &controller, &PlaybackController::last);
    // Ending goes through the player's act(), the same path the End key action takes.
    connect(m_endButton, &QPushButton::clicked, this, [this] { m_player.act(PlayerAction::End); });
}

// What the audience sees: the slide, or black while the screen is blacked.
void PresenterWindow::showCurrent()
{
    m_currentImage =
        pageImage(m_player.stage(), 1, m_current->size(), m_current->devicePixelRatioF());
    // Filling keeps the page's size, so a blacked screen shows as a black page of the right
    // proportions and not as an empty label.
    if (m_player.isBlack())
        m_currentImage.fill(Qt::black);
    m_current->setPixmap(QPixmap::fromImage(m_currentImage));
}

// Clears everything about the next slide before looking for it, so nothing of the former one stays
// on view when there is no next slide or its picture is still to come.
void PresenterWindow::followPosition()
{
    const PlaybackController& controller = m_player.controller();
    const Document& document = m_session.document();
    const int count = document.occupiedCount();
    // Slots count from 1 and may be absent. Without an occupied slide there, position and notes
    // are left empty.
    const auto slot = controller.slot();
    const DiaRecord* dia = slot ? document.Dias(*slot) : nullptr;
    const bool onSlide = dia && dia->isOccupied();
    m_position->setText(onSlide ? tr("%1 von %2").arg(*slot).arg(count) : QString());
    m_notes->setPlainText(onSlide ? notesOf(*dia) : QString());

    // The next slide: composed from the one on view, as the player will.
    m_hasNext = false;
    // From here until composeNext() succeeds, m_hasNext is false and paintPages() leaves the next
    // page alone.
    m_nextImage = QImage();
    m_next->clear();
    m_nextCaption->setText(onSlide && *slot >= count ? tr("Das ist das letzte Dia.") : QString());
    // Done before the next slot is known, so it also happens on the last slide, where no new
    // request follows.
    if (m_latest)
        m_latest->forget();
    // 0 stands for no next slide, and the document is not asked for it.
    const qint64 nextSlot = onSlide ? *slot + 1 : 0;
    const DiaRecord* next = nextSlot > 0 ? document.Dias(nextSlot) : nullptr;
    if (next && next->isOccupied() && document.DiaTexts(nextSlot)) {
        // The caption appears at once, even if the picture takes longer.
        m_nextCaption->setText(document.DiaTexts(nextSlot)->Text);
        QString path = next->PicturePath;
        // When the recorded path is no file, the picture is sought beside the show; a show without
        // a folder uses the current directory.
        if (!QFileInfo(path).isFile()) {
            const QString folder = m_session.showFolder();
            path =
                PictureSource::besideShow(*next, folder.isEmpty() ? QStringLiteral(".") : folder);
        }
        const auto width = widgetExtent(next->Width);
        const auto height = widgetExtent(next->Height);
        // If either extent has no value, the size stays empty.
        const QSize shown = width && height ? QSize(*width, *height) : QSize();
        // The player's ratio and not this window's, as the two screens may be scaled differently
        // and the size has to match the player's request.
        const qreal ratio = m_player.devicePixelRatioF();
        if (m_latest) {
            // The player decodes the next slide ahead at this size: the
            // cache usually has it.
            m_latest->want(path, decodeSizeFor(shown, ratio),
                           [this, nextSlot, ratio](const std::optional<LoadedPicture>& picture) {
                               // Slot and ratio are captured by value, because this may run after
                               // followPosition() has returned. A failed picture becomes a null
                               // image, and the page is still composed with its caption.
                               composeNext(nextSlot,
                                           picture ? withDevicePixelRatio(picture->image, ratio)
                                                   : QImage());
                           });
        } else {
            // Without a decoder running ahead the picture is loaded right here, and the next page
            // is ready when followPosition() returns.
            const auto picture = m_platform.loadPicture(path, shown);
            composeNext(nextSlot, picture ? picture->image : QImage());
        }
    }
    updateTimes();
}

void PresenterWindow::composeNext(qint64 slot, const QImage& picture)
{
    const Document& document = m_session.document();
    const DiaRecord* dia = document.Dias(slot);
    const DiaTextRecord* caption = document.DiaTexts(slot);
    // The slot is looked up afresh because slides may have changed since the request; if it is
    // gone, the next page stays empty.
    if (!dia || !caption)
        return;
    // A copy, so that the text made for display does not get into the document.
    DiaTextRecord shownCaption = *caption;
    shownCaption.Text = shownCaptionText(caption->Text, *dia, m_session.showFolder());
    // The stage outlives this call, which lets paintPages() draw the page at another size without
    // loading the picture again.
    m_nextStage.step(composeSlideLook(m_player.look(), *dia, shownCaption, &m_player), picture);
    m_hasNext = true;
    m_nextImage = pageImage(m_nextStage, 1, m_next->size(), m_next->devicePixelRatioF());
    m_next->setPixmap(QPixmap::fromImage(m_nextImage));
}

void PresenterWindow::paintPages()
{
    showCurrent();
    // The stage may still hold an earlier slide's page; only the flag tells whether it belongs to
    // the present position.
    if (m_hasNext) {
        m_nextImage = pageImage(m_nextStage, 1, m_next->size(), m_next->devicePixelRatioF());
        m_next->setPixmap(QPixmap::fromImage(m_nextImage));
    }
}

void PresenterWindow::updateTimes()
{
    const QDateTime now = m_clock();
    m_elapsed->setText(presenterTimeText(m_started.msecsTo(now)));
    m_clockLabel->setText(QLocale().toString(now.time(), QLocale::ShortFormat));

    const Document& document = m_session.document();
    std::vector<TimelineSlide> slides;
    const int count = document.occupiedCount();
    slides.reserve(size_t(std::max(count, 0)));
    // The timeline is rebuilt from the document on each call, so a changed duration counts from
    // the next tick on.
    for (int slot = 1; slot <= count; ++slot) {
        const DiaRecord* dia = document.Dias(slot);
        slides.push_back({dia->Duration, dia->Effect});
    }
    const Timeline timeline(slides);
    const auto slot = m_player.controller().slot();
    // Slots start at 1 and timeline indexes at 0.
    const qint64 left =
        slot ? remainingShowMs(timeline, int(*slot) - 1, m_slideEntered.msecsTo(now)) : 0;
    // Counting down, a second is shown until it has passed in full.
    m_remaining->setText(presenterTimeText(left > 0 ? left + 999 : 0));
}

void PresenterWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The layout has already given the labels their new sizes at this point, so the pages are
    // drawn to fit them.
    paintPages();
}

void PresenterWindow::keyPressEvent(QKeyEvent* event)
{
    const PlayerAction action = actionForKey(event->key(), m_player.isBlack());
    // Keys without an action keep Qt's usual handling.
    if (action == PlayerAction::None) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    m_player.act(action);
}

// The buttons may hold the focus: the show's keys are taken before a button
// takes Space or Return for itself. Tab still walks the buttons.
bool PresenterWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const PlayerAction action = actionForKey(key->key(), m_player.isBlack());
        // On a black screen actionForKey() answers Unblack for Tab too, so None alone would not
        // let it through. The exception lets Tab move the focus while the screen stays black.
        if (action != PlayerAction::None && key->key() != Qt::Key_Tab &&
            key->key() != Qt::Key_Backtab) {
            m_player.act(action);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
