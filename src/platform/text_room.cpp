/*
 * Widens labels and buttons whose text is cut off and shifts their neighbours to match.
 * fitTextsInRow works in passes: it puts each control back at its remembered place, asks
 * missingTextWidth for the shortfall there, then lays the row out from left to right with a
 * running shift. The remembered places live on the widgets themselves, so repeated fitting does
 * not add up.
 */
#include "text_room.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVariant>

#include <algorithm>

namespace {

QString shownText(QString text)
{
    // Drops an ampersand unless another follows it: "&Open" is measured as "Open", and "A && B" as
    // "A & B".
    static const QRegularExpression accelerator(QStringLiteral("&(?!&)"));
    return text.remove(accelerator);
}

constexpr char describedPlace[] = "kormelDescribedGeometry";

// The first call stores the geometry as a dynamic property; later calls return that stored place
// even after the control was moved or widened.
QRect describedGeometry(QWidget* control)
{
    const QVariant kept = control->property(describedPlace);
    if (kept.isValid())
        return kept.toRect();
    control->setProperty(describedPlace, control->geometry());
    return control->geometry();
}

} // namespace

int missingTextWidth(const QWidget* control)
{
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        if (label->text().isEmpty() || label->wordWrap())
            return 0;
        const int needed = label->fontMetrics().horizontalAdvance(shownText(label->text()));
        // A negative indent counts as zero, so it cannot enlarge the room.
        const int room = label->contentsRect().width() - 2 * std::max(label->indent(), 0);
        return std::max(0, needed - room);
    }
    const auto* button = qobject_cast<const QAbstractButton*>(control);
    if (!button || button->text().isEmpty())
        return 0;
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(button))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton*>(button))
        contents = QStyle::SE_RadioButtonContents;
    else if (!qobject_cast<const QPushButton*>(button))
        return 0;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const int room = button->style()->subElementRect(contents, &option, button).width();
    const int needed = button->fontMetrics().horizontalAdvance(shownText(button->text()));
    return std::max(0, needed - room);
}

void fitTextsInRow(const QList<QWidget*>& row, QWidget* yielding, RowRoom room)
{
    QList<QRect> places;
    for (QWidget* control : row) {
        places.append(describedGeometry(control));
        // The reset must come before measuring, because missingTextWidth reads the current width
        // and would find no shortfall in a control that is already widened.
        control->setGeometry(places.last());
    }
    QList<int> growth;
    int total = 0;
    for (QWidget* control : row) {
        growth.append(missingTextWidth(control));
        total += growth.last();
    }
    // With a total growth of 12 the row starts 12 pixels further left, and the shift is back at 0
    // after the last control.
    int shift = !yielding && room == RowRoom::Before ? -total : 0;
    for (qsizetype i = 0; i < row.size(); ++i) {
        QRect place = places.at(i).translated(shift, 0);
        if (row.at(i) == yielding) {
            // A yielding control 100 wide with a total of 30 becomes 70, and what follows starts
            // 30 further left until later growth makes up for it.
            place.setWidth(std::max(1, place.width() - total));
            shift -= total;
        }
        place.setWidth(place.width() + growth.at(i));
        shift += growth.at(i);
        row.at(i)->setGeometry(place);
    }
}
