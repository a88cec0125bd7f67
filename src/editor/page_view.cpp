// The page view: draws the page whose number stands in the page box, the way
// the player will show it: its picture, its caption and its background.
#include "editor_page_view.h"
#include "main_window.h"
#include "page_frame.h"
#include "page_look.h"

#include "document/conversions.h"
#include "document/document.h"
#include "document/show_session.h"
#include "document/slide_layout.h"
#include "document/text_slide.h"
#include "platform/picture_view.h"
#include "render/decode_ahead.h"
#include "render/layout_pictures.h"
#include "render/photo_facts.h"
#include "render/picture_source.h"
#include "render/shown_picture.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <array>
#include <utility>

EditorPageView::EditorPageView(EditorWindow& window, ShowSession& session, Platform& platform)
    : m_window(window), m_session(session), m_platform(platform)
{}

bool EditorPageView::setPageBackground(qint64 colorNumber)
{
    const std::optional<QColor> color = colorOf(colorNumber);
    if (!color)
        return false;
    setWidgetColor(m_window.page, QPalette::Window, *color);
    return true;
}

// The redraw's picture: the one the page box's whole number names, else the
// page's own picture found beside the show. It is decoded once, at the size the
// picture control will have when the redraw is done. decodedFromPath gets
// the picture when it came from PicturePath of the page's own slot, so the
// thumbnail step need not decode the file again.
void EditorPageView::loadPagePicture(QSize shownSize, std::optional<int> page,
                                     QImage& decodedFromPath)
{
    Document& document = m_session.document();
    Platform& platform = m_platform;
    // Decoded at the device pixels the page is shown at; the control keeps
    // its size in page pixels.
    const qreal ratio = shownPixelRatio();

    // The first load converts the page box's whole text, not its leading
    // number: "4abc" fails here and is found by its bare name below.
    std::optional<qint64> wholeSlot;
    if (const std::optional<double> whole = strictConversion(m_session.pageText()))
        wholeSlot = rounded<qint64>(*whole);
    if (const DiaRecord* dia = wholeSlot ? document.Dias(*wholeSlot) : nullptr) {
        if (const auto loaded = shownPicture(m_window.m_pictures, pictureDecoderOf(platform),
                                             dia->PicturePath, shownSize, ratio)) {
            m_window.Image1->setImage(loaded->image);
            if (page && *wholeSlot == *page)
                decodedFromPath = loaded->image;
            return;
        }
    }

    const DiaRecord* dia = page ? document.Dias(*page) : nullptr;
    if (!dia)
        return;
    const QString besideShow = PictureSource::besideShow(*dia, m_window.showFolder());
    if (besideShow.isEmpty())
        return;
    if (const auto loaded = shownPicture(m_window.m_pictures, pictureDecoderOf(platform),
                                         besideShow, shownSize, ratio))
        m_window.Image1->setImage(loaded->image);
}

// A slide of several pictures shows them all in its picture area, laid out
// as the player lays them out.
void EditorPageView::showPictureArea(const DiaRecord& dia, QSize shownSize)
{
    const auto fileOf = [this](const PictureLayer& picture) {
        if (QFileInfo(picture.path).isFile())
            return picture.path;
        const DiaRecord named = recordNaming(picture);
        return PictureSource::besideShow(named, m_window.showFolder());
    };
    const auto naturalSize = [this](const QString& path) { return m_platform.pictureSize(path); };
    const auto decode = [this](const QString& path, QSize size) {
        const auto loaded =
            shownPicture(m_window.m_pictures, pictureDecoderOf(m_platform), path, size, 1.0);
        return loaded ? loaded->image : QImage();
    };
    const QImage area =
        pictureAreaImage(dia, shownSize, shownPixelRatio(), fileOf, naturalSize, decode);
    if (!area.isNull())
        m_window.Image1->setImage(area);
}

