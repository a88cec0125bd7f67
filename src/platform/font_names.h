#pragma once

#include <QStringList>

// The font list names a family that several foundries make once per foundry,
// "C059 [UKWN]" and "C059 [urw]". A show stores the plain family name, the
// one every machine can match: each family once, in the list's order.
QStringList plainFontFamilies(const QStringList& families);
