// The editor for a screen reader and the keyboard alone: every control has
// a name, the page's picture says which slide it shows, the picture moves
// with the arrow keys and the preview strip is walked with them.
#include "main_window.h"
#include "page_frame.h"

#include "document/conversions.h"
#include "document/document.h"
#include "document/show_session.h"
#include "platform/announcement.h"
#include "platform/picture_view.h"
#include "render/photo_facts.h"

#include <QAccessible>
#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {
// Keys pressed closer together than this are one move of the picture, and
// one undo step.
constexpr int burstPauseMs = 700;
} // namespace

void EditorWindow::nameControls()
{
    const auto name = [](QWidget* control, const QString& name, const QString& description) {
        control->setAccessibleName(name);
        control->setAccessibleDescription(description);
    };
    name(Command6, tr("Öffnen"), m_quickTips.value(Command6));
    name(Command8, tr("Speichern"), m_quickTips.value(Command8));
    name(Command1, tr("Dia hinzufügen"), m_quickTips.value(Command1));
    name(Command3, tr("Dia-Show starten"), m_quickTips.value(Command3));
    name(Command5, tr("Dia zentrieren"), m_quickTips.value(Command5));
    name(Check1, tr("Vorschauleiste"), m_quickTips.value(Check1));
    name(Command2, tr("Seite zurück"), m_quickTips.value(Command2));
    name(Text1, tr("Seite"), m_quickTips.value(Text1));
    name(Command4, tr("Seite vor"), m_quickTips.value(Command4));
    name(Image3, tr("Vorschau schließen"), QString());
    Image3->setFocusPolicy(Qt::StrongFocus);
    Image3->installEventFilter(this);
    name(text, tr("Bildunterschrift"), QString());
    name(m_pageFrame, tr("Seitenansicht"), QString());
    name(m_pageFrame->viewport(), tr("Seitenansicht"), QString());
    name(Image1, tr("Bild"),
         tr("Mit den Pfeiltasten verschieben, mit Umschalt in Schritten von 10"));
    Image1->setFocusPolicy(Qt::StrongFocus);
    Image1->installEventFilter(this);
    for (int i = 1; i < Document::PreviewSlots; ++i) {
        Image2[size_t(i)]->setFocusPolicy(Qt::StrongFocus);
        Image2[size_t(i)]->installEventFilter(this);
    }
    // Left to right, top to bottom; the window opens with the focus on
    // "open", as before the picture took the focus. The page is shown in
    // a window of its own inside the page frame: Tab reaches the frame,
    // which hands the focus on to the picture.
    const QList<QWidget*> order{Command6, Command8, Command1, Command3, Command5,
                                Check1,   Command2, Text1,    Command4, m_pageFrame};
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));
    QWidget* previous = m_pageFrame;
    for (int i = 1; i < Document::PreviewSlots; ++i) {
        setTabOrder(previous, Image2[size_t(i)]);
        previous = Image2[size_t(i)];
    }
    setTabOrder(previous, Image3);
    Command6->setFocus(Qt::OtherFocusReason);

    m_pictureBurst = new QTimer(this);
    m_pictureBurst->setSingleShot(true);
    m_pictureBurst->setInterval(burstPauseMs);
    connect(m_pictureBurst, &QTimer::timeout, this, &EditorWindow::endPictureMove);
    // The picture sits in the page's own window, which hears nothing when
    // the focus goes to another control of the editor: the move ends when
    // the focus leaves the picture and the frame that shows it.
    m_focusWatch = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (m_pictureMoving && now != Image1 && now != m_pageFrame)
            endPictureMove();
    });
    describePage();
}

