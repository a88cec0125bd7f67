// The slide preview strip: fourteen thumbnails of slides 1 to 14, shown and
// hidden by Check1 and the close icon, kept near the window's bottom.
#include "preview_strip.h"
#include "main_window.h"
#include "svg_pictures.h"

#include "document/conversions.h"
#include "document/show_session.h"
#include "platform/picture_view.h"
#include "platform/window_geometry.h"
#include "render/parallel_decode.h"
#include "render/shown_picture.h"

#include <QEventLoop>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include <array>

namespace {
struct TwipsPlace
{
    int left;
    int width;
};
// Left edge and width of Image2(1) … Image2(14); all share top and height.
constexpr std::array<TwipsPlace, 14> thumbnailTwips{{{250, 615},
                                                     {970, 535},
                                                     {1615, 560},
                                                     {2320, 555},
                                                     {3000, 555},
                                                     {3675, 560},
                                                     {4380, 555},
                                                     {5085, 555},
                                                     {5785, 565},
                                                     {6490, 525},
                                                     {7140, 565},
                                                     {7830, 555},
                                                     {8520, 555},
                                                     {9190, 610}}};
constexpr int thumbnailTopTwips = 240;
constexpr int thumbnailHeightTwips = 555;

int pixels(int twips)
{
    return pixelsFromTwips(twips);
}
} // namespace

QRect thumbnailPlace(int index)
{
    if (index < 1 || index > int(thumbnailTwips.size()))
        return {};
    const TwipsPlace& place = thumbnailTwips[size_t(index - 1)];
    return {pixels(place.left), pixels(thumbnailTopTwips), pixels(place.width),
            pixels(thumbnailHeightTwips)};
}

QRect closeIconPlace()
{
    return {pixels(10320), pixels(280), pixels(480), pixels(480)};
}

StripBox::StripBox(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void StripBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    const qreal ratio = devicePixelRatioF();
    if (m_background.size() != size() * ratio)
        m_background =
            SvgPictures::pixmap(QStringLiteral(":/editor/icons/strip.svg"), size(), ratio);
    painter.drawPixmap(0, 0, m_background);
}

void StripBox::mousePressEvent(QMouseEvent* event)
{
    // A press on the strip never places the page's picture.
    event->accept();
}

void EditorWindow::buildStrip()
{
    Picture1 = new StripBox(m_client);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(0, 408, 737, 73);
    Picture1->setAttribute(Qt::WA_NoMousePropagation);
    Picture1->hide();
    for (int i = 1; i <= 14; ++i) {
        Image2[size_t(i)] = new PictureView(Picture1);
        Image2[size_t(i)]->setObjectName(QStringLiteral("Image2_%1").arg(i));
        Image2[size_t(i)]->setGeometry(thumbnailPlace(i));
        Image2[size_t(i)]->setCursor(Qt::PointingHandCursor);
        connect(Image2[size_t(i)], &PictureView::clicked, this, [this, i] { Image2_Click(i); });
    }
    Image3 = new PictureView(Picture1);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->setGeometry(closeIconPlace());
    Image3->setImage(
        SvgPictures::pixmap(QStringLiteral(":/editor/icons/close.svg"), closeIconPlace().size())
            .toImage());
    Image3->setCursor(Qt::PointingHandCursor);
    Image3->setToolTip(tr("Vorschau schließen"));
    connect(Image3, &PictureView::clicked, this, [this] { Image3_Click(); });
}

// Loads one thumbnail at its own size. A picture that cannot be read leaves
// the thumbnail as it was; an empty path empties it. A picture already
// decoded at least at thumbnail size is reused instead of decoding its file
// a second time.
void EditorWindow::loadThumbnail(int index, const QString& path, const QImage& alreadyDecoded)
{
    if (index < 1 || index > 14)
        return;
    PictureView* thumbnail = Image2[size_t(index)];
    const QSize size = thumbnail->size();
    const qreal ratio = thumbnail->devicePixelRatioF();
    const QSize devicePixels = decodeSizeFor(size, ratio);
    if (!alreadyDecoded.isNull() && alreadyDecoded.width() >= devicePixels.width() &&
        alreadyDecoded.height() >= devicePixels.height()) {
        thumbnail->setImage(
            withDevicePixelRatio(alreadyDecoded.scaled(devicePixels, Qt::IgnoreAspectRatio,
                                                       Qt::SmoothTransformation),
                                 ratio),
            alreadyDecoded.size());
        return;
    }
    // Thumbnails keep the picture's proportions.
    if (const auto loaded =
            shownPicture(m_pictures, pictureDecoderOf(m_platform), path, size, ratio))
        thumbnail->setImage(loaded->image, loaded->naturalSize);
}

