#pragma once

#include <QObject>
#include <QString>

// The parts of the program that only some runs need (the video export's
// encoders, the player's music) are modules, loaded on first use, so a start
// maps only what it uses. A module is a Qt plugin named NAME.so, looked for
// in the folder named by KORMEL_MODULE_DIR when that is set, beside the
// program (the build tree), and in the program's module folder of an
// installation (lib/kormel beside bin).
namespace ProgramModules {

struct Loaded
{
    QObject* instance = nullptr; // the module's root object; nullptr when it is not there
    QString problem;             // why not, in German
};

// Loads the module once and keeps it loaded; later calls give the same
// answer.
Loaded load(const QString& name);

// The folders looked in, in order.
QStringList folders();

} // namespace ProgramModules
