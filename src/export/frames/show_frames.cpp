#include "show_frames.h"

#include "document/conversions.h"
#include "document/document.h"
#include "document/picture_search.h"
#include "export/export_plan.h"
#include "platform/picture_loader.h"
#include "render/picture_source.h"

#include <QFileInfo>
#include <QPaintEngine>
#include <QPainter>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>

namespace {
// No picture is decoded larger than this per side, whatever the slide asks.
constexpr double largestDecodedSide = 16384;

bool loadable(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isFile() && PictureLoader::size(path).has_value();
}
} // namespace

QString showMusicFile(const Document& document, const QString& showFolder)
{
    const QString music = showMusicOf(document);
    if (music.isEmpty() || QFileInfo(music).isFile())
        return music;
    const QString found = ShowFolderSearch(showFolder.isEmpty() ? QStringLiteral(".") : showFolder)
                              .find(QString(), music);
    return found.isEmpty() ? music : found;
}

ShowFrames::ShowFrames(const Document& document, QSize screen, QString showFolder)
    : m_screen(screen)
{
    // Captions are measured at the resolution an image is painted at, which
    // is the screen's, as the player measures them on its window.
    const QImage reference(1, 1, QImage::Format_RGB32);
    m_lookDpi = reference.logicalDpiY();
    if (showFolder.isEmpty())
        showFolder = QStringLiteral(".");
    PictureSource::ShowFolder pictures(showFolder);

    SlideLook look = startingSlideLook(screen);
    QString shownBefore;
    QSet<QString> reported;
    const int slideCount = document.occupiedCount();
    for (int slot = 1; slot <= slideCount; ++slot) {
        const DiaRecord* dia = document.Dias(slot);
        const DiaTextRecord* caption = document.DiaTexts(slot);
        if (!dia || !caption)
            break;
        QString file = pictures.find(*dia, loadable);
        if (file.isEmpty()) {
            const QString named = dia->PictureName.isEmpty() ? dia->PicturePath : dia->PictureName;
            if (!reported.contains(named)) {
                reported.insert(named);
                m_missing.append(named);
            }
            file = shownBefore;
        } else {
            file = QFileInfo(file).absoluteFilePath();
            shownBefore = file;
        }
        look = composeSlideLook(look, *dia, *caption, &reference);
        m_slides.push_back({look, file, dia->Effect, dia->Duration});
    }
}

const SlideLook& ShowFrames::look(int index) const
{
    return m_slides.at(size_t(index)).look;
}

QString ShowFrames::pictureFile(int index) const
{
    return m_slides.at(size_t(index)).pictureFile;
}

TransitionPlan ShowFrames::transitionInto(int index) const
{
    const Slide& slide = m_slides.at(size_t(index));
    return transitionFor(slide.effect, slide.duration);
}

std::vector<video::TimelineSlide> ShowFrames::timelineSlides() const
{
    std::vector<video::TimelineSlide> slides;
    slides.reserve(m_slides.size());
    for (const Slide& slide : m_slides) {
        // Any time above 0 stands at least a millisecond, as in the player;
        // 0, negative and unreadable times are the video's 5 seconds.
        int ms = 0;
        if (slide.duration > 0)
            ms = std::max(
                1, rounded<int>(double(slide.duration)).value_or(std::numeric_limits<int>::max()));
        slides.push_back({ms, slide.effect});
    }
    return slides;
}

QSize ShowFrames::pictureSize(int index, const QTransform& toDevice, const QRectF& target,
                              bool deviceScales) const
{
    if (index < 0 || index >= count() || m_screen.isEmpty() || target.isEmpty())
        return {};
    const Slide& slide = m_slides[size_t(index)];
    if (slide.pictureFile.isEmpty() || slide.look.pictureRect.isEmpty())
        return {};
    QTransform transform = toDevice;
    transform.translate(target.left(), target.top());
    transform.scale(target.width() / m_screen.width(), target.height() / m_screen.height());
    const QRectF onDevice = transform.mapRect(QRectF(slide.look.pictureRect));
    const auto side = [](qreal length) {
        return int(std::ceil(std::clamp(double(length), 1.0, largestDecodedSide)));
    };
    QSize size(side(onDevice.width()), side(onDevice.height()));
    // A device that scales pictures itself (the PDF) takes them at their own
    // resolution when that is less: more pixels would only make the file larger.
    if (deviceScales) {
        if (const std::optional<QSize> natural = PictureLoader::size(slide.pictureFile))
            size = size.boundedTo(*natural);
    }
    return size;
}