// "Bild 3 von 12: Strand.jpg, Bildunterschrift: Am See" for the picture on
// the page, and the strip's thumbnails by their slides.
void EditorWindow::describePage()
{
    const Document& document = m_session.document();
    const std::optional<int> page = currentPage();
    const DiaRecord* dia = page ? document.Dias(*page) : nullptr;
    const DiaTextRecord* caption = page ? document.DiaTexts(*page) : nullptr;
    const QString description =
        dia && dia->isOccupied()
            ? slideDescription(*page, document.occupiedCount(), dia->PicturePath,
                               caption
                                   ? shownCaptionText(caption->Text, *dia, m_session.showFolder())
                                   : QString())
            : QString();
    if (Image1->accessibleDescription() != description) {
        Image1->setAccessibleDescription(description);
        QAccessibleEvent event(Image1, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
    for (int i = 1; i < Document::PreviewSlots; ++i) {
        const std::optional<double> slotValue = document.PreviewSlides[size_t(i)];
        const std::optional<int> slot = slotValue ? rounded<int>(*slotValue) : std::nullopt;
        const DiaRecord* shown = slot ? document.Dias(*slot) : nullptr;
        Image2[size_t(i)]->setAccessibleName(
            shown && shown->isOccupied()
                ? tr("Dia %1: %2").arg(*slot).arg(QFileInfo(shown->PicturePath).fileName())
                : tr("Leere Vorschau"));
    }
}

bool EditorWindow::keyboardEvent(QObject* watched, QEvent* event)
{
    const auto* key = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride
                          ? static_cast<QKeyEvent*>(event)
                          : nullptr;
    const bool arrow = key && key->modifiers() == (key->modifiers() & Qt::ShiftModifier) &&
                       (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right ||
                        key->key() == Qt::Key_Up || key->key() == Qt::Key_Down);
    if (watched == Image1) {
        // The picture takes the focus inside the page's own window: the
        // frame that shows it takes the window's focus along with it, so
        // that keys reach it and leaving it is heard.
        if (event->type() == QEvent::FocusIn && !m_pageFrame->hasFocus())
            m_pageFrame->setFocus(static_cast<QFocusEvent*>(event)->reason());
        // The move ends at any other key or shortcut (Shift held or let go
        // between arrows keeps it going), and when the picture loses the focus.
        const bool modifierOnly =
            key && (key->key() == Qt::Key_Shift || key->key() == Qt::Key_Control ||
                    key->key() == Qt::Key_Alt || key->key() == Qt::Key_Meta);
        if (m_pictureMoving &&
            (event->type() == QEvent::FocusOut || (key && !arrow && !modifierOnly)))
            endPictureMove();
        if (event->type() == QEvent::KeyPress && arrow)
            return movePictureByKey(key);
        return false;
    }
    return event->type() == QEvent::KeyPress && walkStrip(watched, key);
}

// Arrow keys move the picture a pixel, with Shift ten; the keys of one burst
// are one undo step, which ends at a pause, at another key or when the
// picture loses the focus.
bool EditorWindow::movePictureByKey(const QKeyEvent* event)
{
    const int step = event->modifiers() & Qt::ShiftModifier ? 10 : 1;
    int dx = 0;
    int dy = 0;
    switch (event->key()) {
    case Qt::Key_Left:
        dx = -step;
        break;
    case Qt::Key_Right:
        dx = step;
        break;
    case Qt::Key_Up:
        dy = -step;
        break;
    case Qt::Key_Down:
        dy = step;
        break;
    default:
        return false;
    }
    const std::optional<int> page = currentPage();
    DiaRecord* dia = page ? m_session.document().Dias(*page) : nullptr;
    if (!dia || !dia->isOccupied())
        return true;
    const auto left = toSingle(double(dia->Left) + dx);
    const auto top = toSingle(double(dia->Top) + dy);
    if (!left || !top)
        return true;
    if (!m_pictureMoving) {
        m_session.beginChange(tr("Bild verschieben"), *page);
        m_pictureMoving = true;
    }
    dia->Left = *left;
    dia->Top = *top;
    m_session.notifySlidesChanged();
    setPictureTop(*top);
    setPictureLeft(*left);
    moveCaption(page);
    m_pictureBurst->start();
    return true;
}

void EditorWindow::endPictureMove()
{
    m_pictureBurst->stop();
    if (!m_pictureMoving)
        return;
    m_pictureMoving = false;
    m_session.endChange();
}

// Left and Right walk the strip's thumbnails; Return or Space turns the
// editor to the one with the focus, as a click does.
bool EditorWindow::walkStrip(QObject* watched, const QKeyEvent* event)
{
    for (int i = 1; i < Document::PreviewSlots; ++i) {
        if (watched != Image2[size_t(i)])
            continue;
        switch (event->key()) {
        case Qt::Key_Left:
            if (i > 1)
                Image2[size_t(i - 1)]->setFocus(Qt::OtherFocusReason);
            return true;
        case Qt::Key_Right:
            if (i + 1 < Document::PreviewSlots)
                Image2[size_t(i + 1)]->setFocus(Qt::OtherFocusReason);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            Image2_Click(i);
            return true;
        default:
            return false;
        }
    }
    if (watched == Image3 && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                              event->key() == Qt::Key_Space)) {
        Image3_Click();
        return true;
    }
    return false;
}
