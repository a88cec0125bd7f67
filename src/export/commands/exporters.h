#pragma once

#include "export/exporter.h"

// The program's exports, registered here and nowhere else: the folder copy
// ("folder"), the video ("video"), the web page ("web") and the PDF ("pdf").
// A test or a new format adds its own with add() before the menus and the
// command line are built.
ExporterRegistry& standardExporters();
