// Placing the picture with the mouse or centring it on the screen. The place
// is stored in the slide; the caption follows by the placement rule and is
// never stored.
#include "editor_page_view.h"
#include "main_window.h"
#include "page_frame.h"
#include "page_look.h"

#include "document/conversions.h"
#include "document/document.h"
#include "document/layout.h"
#include "document/show_edits.h"
#include "document/show_session.h"
#include "platform/picture_view.h"

#include <QLabel>

PictureBox EditorWindow::pictureBox() const
{
    PictureBox box = m_picture;
    const QRect shown = Image1->geometry();
    if (widgetCoordinate(box.left) != shown.x())
        box.left = float(shown.x());
    if (widgetCoordinate(box.top) != shown.y())
        box.top = float(shown.y());
    if (widgetExtent(box.width) != shown.width())
        box.width = float(shown.width());
    if (widgetExtent(box.height) != shown.height())
        box.height = float(shown.height());
    return box;
}

void EditorWindow::setPictureLeft(float left)
{
    if (const auto x = widgetCoordinate(left)) {
        m_picture = pictureBox();
        m_picture.left = left;
        Image1->move(*x, Image1->y());
    }
}

void EditorWindow::setPictureTop(float top)
{
    if (const auto y = widgetCoordinate(top)) {
        m_picture = pictureBox();
        m_picture.top = top;
        Image1->move(Image1->x(), *y);
    }
}

void EditorWindow::setPictureWidth(float width)
{
    if (const auto w = widgetExtent(width)) {
        m_picture = pictureBox();
        m_picture.width = width;
        Image1->resize(*w, Image1->height());
    }
}

void EditorWindow::setPictureHeight(float height)
{
    if (const auto h = widgetExtent(height)) {
        m_picture = pictureBox();
        m_picture.height = height;
        Image1->resize(Image1->width(), *h);
    }
}

void EditorWindow::moveCaption(std::optional<int> page)
{
    const DiaTextRecord* caption = page ? m_session.document().DiaTexts(*page) : nullptr;
    if (!caption)
        return;
    placeCaptionBeside(text, caption->Alignment, pictureBox(), pageSize());
}

// Stores the picture's new corner in the slide, moves the picture there and
// the caption with it.
void EditorWindow::movePictureTo(DiaRecord& dia, float left, float top, const QString& stepText)
{
    const std::optional<int> page = currentPage();
    const Slide* slide = page ? m_session.show().slide(*page) : nullptr;
    if (slide) {
        Slide placed = *slide;
        placed.editDia().Left = left;
        placed.editDia().Top = top;
        if (const auto edited = ShowEdits::replaceSlide(m_session.show(), *page, placed))
            m_session.apply(stepText, edited->show, *page);
    } else {
        // A page behind the show holds no slide yet; its slot keeps the place
        // for the slide the slide dialog puts there.
        dia.Left = left;
        dia.Top = top;
    }
    setPictureTop(top);
    setPictureLeft(left);
    moveCaption(page);
}

// A press of any mouse button on the free page puts the picture's corner at
// the point pressed.
void EditorWindow::Form_MouseDown(QPointF point)
{
    if (!(currentPageValue() > 0))
        return;
    const std::optional<int> page = currentPage();
    DiaRecord* dia = page ? m_session.document().Dias(*page) : nullptr;
    const auto left = toSingle(point.x());
    const auto top = toSingle(point.y());
    // A page without a slide has no picture to place: a click there is no
    // change of the show.
    if (dia && dia->isOccupied() && left && top)
        movePictureTo(*dia, *left, *top, tr("Bild platzieren"));
}

// A press on the picture is a press on the page at the same point: the
// corner moves there. There is no dragging.
void EditorWindow::Image1_MouseDown(QPointF offset)
{
    const PictureBox box = pictureBox();
    Form_MouseDown(QPointF(double(box.left) + offset.x(), double(box.top) + offset.y()));
}

// Centres the picture on the whole screen, not the window, as the player
// will show it. Half pixels are kept.
void EditorWindow::Command5_Click()
{
    const std::optional<int> page = currentPage();
    DiaRecord* dia = page ? m_session.document().Dias(*page) : nullptr;
    if (!dia)
        return;
    m_pageView->followShowScreen();
    const QSize screen = m_platform.screenSizePixels();
    const PictureBox box = pictureBox();
    const auto left = toSingle(screen.width() / 2.0 - double(box.width) / 2);
    const auto top = toSingle(screen.height() / 2.0 - double(box.height) / 2);
    if (left && top)
        movePictureTo(*dia, *left, *top, tr("Dia zentrieren"));
}
