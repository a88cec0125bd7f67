#pragma once

#include "export/pdf/pdf_export.h"
#include "export/video/video_export.h"
#include "render/frame_painter.h"
#include "render/slide_look.h"
#include "render/timeline.h"

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTransform>

#include <memory>
#include <vector>

class QPainter;
class Show;

// The show's slides composed as the player composes them, the frame source
// behind the video's frames and the PDF's pages (painted by paintFrame).
//
// The player composes every slide from the look of the slide before it, and
// a slide whose picture cannot be loaded keeps showing the picture before.
// So the looks are worked out once, in order, for the whole show; painting a
// slide then needs only its look and its picture file.
class ShowFrames : public FrameSource
{
public:
    // Every slide of the show, laid out on the show's screen. Pictures are
    // sought as the player seeks them: at their stored path, else by their
    // bare name in showFolder (the working folder when that is empty).
    ShowFrames(const Show& show, QString showFolder);

    int count() const override { return int(m_slides.size()); }
    QSize screen() const override { return m_screen; }

    // Slide `index` (0 is the first) as the player composes it.
    const SlideLook& look(int index) const override;
    // The slide's picture decoded at `devicePixels`; any thread.
    QImage picture(int index, QSize devicePixels) const override;
    QImage layoutPicture(int index, int cell, QSize cellPixels) const override;
    // The files of a slide of several pictures, in cell order (empty for a
    // picture found nowhere); none for a slide of one picture.
    QStringList cellFiles(int index) const;
    int captionDpi() const override { return m_lookDpi; }
    // How the slide's picture moves: its own motion from the companion, an
    // automatic one with its frames chosen from the picture.
    SlideMotion motion(int index) const override;
    // The file whose picture the slide shows: its own, or the one shown
    // before it when its own cannot be loaded. Empty when there is none.
    QString pictureFile(int index) const;
    // The pictures found neither at their path nor in the show folder, each
    // named once as the slide names it.
    const QStringList& missingPictures() const { return m_missing; }

    // The slides' display times and transition words, for the timeline.
    std::vector<TimelineSlide> timelineSlides() const;

    // The size the PDF decodes the slide's picture at, for a painter whose
    // transformation is toDevice; invalid when the slide shows none (or
    // several, each decoded for its cell by layoutPicture()). A device
    // that scales pictures itself gets them no larger than the file's own.
    QSize pictureSize(int index, const QTransform& toDevice, const QRectF& target,
                      bool deviceScales) const;
    // The slide's screen as an image of `size`.
    QImage page(int index, QSize size) const;
    // A video frame of `size` showing the slide: its screen scaled
    // uniformly and centred, black around.
    QImage frame(int index, QSize size) const;

private:
    struct Slide
    {
        SlideLook look;
        QString pictureFile;
        QStringList cellFiles;
        QString effect;
        float duration = 0;
        SlideMotion motion;
    };
    QSize m_screen;
    int m_lookDpi = 96; // the resolution the captions were measured at
    std::vector<Slide> m_slides;
    QStringList m_missing;
};

// The file of the show's music for the video: the stored path when it is a
// file, else a file of its bare name in the show folder, as the player finds
// it. A path found nowhere is given back as it is, so the export says that it
// is missing rather than leaving the video mute. Empty: no music.
QString showMusicFile(const Show& show, const QString& showFolder);

// The video's frames, painted by paintFrame into the page's place in the
// frame; a transition's frames compose each of its two pages once.
video::ComposeFrame videoFrameComposer(std::shared_ptr<const ShowFrames> frames);

// The PDF's painter: every page composed as the player composes the slide,
// the pictures decoded ahead at the PDF's resolution or their own, whichever
// is less, and painted by paintFrame.
SlidePainter renderedSlidePainter(const Show& show, QString showFolder);
