#pragma once

#include "document/caption_entrance.h"
#include "document/layout.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>

#include <limits>
#include <optional>

class QPaintDevice;
class QPainter;
struct DiaRecord;
struct DiaTextRecord;

// How a slide's stored values become what is shown, alike on the editor's
// page, in the slide dialog's preview on it and in the player.

// Page positions and sizes are single floats; what is shown holds them
// rounded. Values no widget could take make the step fail.
std::optional<int> widgetCoordinate(float value);
std::optional<int> widgetExtent(float value);

// The page colour number: the leading number of BackColor, rounded (0, black,
// when the text holds none).
std::optional<qint64> pageColorNumber(const QString& backColor);
// The caption colour number: the whole of ForeColor as a number, rounded.
std::optional<qint64> captionColorNumber(const QString& foreColor);
// A colour number as a colour; fails outside 0 … 16777215.
std::optional<QColor> colorOf(std::optional<qint64> number);

// The caption font: the family, then bold, italic and underline from their
// flags (a flag text that is no boolean switches its style on), then the
// size in points. An empty family or a size no caption can have leaves that
// part of font as it was.
QFont captionFont(QFont font, const DiaTextRecord& caption);

// Where a caption of the given size stands beside the picture by the
// placement word, in whole pixels; nothing for a word that places nothing or
// a place that cannot be shown.
std::optional<QPoint> captionPlace(const QString& alignment, const PictureBox& picture,
                                   QSize caption);

// Where a caption stands on a page of the given size: beside the picture by
// the placement word, then moved to the nearest place inside the page (over
// the picture when there is no room beside it), so that no caption is lost
// off the page. The stored place of the picture is not touched. A word that
// places nothing places nothing here either.
std::optional<QPoint> captionPlaceOnPage(const QString& alignment, const PictureBox& picture,
                                         QSize caption, QSize page);

// The room a one-line caption in the given font needs beside a picture on a
// page: below it ("Unten": the gap and the line), above it ("Oben": the
// line), beside it ("Links", "Rechts": the gap and a fifth of the page); none
// for a word that places no caption.
QSize captionRoom(const QString& alignment, const QFont& font, QSize page);

// The whole percentage (1 … 100) at which a picture of its natural size fits
// an area: what "Dia hinzufügen" proposes for a new picture.
int fittingScale(QSize natural, QSize area);

// The colour that keeps a caption readable over any picture: black around a
// light caption, white around a dark one.
QColor captionOutlineColor(const QColor& caption);

// The caption colour number a new slide starts with on a page of the given
// colour number: white on a dark page, black on a light one.
qint64 readableCaptionColorNumber(qint64 pageColorNumber);

// The size a caption takes for its text: one label line per text line, left
// aligned, tabs expanded, as a Qt label sizes itself. The device gives the
// resolution (the screen's when there is none).
QSize captionSize(const QFont& font, const QString& text, const QPaintDevice* device = nullptr);
// The same, wrapped at word boundaries into lines no wider than maxWidth when
// the caption is wider than that (a page's width).
QSize captionSize(const QFont& font, const QString& text, const QPaintDevice* device, int maxWidth);

// One slide composed on a screen: what paintSlide() paints. Positions are
// screen pixels.
struct SlideLook
{
    QSize screen;
    QColor background = Qt::black;
    QRect pictureRect;
    bool captionShown = false;
    QString captionText;
    QFont captionFont;
    QColor captionColor = Qt::white;
    QRect captionRect;
    // The caption is wider than the screen and is painted in wrapped lines.
    bool captionWraps = false;
    CaptionEntrance captionEntrance = CaptionEntrance::None;

    // A slide of several pictures: each picture's cell in the picture area
    // and the middle of its part shown (shares of the picture). Empty for a
    // slide of one picture, which is stretched into pictureRect.
    struct Cell
    {
        QRect rect;
        QPointF crop;
        bool operator==(const Cell&) const = default;
    };
    QList<Cell> cells;
};

// The look of a slide composed from its records, step by step from the look
// before it: a value that cannot be shown (a size or place no widget could
// take, a colour that is no colour) keeps what the look before had. The
// caption gets its text and font first and is then placed beside the
// picture with its final size.
SlideLook composeSlideLook(const SlideLook& before, const DiaRecord& dia,
                           const DiaTextRecord& caption, const QPaintDevice* device = nullptr);

// The look the player starts from before its first slide: a black screen,
// the picture area at its design place, the caption's starting font. The
// exports start from it too, so their first frame is the player's.
SlideLook startingSlideLook(QSize screen);

// The size to decode a picture of `natural` size at so that it covers a
// cell of `cell` device pixels, proportions kept; never larger than the
// picture itself. The natural size when either is empty.
QSize coverSize(QSize natural, QSize cell);

// Paints a slide's picture area: its one picture stretched into its
// rectangle (1:1 when it already has that size), or, for a slide of several
// pictures, each of `cellPictures` (decoded at coverSize(), in cell order;
// a null one leaves its cell empty) filling its cell, cut at its crop.
void paintPictureArea(QPainter& painter, const SlideLook& look, const QImage& picture,
                      const QList<QImage>& cellPictures = {});

// Paints the caption in a state of its entrance: its text clipped to its
// rectangle as a label paints it, with a thin outline of
// captionOutlineColor so that it reads over any picture.
void paintCaption(QPainter& painter, const SlideLook& look, const CaptionState& state);
// The caption's state `slideMs` after the slide came on view.
CaptionState captionStateOf(const SlideLook& look, double slideMs);

// Paints the look: the background over the whole screen, the picture area,
// and the caption as it stands `slideMs` after the slide came on view.
void paintSlide(QPainter& painter, const SlideLook& look, const QImage& picture,
                const QList<QImage>& cellPictures = {},
                double slideMs = std::numeric_limits<double>::infinity());
// A slide's picture area seen through a frame: the part `frame` of the
// picture (in the picture's own 0 … 1 coordinates) stretched into area and
// clipped to it, smoothly and to the sub-pixel, so a frame that moves a
// fraction of a pixel moves the picture as much.
void paintPictureArea(QPainter& painter, const QRectF& area, const QImage& picture,
                      const QRectF& frame);