void EditorPageView::followShowScreen()
{
    const QSize screen = m_platform.screenSizePixels();
    if (!screen.isEmpty() && screen != m_window.page->size())
        m_window.m_pageFrame->setPageSize(screen);
}

qreal EditorPageView::shownPixelRatio() const
{
    return m_window.devicePixelRatioF() * m_window.pageScale();
}

void EditorPageView::reloadPagePicture()
{
    if (!m_window.Image1->hasPicture() || !(m_window.currentPageValue() > 0) ||
        m_session.document().isEmpty())
        return;
    QImage unused;
    loadPagePicture(m_window.Image1->size().expandedTo(QSize(1, 1)), m_window.currentPage(),
                    unused);
}

void EditorPageView::requestPagesAround(int page)
{
    if (!m_window.m_pictures)
        return;
    const qreal ratio = shownPixelRatio();
    const Document& document = m_session.document();
    // The next page is the likeliest, the one before it the least likely.
    const std::array<std::pair<int, int>, 3> around{{{page + 1, 3}, {page + 2, 2}, {page - 1, 1}}};
    for (const auto& [slot, priority] : around) {
        const DiaRecord* dia = slot >= 1 ? document.Dias(slot) : nullptr;
        if (!dia || !dia->isOccupied())
            continue;
        const auto width = widgetExtent(dia->Width);
        const auto height = widgetExtent(dia->Height);
        if (!width || !height)
            continue;
        const QSize shown = QSize(*width, *height).expandedTo(QSize(1, 1));
        m_window.m_pictures->request(dia->PicturePath, decodeSizeFor(shown, ratio), priority);
    }
}

void EditorPageView::setCaptionColor(const QString& foreColor)
{
    if (const std::optional<QColor> color = colorOf(captionColorNumber(foreColor)))
        setWidgetColor(m_window.text, QPalette::WindowText, *color);
}

void EditorPageView::keepCaptionOnPage()
{
    const QSize room = m_window.pageSize() - m_window.text->size();
    const QPoint inside(std::clamp(m_window.text->x(), 0, std::max(0, room.width())),
                        std::clamp(m_window.text->y(), 0, std::max(0, room.height())));
    if (inside != m_window.text->pos())
        m_window.text->move(inside);
}

// The caption is a label that sizes itself to its text; a caption wider than
// the page wraps into lines as wide as the page, as the player wraps it.
void EditorPageView::sizeCaptionToText()
{
    m_window.text->setWordWrap(false);
    const QSize natural = m_window.text->sizeHint();
    const int pageWidth = m_window.pageSize().width();
    if (pageWidth > 0 && natural.width() > pageWidth) {
        m_window.text->setWordWrap(true);
        m_window.text->resize(pageWidth, m_window.text->heightForWidth(pageWidth));
        return;
    }
    m_window.text->resize(natural);
}

// The caption's font as the slide gives it (name, the three styles, then the
// size), and the caption's box sized to its text.
void EditorPageView::applyCaptionFont(const DiaTextRecord& caption)
{
    m_window.text->setFont(captionFont(m_window.text->font(), caption));
    sizeCaptionToText();
}

void EditorPageView::previewSlideLook(const DiaRecord& dia, const DiaTextRecord& caption)
{
    if (const auto background = pageColorNumber(dia.BackColor))
        setPageBackground(*background);
    if (const auto height = widgetExtent(dia.Height))
        m_window.Image1->resize(m_window.Image1->width(), *height);
    if (const auto width = widgetExtent(dia.Width))
        m_window.Image1->resize(*width, m_window.Image1->height());

    m_window.text->setText(shownCaptionText(caption.Text, dia, m_session.showFolder()));
    m_window.text->setFont(captionFont(m_window.text->font(), caption));
    if (const auto color = colorOf(captionColorNumber(caption.ForeColor)))
        setWidgetColor(m_window.text, QPalette::WindowText, *color);
    sizeCaptionToText();
}
