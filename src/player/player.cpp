#include "player.h"

#include "app/program.h"
#include "document/conversions.h"
#include "document/layout.h"
#include "document/picture_search.h"
#include "editor/main_window.h"
#include "editor/page_look.h"
#include "platform/picture_loader.h"
#include "platform/picture_view.h"
#include "player_button.h"
#include "screensaver_inhibitor.h"
#include "timer_interval.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>

Form3::Form3(Program& program, QWidget* parent) : QWidget(parent), m_program(program)
{
    setWindowTitle(QStringLiteral("Form3"));
    setWindowFlag(Qt::FramelessWindowHint);
    setAutoFillBackground(true);
    setWidgetColor(this, QPalette::Window, Qt::black);

    // The whole primary screen, so a slide stands where the editor put it.
    QRect screen(QPoint(0, 0), m_program.platform().screenSizePixels());
    if (const QScreen* primary = QGuiApplication::primaryScreen())
        screen.moveTopLeft(primary->geometry().topLeft());
    setGeometry(screen);
    setWindowState(Qt::WindowFullScreen);

    buildControls();
}

Form3::~Form3() = default;

void Form3::buildControls()
{
    Image1 = new PictureView(this);
    Image1->setGeometry(0, 0, 257, 153);
    connect(Image1, &PictureView::released, this,
            [this](QPoint, Qt::MouseButton button) { Image1_MouseUp(button); });

    text = new QLabel(this);
    text->setTextFormat(Qt::PlainText);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(14.25);
    font.setBold(true);
    text->setFont(font);
    setWidgetColor(text, QPalette::WindowText, Qt::white);
    text->hide();
    text->installEventFilter(this);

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
    connect(Command1, &QPushButton::clicked, this, &Form3::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &Form3::Command3_Click);
    connect(Check1, &QPushButton::toggled, this, &Form3::Check1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form3::Command2_Click);
    for (QWidget* control : {Command1, Command2, Command3, Check1})
        control->installEventFilter(this);
    setTabOrder(Command1, Command3);
    setTabOrder(Command3, Check1);
    setTabOrder(Check1, Command2);

    Timer1 = new QTimer(this);
    Timer1->setInterval(0);
    connect(Timer1, &QTimer::timeout, this, &Form3::Timer1_Timer);
}

bool Form3::Form_Load()
{
    m_loading = true;
    SlideNumber = leadingNumberValue(m_program.editor().Text1->text());
    ShowSlide();
    m_loading = false;
    if (m_ended)
        return false;
    Check1->setFocus();
    return true;
}

std::optional<qint64> Form3::slideSlot() const
{
    const auto slot = rounded<qint64>(SlideNumber);
    const Document& document = m_program.document();
    if (!slot || !document.Dias(*slot) || !document.DiaTexts(*slot))
        return std::nullopt;
    return slot;
}

// The ten steps in their order; a step whose value fails is skipped.
void Form3::ShowSlide()
{
    Document& document = m_program.document();
    const auto slot = slideSlot();
    // A page without a slot ends the show like an empty slot.
    const DiaRecord* dia = slot ? document.Dias(*slot) : nullptr;
    const DiaTextRecord* caption = slot ? document.DiaTexts(*slot) : nullptr;
    if (!dia || !caption || !dia->isOccupied()) {
        endShow();
        return;
    }

    const auto width = widgetExtent(dia->Width);
    const auto height = widgetExtent(dia->Height);
    loadPicture(*dia, width && height ? QSize(*width, *height) : QSize());

    if (height)
        Image1->resize(Image1->width(), *height);
    if (width)
        Image1->resize(*width, Image1->height());

    const std::optional<QColor> foreColor = colorOf(captionColorNumber(caption->ForeColor));
    if (foreColor)
        setWidgetColor(text, QPalette::WindowText, *foreColor);
    text->setText(captionTextShown(caption->Text, m_program.platform().screenSizePixels(),
                                   text->font(), captionFont(text->font(), *caption)));
    text->show();

    if (const auto background = colorOf(pageColorNumber(dia->BackColor)))
        setWidgetColor(this, QPalette::Window, *background);

    applyCaptionFont(*caption);
    if (foreColor)
        setWidgetColor(text, QPalette::WindowText, *foreColor);

    // A slide without a display time keeps the interval of the one before.
    if (Check1->isChecked() && dia->Duration > 0) {
        if (const auto interval = timerIntervalFor(dia->Duration))
            setTimerInterval(*interval);
    }

    drawBuffer();

    const auto left = widgetCoordinate(dia->Left);
    const auto top = widgetCoordinate(dia->Top);
    Image1->move(left.value_or(Image1->x()), top.value_or(Image1->y()));

    placeCaption(caption->Alignment);
}

