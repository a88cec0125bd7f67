#pragma once

#include <QString>

// What a file dialog returned: the full path and the bare file name, both
// empty when the user cancelled.
struct FileChoice
{
    QString fullPath;
    QString bareName;
    bool isEmpty() const { return fullPath.isEmpty(); }
};
