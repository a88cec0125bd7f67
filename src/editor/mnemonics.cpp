/*
 * Gives menu entries keyboard mnemonics that differ from those already used in the same menu, as
 * far as free characters allow. Marks already present are kept, and a watched menu is gone through
 * again each time it is about to open.
 */
#include "mnemonics.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

QString mnemonicOf(const QString& text)
{
    // Stopping one short of the end keeps at(i + 1) in range, so a trailing "&" marks nothing.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != u'&')
            continue;
        if (text.at(i + 1) == u'&') {
            ++i; // a plain "&"
            continue;
        }
        if (!text.at(i + 1).isSpace())
            return text.at(i + 1).toLower();
    }
    return QString();
}

QString withMnemonic(const QString& text, const QString& taken)
{
    if (!mnemonicOf(text).isEmpty())
        return text;
    const auto freeAt = [&](qsizetype i) {
        const QChar c = text.at(i);
        return c.isLetterOrNumber() && !taken.contains(c.toLower());
    };
    const auto marked = [&](qsizetype i) { return text.left(i) + u'&' + text.mid(i); };
    // Word starts come first: "Save As" with "s" taken becomes "Save &As".
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool startsWord = i == 0 || !text.at(i - 1).isLetterOrNumber();
        if (startsWord && text.at(i) != u'&' && freeAt(i))
            return marked(i);
    }
    // Then any free character: "Open" with "o" taken becomes "O&pen".
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'&') {
            ++i; // skip the second "&" of a plain "&"
            continue;
        }
        if (freeAt(i))
            return marked(i);
    }
    return text;
}

void giveMnemonics(QWidget* menuOrBar)
{
    const QList<QAction*> actions = menuOrBar->actions();
    // Collected before any is assigned, so a new mnemonic cannot clash with an entry further down.
    QString taken;
    for (const QAction* action : actions)
        taken += mnemonicOf(action->text());
    for (QAction* action : actions) {
        if (action->isSeparator() || action->text().isEmpty() ||
            !mnemonicOf(action->text()).isEmpty())
            continue;
        const QString text = withMnemonic(action->text(), taken);
        taken += mnemonicOf(text);
        action->setText(text);
    }
}

void keepMnemonics(QMenu* menu)
{
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu] { giveMnemonics(menu); });
}
