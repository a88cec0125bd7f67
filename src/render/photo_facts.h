#pragma once

#include "document/caption_placeholders.h"

#include <QString>

struct DiaRecord;

// The photo's Exif facts (time taken, GPS position, camera) and its file
// name, read with libexiv2. A file without Exif data, or no picture, gives
// only its name.
PhotoFacts readPhotoFacts(const QString& file);

// The same, kept by file (path, size, modification time) so that painting a
// caption again reads nothing. Safe from any thread.
PhotoFacts photoFactsOf(const QString& file);

// The town of the shipped gazetteer nearest to the position, a larger town
// counting as nearer; empty when none is within reach.
QString townNear(const PhotoFacts::Position& position);

// The caption text as shown for the slide: its placeholders filled from the
// photo the slide shows (its stored path, else the file beside the show), in
// the interface's language. A text without placeholders comes back as it is
// and no file is read.
QString shownCaptionText(const QString& text, const DiaRecord& dia, const QString& showFolder);
QString shownCaptionText(const QString& text, const QString& pictureFile);
