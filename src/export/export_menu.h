#pragma once

#include "export/exporter.h"

#include <functional>

class Platform;
class ShowSession;
class QWidget;

// An export chosen in the "Datei" menu that has no window of its own: asks
// for the target (".pdf" and the like is added when the name has no
// extension), refuses the show's own files, runs the export in the one
// progress window, which can cancel, and says what went wrong or what was
// left out. The show is laid out on the current screen, as the editor shows
// it.
void exportFromMenu(const Exporter& exporter, ShowSession& session, Platform& platform,
                    const std::function<bool()>& isQuitting, QWidget* parent = nullptr);