// Decoded at the size it is shown. When neither the stored path nor the show
// folder gives a picture, the buffer keeps the one it has.
void Form3::loadPicture(const DiaRecord& dia, QSize shownSize)
{
    if (loadIntoBuffer(dia.PicturePath, shownSize))
        return;
    // Without a show folder the bare name is sought in the working folder.
    QString showFolder = m_program.editor().showFolder();
    if (showFolder.isEmpty())
        showFolder = QStringLiteral(".");
    loadIntoBuffer(pictureInShowFolder(showFolder, dia.PictureName, dia.PicturePath), shownSize);
}

void Form3::applyCaptionFont(const DiaTextRecord& caption)
{
    text->setFont(captionFont(text->font(), caption));
    text->adjustSize();
}

// Stretched to the area without keeping proportions; the buffer is already
// at this size unless its picture came from an earlier slide or the area is
// too large for a copy at its size (the area then stretches it as it paints).
void Form3::drawBuffer()
{
    if (Image2.isNull())
        return;
    Image1->setImage(PictureLoader::stretchedCopy(Image2, Image1->size()));
}

// Unlike the editor's page, the caption already has its new text and font,
// so it is placed with its final size.
void Form3::placeCaption(const QString& alignment)
{
    const PictureBox area{float(Image1->x()), float(Image1->y()), float(Image1->width()),
                          float(Image1->height())};
    placeCaptionBeside(text, alignment, area);
}

bool Form3::loadIntoBuffer(const QString& path, QSize shownSize)
{
    std::optional<LoadedPicture> loaded = m_program.platform().loadPicture(path, shownSize);
    if (!loaded || loaded->image.isNull())
        return false;
    Image2 = std::move(loaded->image);
    return true;
}

void Form3::endShow()
{
    m_ended = true;
    setTimerInterval(0);
    // While opening, Form_Load's result closes the window.
    if (!m_loading)
        close();
}

void Form3::setTimerInterval(int milliseconds)
{
    Timer1->setInterval(milliseconds);
    if (milliseconds > 0)
        Timer1->start();
    else
        Timer1->stop();
}

void Form3::restartCountdown()
{
    if (!m_ended && Timer1->isActive())
        Timer1->start();
}

void Form3::Timer1_Timer()
{
    SlideNumber += 1;
    ShowSlide();
}

void Form3::Command2_Click()
{
    SlideNumber += 1;
    ShowSlide();
    restartCountdown();
}

// On slide 1 the first slide is shown again.
void Form3::Command1_Click()
{
    if (SlideNumber > 1)
        SlideNumber -= 1;
    ShowSlide();
    restartCountdown();
}

void Form3::Command3_Click()
{
    close();
}

void Form3::Check1_Click()
{
    if (!Check1->isChecked()) {
        setTimerInterval(0);
        return;
    }
    const auto slot = slideSlot();
    if (!slot)
        return;
    if (const auto interval = timerIntervalFor(m_program.document().Dias(*slot)->Duration))
        setTimerInterval(*interval);
}

// Right button forward, any other back.
void Form3::Form_MouseUp(Qt::MouseButton button)
{
    if (button == Qt::RightButton)
        Command2_Click();
    else
        Command1_Click();
}

void Form3::Image1_MouseUp(Qt::MouseButton button)
{
    Form_MouseUp(button);
}

void Form3::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_inhibitor)
        m_inhibitor = std::make_unique<ScreenSaverInhibitor>(QStringLiteral("Dia-Show läuft"));
}

void Form3::closeEvent(QCloseEvent* event)
{
    m_ended = true;
    setTimerInterval(0);
    m_inhibitor.reset();
    event->accept();
}

// Releases that reach the window itself were over its background: the
// picture area, the caption and the buttons keep theirs.
void Form3::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    Form_MouseUp(event->button());
}

bool Form3::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == text) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            return true; // a click on the caption does not step
        default:
            return QWidget::eventFilter(watched, event);
        }
    }
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
