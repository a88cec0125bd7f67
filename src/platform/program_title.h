#pragma once

#include <QString>

// The program's name: the editor's title and the title of every message box.
inline QString programTitle()
{
    return QStringLiteral("Kormel");
}
