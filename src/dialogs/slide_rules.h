#pragma once

#include <QString>

#include <optional>

class Document;

// Display times are typed in seconds, with "," or "." before the decimals,
// and kept in milliseconds. A display time box steps by whole seconds within
// 0 … displaySecondsMaximum (1000000 ms), in the slide dialog and in the
// import alike.
inline constexpr int displaySecondsMaximum = 1000;
inline constexpr int displaySecondsStep = 1;

// The box's leading number of seconds as whole milliseconds (0 when it holds
// no number); nothing when that is no display time a slide can keep.
std::optional<float> millisecondsFromSecondsText(const QString& text);
// Milliseconds as the box shows them in seconds ("2.5", "5", "0.04").
QString secondsText(double milliseconds);

// Rules of the slide and font dialogs that are worth testing without a window.

// The picture chooser's Qt name filter, built from the program's patterns.
QString pictureChooserFilter();

// Where the picture chooser starts: the folder of the picture chosen last,
// or, before any was chosen ("" or the stored default "C:\"), the user's
// Pictures folder (home when there is none).
QString pictureChooserStartFolder(const QString& lastPictureFolder);

// A scaled size box: Str form of the largest whole number not above
// position / 100 × measured; nothing when that does not fit.
std::optional<QString> scaledSizeText(int position, int measured);

// The slot the slide dialog's commit will write: the current page while the
// dialog edits ("BA"), the next free slot otherwise. Nothing when the page
// box holds no usable number.
std::optional<int> targetSlot(const Document& document, std::optional<int> currentPage);

// The text of a number box after stepping it by step (negative: down): the
// box's leading number, whole and kept within minimum … maximum.
QString steppedNumberText(const QString& text, int step, int minimum, int maximum);