QImage ShowFrames::picture(int index, QSize size) const
{
    if (!size.isValid() || size.isEmpty())
        return {};
    std::optional<LoadedPicture> loaded = PictureLoader::load(pictureFile(index), size);
    return loaded ? std::move(loaded->image) : QImage();
}

void ShowFrames::paint(QPainter& painter, int index, const QRectF& target) const
{
    const bool deviceScales =
        painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Pdf;
    paint(painter, index, target,
          picture(index, pictureSize(index, painter.transform(), target, deviceScales)));
}

void ShowFrames::paint(QPainter& painter, int index, const QRectF& target,
                       const QImage& picture) const
{
    if (index < 0 || index >= count() || m_screen.isEmpty() || target.isEmpty())
        return;
    const Slide& slide = m_slides[size_t(index)];
    painter.save();
    painter.setClipRect(target, Qt::IntersectClip);
    painter.translate(target.topLeft());
    painter.scale(target.width() / m_screen.width(), target.height() / m_screen.height());

    SlideLook look = slide.look;
    // Points are turned into pixels at the device's resolution: a device of
    // another resolution (the PDF) gets the size that covers the same share
    // of the screen.
    const int deviceDpi = painter.device() ? painter.device()->logicalDpiY() : m_lookDpi;
    if (deviceDpi > 0 && deviceDpi != m_lookDpi && look.captionFont.pointSizeF() > 0)
        look.captionFont.setPointSizeF(look.captionFont.pointSizeF() * m_lookDpi / deviceDpi);

    paintSlide(painter, look, picture);
    painter.restore();
}

QImage ShowFrames::page(int index, QSize size) const
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    paint(painter, index, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

QImage ShowFrames::frame(int index, QSize size) const
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    paint(painter, index, video::pageRectInFrame(m_screen, size));
    return image;
}

video::ComposeFrame videoFrameComposer(std::shared_ptr<const ShowFrames> frames)
{
    // The pages of the slide on view and the one coming in: a still is
    // composed once, and a transition's frames reuse both pages.
    struct Page
    {
        int slide;
        QImage image;
    };
    auto pages = std::make_shared<std::deque<Page>>();
    return [frames = std::move(frames), pages](QImage& frame, const video::FrameRequest& request) {
        const QRect target = video::pageRectInFrame(frames->screen(), frame.size());
        const auto page = [&](int slide) -> QImage {
            for (const Page& known : *pages) {
                if (known.slide == slide && known.image.size() == target.size())
                    return known.image;
            }
            pages->push_back({slide, frames->page(slide, target.size())});
            if (pages->size() > 2)
                pages->pop_front();
            return pages->back().image;
        };
        QPainter painter(&frame);
        if (request.fromSlide == request.toSlide || request.effect == TransitionKind::Cut)
            painter.drawImage(target.topLeft(), page(request.toSlide));
        else
            paintTransition(painter, request.effect, page(request.fromSlide), page(request.toSlide),
                            request.progress, target);
    };
}

SlidePainter renderedSlidePainter(const Document& document, QSize screenPixels, QString showFolder)
{
    auto frames = std::make_shared<const ShowFrames>(document, screenPixels, std::move(showFolder));
    // The PDF's pages are painted with no transformation of their own, and
    // the PDF scales the pictures itself.
    return SlidePainter(
        [frames](int slot, QRectF pageRect) {
            return frames->picture(slot - 1,
                                   frames->pictureSize(slot - 1, QTransform(), pageRect, true));
        },
        [frames](QPainter& painter, int slot, QRectF pageRect, const QImage& picture) {
            frames->paint(painter, slot - 1, pageRect, picture);
        });
}
