#pragma once

#include "document/show.h"
#include "export/export_plan.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QTextStream;

// One way of exporting a show. Every export implements this and is
// registered in one place (standardExporters()); the "Datei" menu's export
// entries and the command line's --export-NAME options are built from the
// registry.

struct ExportJob
{
    // The show as it was when the export began, laid out for its screen.
    Show show;
    QString showFile;   // the show's own file; empty for a show never saved
    QString showFolder; // where pictures are sought by their bare name
    QString title;      // the show's name for titles; may be empty
    QString target;     // the file or folder written
    // Only the video reads these; not given, it takes its defaults.
    std::optional<QSize> videoSize;
    std::optional<int> framesPerSecond;
    // Only an export that takesNotes() reads it: "Mit Notizen".
    bool withNotes = false;
};

struct ExportOutcome
{
    bool complete = false;
    bool cancelled = false;
    QString written;      // what to open: the file, the page's index.html
    QString error;        // why it is not complete, in German
    QStringList notTaken; // "file: reason" for what the export left out
};

class Exporter
{
public:
    enum class Target
    {
        File,
        Folder,
    };

    virtual ~Exporter() = default;

    // The command line's word: --export-NAME SHOW TARGET.
    virtual QString name() const = 0;
    // The "Datei" menu's entry and the help's line, in the interface's
    // language.
    virtual QString menuText() const = 0;
    virtual QString commandLineHelp() const = 0;
    virtual Target target() const = 0;
    // The file dialog's filter ("PDF-Dokument (*.pdf)"); empty for a folder.
    virtual QString fileKinds() const = 0;
    // Writes the show; progress returning false cancels, and nothing
    // half-written is left.
    virtual ExportOutcome run(const ExportJob& job, const ExportProgress& progress) const = 0;

    // The run of `kormel --export-NAME SHOW TARGET`: progress, what was left
    // out and the outcome go to errors (standard error); stop, asked between
    // the steps, cancels. Returns the exit status, 0 only when complete.
    virtual int runFromCommandLine(const ExportJob& job, QTextStream& errors,
                                   const std::function<bool()>& stop) const;
    // The command line's option without its dashes: "export-NAME" unless
    // the export has a word of its own.
    virtual QString commandLineOption() const { return QStringLiteral("export-") + name(); }
    // Whether it can write the slides' notes too ("Mit Notizen", --notes).
    virtual bool takesNotes() const { return false; }
    // The word the command line's progress lines begin with.
    virtual QString progressWord() const { return name(); }
};

class ExporterRegistry
{
public:
    void add(std::shared_ptr<const Exporter> exporter);
    const std::vector<std::shared_ptr<const Exporter>>& all() const { return m_exporters; }
    const Exporter* find(const QString& name) const;

private:
    std::vector<std::shared_ptr<const Exporter>> m_exporters;
};
