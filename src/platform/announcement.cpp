/*
 * Builds the spoken text for a slide and puts a description on a control, raising accessibility
 * events only when the text differs from the one already set.
 */
#include "announcement.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QFileInfo>
#include <QWidget>

QString slideDescription(int slide, int slideCount, const QString& picturePath,
                         const QString& caption)
{
    const QString picture = QCoreApplication::translate("SlideDescription", "Bild %1 von %2: %3")
                                .arg(slide)
                                .arg(slideCount)
                                .arg(QFileInfo(picturePath).fileName());
    if (caption.isEmpty())
        return picture;
    // Both texts go in with one arg call, so a file name containing "%2" is not taken for the
    // caption's place.
    return QCoreApplication::translate("SlideDescription", "%1, Bildunterschrift: %2")
        .arg(picture, caption);
}

void announce(QWidget* control, const QString& description)
{
    if (control->accessibleDescription() == description)
        return;
    control->setAccessibleDescription(description);
    QAccessibleEvent changed(control, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
    // Read out even where the control does not have the focus.
    QAccessibleEvent alert(control, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}
