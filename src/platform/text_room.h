#pragma once

#include <QList>

class QWidget;

// Rows of controls placed at fixed positions, made for the German texts. In a
// language with longer words a label or button needs more room than its
// place gives; the row then gives it that room instead of cutting its text.

// How many pixels the control's text (a label's, a push button's, a check
// box's or a radio button's) lacks to be shown whole; 0 when it fits.
int missingTextWidth(const QWidget* control);

// Where a row takes the room its texts need from.
enum class RowRoom
{
    After,  // the controls after a grown one move right
    Before, // the row grows to the left; its right edge stays
};

// Every control of the row (left to right) that lacks room grows by as much
// and the controls after it move right. With a yielding control, that one
// becomes narrower by all the growth so the row keeps its right edge; without
// one the row takes the room after it or before it. Each control starts again
// from the place it had the first time, so the row can be fitted again after
// its texts changed. In German every text fits and nothing moves.
void fitTextsInRow(const QList<QWidget*>& row, QWidget* yielding = nullptr,
                   RowRoom room = RowRoom::After);
