#pragma once

#include "loaded_picture.h"

#include <QSize>
#include <QString>

class DecodeAhead;

// The picture a window shows in a control of a logical size on a screen of
// this device pixel ratio: decoded at device pixels and marked with the
// ratio, so it paints sharp while the control's place and size stay logical.
// With decoding ahead it comes from the cache when it is there (or is being
// decoded), else it is decoded on the spot through the decoder of `ahead`;
// without it `decodeNow` decodes it on the spot. An invalid size decodes at
// the natural size.
std::optional<LoadedPicture> shownPicture(DecodeAhead* ahead, const PictureDecoder& decodeNow,
                                          const QString& path, QSize logicalSize,
                                          qreal devicePixelRatio);