// The fourteen decodes run on all cores while the window goes on turning its
// event loop; each thumbnail is set as its picture arrives, and the toggle
// returns once all have, so it leaves the strip as the one-by-one loading
// would. Toggling again or replacing the show drops what has not arrived.
void EditorWindow::loadThumbnailsInParallel()
{
    delete m_stripRun.data();
    Document& document = m_session.document();
    QList<PictureRequest> requests;
    std::vector<int> indexes;
    for (int i = 1; i <= 14; ++i) {
        if (const DiaRecord* dia = document.Dias(i)) {
            const PictureView* thumbnail = Image2[size_t(i)];
            requests.append({dia->PicturePath,
                             decodeSizeFor(thumbnail->size(), thumbnail->devicePixelRatioF())});
            indexes.push_back(i);
        }
        document.PreviewSlides[size_t(i)] = i;
    }
    PictureRun* run = decodePictures(*m_pictures, requests, DeliveryOrder::AsReady, this);
    m_stripRun = run;
    run->delivered = [this, requests, indexes](int at,
                                               const std::optional<LoadedPicture>& picture) {
        // A picture that cannot be read leaves its thumbnail as it was; one
        // whose slot has meanwhile got another picture is no longer wanted.
        const int index = indexes[size_t(at)];
        const DiaRecord* dia = m_session.document().Dias(index);
        if (!picture || !dia || dia->PicturePath != requests[at].path)
            return;
        PictureView* thumbnail = Image2[size_t(index)];
        thumbnail->setImage(withDevicePixelRatio(picture->image, thumbnail->devicePixelRatioF()),
                            picture->naturalSize);
    };
    QEventLoop waiting;
    bool done = false;
    run->finished = [&waiting, &done] {
        done = true;
        waiting.quit();
    };
    connect(run, &QObject::destroyed, &waiting, &QEventLoop::quit);
    connect(&m_session, &ShowSession::showReplaced, &waiting, &QEventLoop::quit);
    run->start();
    const QPointer<QObject> alive(run);
    if (!done)
        waiting.exec();
    // Done, or cut short (a replaced show, the program ending): what has not
    // arrived is dropped with the run.
    delete alive.data();
}

void EditorWindow::Check1_Click()
{
    if (!Check1->isChecked()) {
        Picture1->hide();
        return;
    }
    Picture1->show();
    Picture1->raise();
    if (m_pictures) {
        loadThumbnailsInParallel();
        return;
    }
    Document& document = m_session.document();
    for (int i = 1; i <= 14; ++i) {
        if (const DiaRecord* dia = document.Dias(i))
            loadThumbnail(i, dia->PicturePath);
        document.PreviewSlides[size_t(i)] = i;
    }
}

// Turns to the page the thumbnail stands for, once the toggle or the page
// view has given it one.
void EditorWindow::Image2_Click(int index)
{
    if (index < 0 || index >= Document::PreviewSlots)
        return;
    const std::optional<double> page = m_session.document().PreviewSlides[size_t(index)];
    if (!page || *page == 0)
        return;
    m_session.setPageText(plainForm(*page));
}

void EditorWindow::Image3_Click()
{
    Check1->setChecked(false);
    Picture1->hide();
}

// The strip's top follows the window's outer height, title bar and borders
// included, so it keeps its distance from the bottom as the window is sized.
void EditorWindow::Form_Resize()
{
    if (!Picture1)
        return;
    const int outerHeight = frameGeometry().height();
    Picture1->move(Picture1->x(), outerHeight - 2 * Picture1->height());
}

// The page view's last step: pages 1 to 14 bring their thumbnail up to date,
// whether the strip is shown or not.
void EditorWindow::thumbnailStep(double pageValue, const QImage& decodedFromPath)
{
    if (!(pageValue < 15))
        return;
    const std::optional<int> index = rounded<int>(pageValue);
    if (!index || *index < 0 || *index >= Document::PreviewSlots)
        return;
    Document& document = m_session.document();
    if (const DiaRecord* dia = document.Dias(*index))
        loadThumbnail(*index, dia->PicturePath, decodedFromPath);
    document.PreviewSlides[size_t(*index)] = pageValue;
}
