#pragma once

#include "document/file_errors.h"

#include <QString>
#include <QStringList>

// Long lists in a message box: the first 20 lines, then how many more there
// are, so the box still fits on the screen.
QString shortList(const QStringList& lines);
