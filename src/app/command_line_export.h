#pragma once

#include "app/command_line.h"

#include <vector>

// The command line's --export-NAME options: one for each export of the
// program's registry.
std::vector<CommandLineExportOption> commandLineExports();

// True for the actions that write a file without opening a window.
bool isCommandLineExport(StartAction action);

// Runs such an export and gives the exit status (0 only when the file is
// complete). It needs no display: painting captions and writing the PDF need
// a QGuiApplication, which runs on Qt's offscreen platform here, so an export
// works from a script or a server without a desktop, and its captions are
// measured at the same 96 dpi on every machine. Call it with no application
// object alive; it makes its own.
int runCommandLineExport(int& argc, char** argv);
