#pragma once

#include <QString>

class QMenu;
class QMenuBar;
class QWidget;

// The letter a text marks as its mnemonic ("Ö&ffnen..." gives "f"), lower
// case; an empty string when it marks none ("&&" is a plain "&").
QString mnemonicOf(const QString& text);

// The text with a mnemonic: as it is when it marks one, else the first
// letter or digit of a word that none of `taken` holds, else any such
// character; unchanged when every one is taken.
QString withMnemonic(const QString& text, const QString& taken);

// Every entry of the menu, or title of the menu bar, gets a mnemonic that is
// unique among its neighbours: the translations mark most of them, the rest
// are chosen from the letters still free, so every language can be used from
// the keyboard. Menus do it again each time they open, as their entries
// change (the recent shows, the undo step).
void giveMnemonics(QWidget* menuOrBar);
void keepMnemonics(QMenu* menu);
