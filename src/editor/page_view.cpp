// The page view: draws the page whose number stands in the page box, the way
// the player will show it.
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

bool EditorWindow::setPageBackground(qint64 colorNumber)
{
    const std::optional<QColor> color = colorOf(colorNumber);
    if (!color)
        return false;
    setWidgetColor(page, QPalette::Window, *color);
    return true;
}

// The redraw's picture: the one the page box's whole number names, else the
// page's own picture found beside the show. It is decoded once, at the size the
// picture control will have when the redraw is done. decodedFromPath gets
// the picture when it came from PicturePath of the page's own slot, so the
// thumbnail step need not decode the file again.
void EditorWindow::loadPagePicture(QSize shownSize, std::optional<int> page,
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
        if (const auto loaded = shownPicture(m_pictures, pictureDecoderOf(platform),
                                             dia->PicturePath, shownSize, ratio)) {
            Image1->setImage(loaded->image);
            if (page && *wholeSlot == *page)
                decodedFromPath = loaded->image;
            return;
        }
    }

    const DiaRecord* dia = page ? document.Dias(*page) : nullptr;
    if (!dia)
        return;
    const QString besideShow = PictureSource::besideShow(*dia, showFolder());
    if (besideShow.isEmpty())
        return;
    if (const auto loaded =
            shownPicture(m_pictures, pictureDecoderOf(platform), besideShow, shownSize, ratio))
        Image1->setImage(loaded->image);
}

// A slide of several pictures shows them all in its picture area, laid out
// as the player lays them out.
void EditorWindow::showPictureArea(const DiaRecord& dia, QSize shownSize)
{
    const auto fileOf = [this](const PictureLayer& picture) {
        if (QFileInfo(picture.path).isFile())
            return picture.path;
        const DiaRecord named = recordNaming(picture);
        return PictureSource::besideShow(named, showFolder());
    };
    const auto naturalSize = [this](const QString& path) { return m_platform.pictureSize(path); };
    const auto decode = [this](const QString& path, QSize size) {
        const auto loaded = shownPicture(m_pictures, pictureDecoderOf(m_platform), path, size, 1.0);
        return loaded ? loaded->image : QImage();
    };
    const QImage area =
        pictureAreaImage(dia, shownSize, shownPixelRatio(), fileOf, naturalSize, decode);
    if (!area.isNull())
        Image1->setImage(area);
}

void EditorWindow::followShowScreen()
{
    const QSize screen = m_platform.screenSizePixels();
    if (!screen.isEmpty() && screen != page->size())
        m_pageFrame->setPageSize(screen);
}

qreal EditorWindow::shownPixelRatio() const
{
    return devicePixelRatioF() * pageScale();
}

void EditorWindow::reloadPagePicture()
{
    if (!Image1->hasPicture() || !(currentPageValue() > 0) || m_session.document().isEmpty())
        return;
    QImage unused;
    loadPagePicture(Image1->size().expandedTo(QSize(1, 1)), currentPage(), unused);
}

void EditorWindow::requestPagesAround(int page)
{
    if (!m_pictures)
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
        m_pictures->request(dia->PicturePath, decodeSizeFor(shown, ratio), priority);
    }
}

void EditorWindow::setCaptionColor(const QString& foreColor)
{
    if (const std::optional<QColor> color = colorOf(captionColorNumber(foreColor)))
        setWidgetColor(text, QPalette::WindowText, *color);
}

void EditorWindow::keepCaptionOnPage()
{
    const QSize room = pageSize() - text->size();
    const QPoint inside(std::clamp(text->x(), 0, std::max(0, room.width())),
                        std::clamp(text->y(), 0, std::max(0, room.height())));
    if (inside != text->pos())
        text->move(inside);
}

// The caption is a label that sizes itself to its text; a caption wider than
// the page wraps into lines as wide as the page, as the player wraps it.
void EditorWindow::sizeCaptionToText()
{
    text->setWordWrap(false);
    const QSize natural = text->sizeHint();
    const int pageWidth = pageSize().width();
    if (pageWidth > 0 && natural.width() > pageWidth) {
        text->setWordWrap(true);
        text->resize(pageWidth, text->heightForWidth(pageWidth));
        return;
    }
    text->resize(natural);
}

