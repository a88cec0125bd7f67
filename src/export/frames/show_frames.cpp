#include "show_frames.h"

#include "document/conversions.h"
#include "document/document.h"
#include "document/picture_search.h"
#include "export/export_plan.h"
#include "platform/picture_loader.h"

#include <QFileInfo>
#include <QPainter>
#include <QSet>

namespace {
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
    ShowFolderSearch search(showFolder);

    SlideLook look = startingSlideLook(screen);
    QString shownBefore;
    QSet<QString> reported;
    const int slideCount = document.occupiedCount();
    for (int slot = 1; slot <= slideCount; ++slot) {
        const DiaRecord* dia = document.Dias(slot);
        const DiaTextRecord* caption = document.DiaTexts(slot);
        if (!dia || !caption)
            break;
        QString file = loadable(dia->PicturePath)
                           ? dia->PicturePath
                           : search.find(dia->PictureName, dia->PicturePath, loadable);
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

std::vector<TimelineSlide> ShowFrames::timelineSlides() const
{
    std::vector<TimelineSlide> slides;
    slides.reserve(m_slides.size());
    for (const Slide& slide : m_slides)
        slides.push_back({slide.duration, slide.effect});
    return slides;
}

QImage ShowFrames::picture(int index, QSize devicePixels) const
{
    const QString& file = m_slides.at(size_t(index)).pictureFile;
    if (file.isEmpty() || devicePixels.isEmpty())
        return {};
    // More pixels than the file holds would add nothing but bytes (the PDF
    // keeps what it is given); the painter stretches it instead.
    const QSize size = devicePixels.boundedTo(PictureLoader::size(file).value_or(devicePixels));
    std::optional<LoadedPicture> loaded = PictureLoader::load(file, size);
    return loaded ? std::move(loaded->image) : QImage();
}

QImage ShowFrames::page(int index, QSize size) const
{
    return framePage(*this, index, size);
}

QImage ShowFrames::frame(int index, QSize size) const
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    paintFrame(painter, *this, TimelinePosition::still(index),
               video::pageRectInFrame(m_screen, size));
    return image;
}

video::ComposeFrame videoFrameComposer(std::shared_ptr<const ShowFrames> frames)
{
    auto pages = std::make_shared<FramePages>();
    return [frames = std::move(frames), pages](QImage& frame, const TimelinePosition& position) {
        QPainter painter(&frame);
        paintFrame(painter, *frames, position,
                   video::pageRectInFrame(frames->screen(), frame.size()), pages.get());
    };
}

SlidePainter renderedSlidePainter(const Document& document, QSize screenPixels, QString showFolder)
{
    auto frames = std::make_shared<const ShowFrames>(document, screenPixels, std::move(showFolder));
    return [frames](QPainter& painter, int slot, QRectF pageRect) {
        paintFrame(painter, *frames, TimelinePosition::still(slot - 1), pageRect);
    };
}
