// Paging through the show with the page box and its two buttons, and the
// page drawn again at each turn.
#include "editor_page_view.h"
#include "main_window.h"
#include "page_look.h"

#include "document/conversions.h"
#include "document/document.h"
#include "document/show_session.h"
#include "document/slide_layout.h"
#include "document/text_slide.h"
#include "platform/picture_view.h"
#include "render/decode_ahead.h"
#include "render/photo_facts.h"

#include <QLabel>
#include <QLineEdit>

double EditorWindow::currentPageValue() const
{
    return m_session.pageValue();
}

std::optional<int> EditorWindow::currentPage() const
{
    return m_session.page();
}

// One page back; page 1 is the lower limit.
void EditorWindow::Command2_Click()
{
    const double page = currentPageValue();
    if (page > 1)
        m_session.setPageText(strForm(page - 1));
}

// One page forward. There is no upper limit, and a box without a number
// counts as page 0.
void EditorWindow::Command4_Click()
{
    const double page = currentPageValue();
    m_session.setPageText(strForm(page + 1));
}

void EditorWindow::Text1_DblClick()
{
    m_session.setPageText(QStringLiteral("1"));
}

// Draws page p. Every step that cannot be done (no such slot, a picture that
// cannot be read, a colour that is no number) is skipped, and the redraw goes
// on with the next step.
void EditorWindow::Text1_Change()
{
    m_pageView->followShowScreen();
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
    m_pageView->loadPagePicture(shownSize, page, decodedFromPath);
    if (dia && !dia->ExtraPictures.isEmpty())
        m_pageView->showPictureArea(*dia, shownSize);

    if (dia) {
        if (const auto number = pageColorNumber(dia->BackColor))
            m_pageView->setPageBackground(*number);
        setPictureHeight(dia->Height);
        setPictureWidth(dia->Width);
        setPictureTop(dia->Top);
        setPictureLeft(dia->Left);
    }

    if (caption) {
        m_pageView->setCaptionColor(caption->ForeColor);
        // A caption far longer than a screen is laid out only as far as it
        // can be seen.
        const QString shown =
            dia ? shownCaptionText(caption->Text, *dia, m_session.showFolder()) : caption->Text;
        text->setText(captionTextShown(shown, m_platform.screenSizePixels(), text->font(),
                                       captionFont(text->font(), *caption)));
        // Measured in the font the caption still has from the page before.
        m_pageView->sizeCaptionToText();
    }
    // A text slide's picture shows its text; its caption is only carried.
    text->setVisible(!(dia && isTextSlide(*dia)));
    if (caption) {
        moveCaption(page);
        m_pageView->applyCaptionFont(*caption);
        m_pageView->setCaptionColor(caption->ForeColor);
        // Placed in the font of the page before, the caption may have grown
        // past the page's edge in its own font: it is kept on the page.
        m_pageView->keepCaptionOnPage();
    }

    thumbnailStep(value, decodedFromPath);
    describePage();

    // Once this page is drawn, the pages the user turns to next are decoded
    // on the workers.
    if (page && m_pictures) {
        QMetaObject::invokeMethod(
            this, [this, turnedTo = *page] { m_pageView->requestPagesAround(turnedTo); },
            Qt::QueuedConnection);
    }
}