// The caption's font as the slide gives it (name, the three styles, then the
// size), and the caption's box sized to its text.
void EditorWindow::applyCaptionFont(const DiaTextRecord& caption)
{
    text->setFont(captionFont(text->font(), caption));
    sizeCaptionToText();
}

// Draws page p. Every step that cannot be done (no such slot, a picture that
// cannot be read, a colour that is no number) is skipped, and the redraw goes
// on with the next step.
void EditorWindow::Text1_Change()
{
    followShowScreen();
    Document& document = m_session.document();
    const double value = currentPageValue();
    if (!(value > 0) || document.isEmpty()) {
        if (value < 0)
            m_session.setPageText(QStringLiteral("0"));
        return;
    }
    const std::optional<int> page = currentPage();
    const DiaRecord* dia = page ? document.Dias(*page) : nullptr;
    const DiaTextRecord* caption = page ? document.DiaTexts(*page) : nullptr;

    const std::optional<int> shownWidth = dia ? widgetExtent(dia->Width) : std::nullopt;
    const std::optional<int> shownHeight = dia ? widgetExtent(dia->Height) : std::nullopt;
    const QSize shownSize =
        QSize(shownWidth.value_or(Image1->width()), shownHeight.value_or(Image1->height()))
            .expandedTo(QSize(1, 1));
    QImage decodedFromPath;
    loadPagePicture(shownSize, page, decodedFromPath);
    if (dia && !dia->ExtraPictures.isEmpty())
        showPictureArea(*dia, shownSize);

    if (dia) {
        if (const auto number = pageColorNumber(dia->BackColor))
            setPageBackground(*number);
        setPictureHeight(dia->Height);
        setPictureWidth(dia->Width);
        setPictureTop(dia->Top);
        setPictureLeft(dia->Left);
    }

    if (caption) {
        setCaptionColor(caption->ForeColor);
        // A caption far longer than a screen is laid out only as far as it
        // can be seen.
        const QString shown =
            dia ? shownCaptionText(caption->Text, *dia, m_session.showFolder()) : caption->Text;
        text->setText(captionTextShown(shown, m_platform.screenSizePixels(), text->font(),
                                       captionFont(text->font(), *caption)));
        // Measured in the font the caption still has from the page before.
        sizeCaptionToText();
    }
    // A text slide's picture shows its text; its caption is only carried.
    text->setVisible(!(dia && isTextSlide(*dia)));
    if (caption) {
        moveCaption(page);
        applyCaptionFont(*caption);
        setCaptionColor(caption->ForeColor);
        // Placed in the font of the page before, the caption may have grown
        // past the page's edge in its own font: it is kept on the page.
        keepCaptionOnPage();
    }

    thumbnailStep(value, decodedFromPath);
    describePage();

    // Once this page is drawn, the pages the user turns to next are decoded
    // on the workers.
    if (page && m_pictures) {
        QMetaObject::invokeMethod(
            this, [this, turnedTo = *page] { requestPagesAround(turnedTo); }, Qt::QueuedConnection);
    }
}

void EditorWindow::previewSlideLook(const DiaRecord& dia, const DiaTextRecord& caption)
{
    if (const auto background = pageColorNumber(dia.BackColor))
        setPageBackground(*background);
    if (const auto height = widgetExtent(dia.Height))
        Image1->resize(Image1->width(), *height);
    if (const auto width = widgetExtent(dia.Width))
        Image1->resize(*width, Image1->height());

    text->setText(shownCaptionText(caption.Text, dia, m_session.showFolder()));
    text->setFont(captionFont(text->font(), caption));
    if (const auto color = colorOf(captionColorNumber(caption.ForeColor)))
        setWidgetColor(text, QPalette::WindowText, *color);
    sizeCaptionToText();
}
