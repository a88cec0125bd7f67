#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QSize>
#include <QString>

#include <optional>

class QWidget;
struct DiaTextRecord;
struct PictureBox;

// How a slide's stored values become widget values, alike on the editor's
// page, in the slide dialog's preview on it and in the player.

// Page positions and sizes are single floats; widgets hold them rounded.
// Values no widget can take make the step fail.
std::optional<int> widgetCoordinate(float value);
std::optional<int> widgetExtent(float value);

// The page colour number: the leading number of BackColor, rounded (0, black,
// when the text holds none).
std::optional<qint64> pageColorNumber(const QString& backColor);
// The caption colour number: the whole of ForeColor as a number, rounded.
std::optional<qint64> captionColorNumber(const QString& foreColor);
// A colour number as a colour; fails outside 0 … 16777215.
std::optional<QColor> colorOf(std::optional<qint64> number);

void setWidgetColor(QWidget* widget, QPalette::ColorRole role, const QColor& color);

// Moves the caption beside the picture by the placement word; a word that
// places nothing, or a place no widget can take, leaves it where it is.
void placeCaptionBeside(QWidget* caption, const QString& alignment, const PictureBox& picture);

// The caption font: the family, then bold, italic and underline from their
// flags (a flag text that is no boolean switches its style on), then the
// size in points. An empty family or a size no caption can have leaves that
// part of font as it was.
QFont captionFont(QFont font, const DiaTextRecord& caption);

// The caption's text as far as a screen of the given size can show it in
// either of two fonts (the page measures a caption in the font of the page
// before, then applies its own): see captionPartShown.
QString captionTextShown(const QString& text, QSize screen, const QFont& before,
                         const QFont& after);
