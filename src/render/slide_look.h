#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <optional>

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
