#pragma once

#include "export/exporter.h"

#include <QPointer>
#include <QProgressDialog>

#include <functional>

class Platform;
class ShowSession;
class QWidget;

// The one progress window of the exports: "Die Show wird exportiert..." with
// "Abbrechen", modal to the window it belongs to, shown once the export has
// run half a second. step() is the export's progress: it lets events run and
// says whether to go on (false once "Abbrechen" was pressed or the program
// is ending).
class ExportProgressWindow
{
public:
    ExportProgressWindow(std::function<bool()> isQuitting, QWidget* parent);
    ~ExportProgressWindow();
    ExportProgressWindow(const ExportProgressWindow&) = delete;
    ExportProgressWindow& operator=(const ExportProgressWindow&) = delete;

    bool step(int done, int total);
    // "Abbrechen" was pressed: heard at once, not only at the next step.
    void whenCancelled(const std::function<void()>& cancelled);
    // The export has ended: the window goes.
    void finish();

private:
    // The window it belongs to may close while events run, taking this one.
    QPointer<QProgressDialog> m_dialog;
    std::function<bool()> m_isQuitting;
};

// An export chosen in the "Datei" menu that has no window of its own: asks
// for the target (".pdf" and the like is added when the name has no
// extension), refuses the show's own files, runs the export in the one
// progress window, which can cancel, and says what went wrong or what was
// left out. The show is laid out on the current screen, as the editor shows
// it.
void exportFromMenu(const Exporter& exporter, ShowSession& session, Platform& platform,
                    const std::function<bool()>& isQuitting, QWidget* parent = nullptr);
