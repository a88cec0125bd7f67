#pragma once

#include "document/show.h"
#include "document/text_slide.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

// The look of a text slide on a screen: the background (or its gradient)
// over the whole screen, the title and below it the subtitle, centred and
// wrapped within the screen, at the top, the middle or the bottom.
QImage textSlideImage(const TextSlide& text, QSize screen);
QByteArray textSlidePng(const TextSlide& text, QSize screen);

// Where a text slide's picture is kept while its show has no folder of its
// own (or until it is saved): a folder in the user's data folder.
QString textSlidePictureFolder();

// Writes the slide's PNG to `path` through the safe write, unless the file
// there already holds the same bytes.
struct TextSlidePictureFailure
{
    QString path;
    QString reason;
};
std::optional<TextSlidePictureFailure> writeTextSlidePicture(const TextSlide& text, QSize screen,
                                                             const QString& path);

// The PNG of every text slide of the show into `folder` (the show file's),
// under the name its record gives it, so that the show read there, by any
// reader, finds its pictures. Only names of the form textSlidePictureName()
// gives are written: a record read from a file never steers the save onto
// another file. The first failure stops it.
std::optional<TextSlidePictureFailure> writeTextSlidePictures(const Show& show,
                                                              const QString& folder);
