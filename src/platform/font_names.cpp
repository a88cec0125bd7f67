/*
 * Strips a trailing bracketed tag from each family name and drops names already seen.
 */
#include "font_names.h"

#include <QRegularExpression>
#include <QSet>

QStringList plainFontFamilies(const QStringList& families)
{
    static const QRegularExpression foundryTag(QStringLiteral("\\s*\\[[^\\[\\]]*\\]$"));
    QStringList plain;
    QSet<QString> seen;
    for (const QString& family : families) {
        QString name = family;
        name.remove(foundryTag);
        // A name that is only a tag, such as "[urw]", stays whole.
        if (name.isEmpty())
            name = family;
        if (seen.contains(name))
            continue;
        seen.insert(name);
        plain << name;
    }
    return plain;
}
