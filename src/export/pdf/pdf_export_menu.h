#pragma once

#include "pdf_export.h"

#include <functional>

class Platform;
class ShowSession;
class QWidget;

// "Als PDF exportieren...": asks for the file (".pdf" is added when the name
// has no extension), writes the show with a progress dialog that can cancel,
// and says what went wrong or which pictures are missing. The show is laid
// out on the current screen, as the editor shows it, and painted by
// painterFor.
void exportPdfFromMenu(ShowSession& session, Platform& platform,
                       const std::function<bool()>& isQuitting,
                       const SlidePainterFactory& painterFor, QWidget* parent = nullptr);
