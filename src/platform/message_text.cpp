/*
 * Joins lines into one text, cutting long lists short.
 */
#include "message_text.h"

#include <QCoreApplication>

namespace {
constexpr qsizetype listedAtMost = 20;
} // namespace

QString shortList(const QStringList& lines)
{
    QStringList shown = lines.mid(0, listedAtMost);
    // 25 lines give the first 20 and "… und 5 weitere".
    if (lines.size() > listedAtMost)
        shown << QCoreApplication::translate("MessageText", "… und %1 weitere")
                     .arg(lines.size() - listedAtMost);
    return shown.join(u'\n');
}
