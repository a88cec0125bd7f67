#include "show_frames.h"

#include "document/conversions.h"
#include "document/picture_search.h"
#include "document/show.h"
#include "document/slide_layout.h"
#include "export/export_plan.h"
#include "platform/picture_loader.h"
#include "render/automatic_motion.h"
#include "render/photo_facts.h"
#include "render/picture_source.h"

#include <QFileInfo>
#include <QPaintEngine>
#include <QPainter>
#include <QSet>
#include <QThreadPool>

namespace {
// No picture is decoded larger than this per side, whatever the slide asks.
constexpr double largestDecodedSide = 16384;

bool loadable(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isFile() && PictureLoader::size(path).has_value();
}
} // namespace

QString showMusicFile(const Show& show, const QString& showFolder)
{
    const QString music = showMusicOf(show);
    // Music that is found nowhere comes back as stored, so a result that is not empty may still
    // name a file that does not exist.
    if (music.isEmpty() || QFileInfo(music).isFile())
        return music;
    const QString found = ShowFolderSearch(showFolder.isEmpty() ? QStringLiteral(".") : showFolder)
                              .find(QString(), music);
    return found.isEmpty() ? music : found;
}

ShowFrames::ShowFrames(const Show& show, QString showFolder) : m_screen(show.screen())
{
    // Captions are measured at the resolution an image is painted at, which
    // is the screen's, as the player measures them on its window.
    const QImage reference(1, 1, QImage::Format_RGB32);
    m_lookDpi = reference.logicalDpiY();
    if (showFolder.isEmpty())
        showFolder = QStringLiteral(".");
    PictureSource::ShowFolder pictures(showFolder);

    SlideLook look = startingSlideLook(m_screen);
    QString shownBefore;
    // Names already in m_missing, so a picture missing on several slides is listed once.
    QSet<QString> reported;
    for (const ::Slide& slide : show.slides()) {
        const DiaRecord* dia = &slide.dia();
        const DiaTextRecord* caption = &slide.caption();
        QString file = pictures.find(*dia, loadable);
        DiaTextRecord shownCaption = *caption;
        shownCaption.Text = shownCaptionText(caption->Text, file);
        if (file.isEmpty()) {
            const QString named = dia->PictureName.isEmpty() ? dia->PicturePath : dia->PictureName;
            if (!reported.contains(named)) {
                reported.insert(named);
                m_missing.append(named);
            }
            // A missing picture leaves the last found one standing: files A, missing, B show A, A,
            // B. Before the first found picture the path stays empty and nothing is decoded.
            file = shownBefore;
        } else {
            file = QFileInfo(file).absoluteFilePath();
            shownBefore = file;
        }
        // Builds on the look of the slide before, so no slide can be skipped or taken out of turn.
        look = composeSlideLook(look, *dia, shownCaption, &reference);
        QStringList cells;
        if (!look.cells.isEmpty()) {
            for (const PictureLayer& layer : picturesOf(*dia)) {
                const DiaRecord named = recordNaming(layer);
                const QString found = pictures.find(named, loadable);
                if (found.isEmpty()) {
                    const QString shown = layer.name.isEmpty() ? layer.path : layer.name;
                    if (!reported.contains(shown)) {
                        reported.insert(shown);
                        m_missing.append(shown);
                    }
                }
                // A missing picture still adds an empty entry; otherwise the later files would
                // move into the wrong cells.
                cells.append(found.isEmpty() ? QString() : QFileInfo(found).absoluteFilePath());
            }
        }
        m_slides.push_back({look, file, cells, dia->Effect, dia->Duration, motionOf(*dia)});
    }
    // Automatic frames still to be chosen are chosen on all cores while the
    // export begins; a slide reached before its frames waits for them.
    for (size_t i = 0; i < m_slides.size(); ++i) {
        const Slide& slide = m_slides[i];
        // motion() later asks with the same motion, file, picture size and index; keep the two
        // calls alike.
        prepareMotion(slide.motion, slide.pictureFile, QSizeF(slide.look.pictureRect.size()),
                      int(i), *QThreadPool::globalInstance());
    }
}

const SlideLook& ShowFrames::look(int index) const
{
    // at() throws std::out_of_range for a bad index, whereas pictureSize answers one with an empty
    // size.
    return m_slides.at(size_t(index)).look;
}

SlideMotion ShowFrames::motion(int index) const
{
    const Slide& slide = m_slides.at(size_t(index));
    return playedMotion(slide.motion, slide.pictureFile, QSizeF(slide.look.pictureRect.size()),
                        index);
}

QString ShowFrames::pictureFile(int index) const
{
    return m_slides.at(size_t(index)).pictureFile;
}

std::vector<TimelineSlide> ShowFrames::timelineSlides() const
{
    std::vector<TimelineSlide> slides;
    slides.reserve(m_slides.size());
    for (const Slide& slide : m_slides)
        slides.push_back({slide.duration, slide.effect, slide.motion.moves()});
    return slides;
}

QSize ShowFrames::pictureSize(int index, const QTransform& toDevice, const QRectF& target,
                              bool deviceScales) const
{
    // An empty screen must be turned away here because its sides are divisors below.
    if (index < 0 || index >= count() || m_screen.isEmpty() || target.isEmpty())
        return {};
    const Slide& slide = m_slides[size_t(index)];
    // A slide of several pictures decodes each for its cell as it is painted.
    if (slide.pictureFile.isEmpty() || slide.look.pictureRect.isEmpty() ||
        !slide.look.cells.isEmpty())
        return {};
    QTransform transform = toDevice;
    // Operations added later apply to a point first: slide coordinates are scaled to the target,
    // then shifted to its corner, then mapped to the device. With a screen of 1920 by 1080, a
    // target of 960 by 540 and no device transform, a picture of 800 by 600 covers 400 by 300.
    transform.translate(target.left(), target.top());
    transform.scale(target.width() / m_screen.width(), target.height() / m_screen.height());
    const QRectF onDevice = transform.mapRect(QRectF(slide.look.pictureRect));
    const auto side = [](qreal length) {
        // Clamped before the conversion to int, so a huge transform cannot overflow it, and
        // rounded up so that no part of a pixel is lacking.
        return int(std::ceil(std::clamp(double(length), 1.0, largestDecodedSide)));
    };
    // A moving picture as large as its smallest frame needs.
    const QSizeF zoom = motionDecodeScale(motion(index));
    // The zoom is applied before the limit: 400 by 300 with a zoom of 1.5 both ways gives 600 by
    // 450. Each side is limited by itself, so beyond the limit the proportions can change.
    QSize size(side(onDevice.width() * zoom.width()), side(onDevice.height() * zoom.height()));
    // A device that scales pictures itself (the PDF) takes them at their own
    // resolution when that is less: more pixels would only make the file larger.
    if (deviceScales) {
        // boundedTo takes the smaller value of each side: 4000 by 3000 wanted from a file of 1600
        // by 1200 gives 1600 by 1200. If the file's size cannot be read, the computed size stands.
        if (const std::optional<QSize> natural = PictureLoader::size(slide.pictureFile))
            size = size.boundedTo(*natural);
    }
    return size;
}

QImage ShowFrames::picture(int index, QSize size) const
{
    // The empty size pictureSize returns for slides without one picture to decode ends here as a
    // null image.
    if (!size.isValid() || size.isEmpty())
        return {};
    std::optional<LoadedPicture> loaded = PictureLoader::load(pictureFile(index), size);
    return loaded ? std::move(loaded->image) : QImage();
}

QStringList ShowFrames::cellFiles(int index) const
{
    return m_slides.at(size_t(index)).cellFiles;
}

QImage ShowFrames::layoutPicture(int index, int cell, QSize cellPixels) const
{
    // value() gives an empty string for a cell beyond the list, which then counts like a missing
    // picture; the slide index itself must be valid.
    const QString file = cellFiles(index).value(cell);
    if (file.isEmpty() || cellPixels.isEmpty())
        return {};
    const std::optional<QSize> natural = PictureLoader::size(file);
    if (!natural)
        return {};
    std::optional<LoadedPicture> loaded =
        PictureLoader::load(file, coverSize(*natural, cellPixels));
    return loaded ? std::move(loaded->image) : QImage();
}

QImage ShowFrames::page(int index, QSize size) const
{
    return framePage(*this, index, size);
}

QImage ShowFrames::frame(int index, QSize size) const
{
    QImage image(size, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, and the page need not cover the whole frame, so the
    // rest has to be painted black.
    image.fill(Qt::black);
    QPainter painter(&image);
    paintFrame(painter, *this, TimelinePosition::still(index),
               video::pageRectInFrame(m_screen, size));
    return image;
}

video::ComposeFrame videoFrameComposer(std::shared_ptr<const ShowFrames> frames)
{
    // Shared, because std::function may be copied: all copies of the composer then use the same
    // pages from frame to frame.
    auto pages = std::make_shared<FramePages>();
    return [frames = std::move(frames), pages](QImage& frame, const TimelinePosition& position) {
        QPainter painter(&frame);
        paintFrame(painter, *frames, position,
                   video::pageRectInFrame(frames->screen(), frame.size()), pages.get());
    };
}

namespace {
// One slide of the show with its picture decoded beforehand (on a worker).
class PreparedSlide : public FrameSource
{
public:
    // Keeps a reference to frames, which must outlive this object; renderedSlidePainter makes one
    // just for the length of a paintFrame call.
    PreparedSlide(const ShowFrames& frames, int index, const QImage& picture)
        : m_frames(frames), m_index(index), m_picture(picture)
    {}
    QSize screen() const override { return m_frames.screen(); }
    int count() const override { return m_frames.count(); }
    const SlideLook& look(int slide) const override { return m_frames.look(slide); }
    QImage picture(int slide, QSize) const override
    {
        // The size asked for is ignored, as the picture was already decoded for this page. Another
        // slide gets a null image instead of a fresh decoding.
        return slide == m_index ? m_picture : QImage();
    }
    QImage layoutPicture(int slide, int cell, QSize cellPixels) const override
    {
        // Pictures in cells are not prepared, since pictureSize is empty for such slides; they are
        // decoded here while painting.
        return m_frames.layoutPicture(slide, cell, cellPixels);
    }
    int captionDpi() const override { return m_frames.captionDpi(); }
    SlideMotion motion(int slide) const override { return m_frames.motion(slide); }

private:
    const ShowFrames& m_frames;
    int m_index;
    QImage m_picture;
};
} // namespace

SlidePainter renderedSlidePainter(const Show& show, QString showFolder)
{
    // Both functions below hold a share, so the show is laid out once and lives as long as either
    // of them.
    auto frames = std::make_shared<const ShowFrames>(show, std::move(showFolder));
    // The PDF's pages are painted with no transformation of their own, and
    // the PDF scales the pictures itself.
    return SlidePainter(
        [frames](int slot, QRectF pageRect) {
            // Slots count from 1 and slides from 0, so slot 3 is the slide with index 2.
            return frames->picture(slot - 1,
                                   frames->pictureSize(slot - 1, QTransform(), pageRect, true));
        },
        [frames](QPainter& painter, int slot, QRectF pageRect, const QImage& picture) {
            paintFrame(painter, PreparedSlide(*frames, slot - 1, picture),
                       TimelinePosition::still(slot - 1), pageRect);
        });
}
