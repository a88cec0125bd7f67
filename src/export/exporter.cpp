/*
 * Drives an export from the command line and keeps the list of exporters. The run's progress
 * callback both prints a line and asks whether to go on, so cancelling takes effect only where the
 * exporter reports progress.
 */
#include "exporter.h"

#include <QCoreApplication>
#include <QTextStream>

int Exporter::runFromCommandLine(const ExportJob& job, QTextStream& errors,
                                 const std::function<bool()>& stop) const
{
    const ExportOutcome outcome = run(job, [&](int done, int total) {
        errors << QCoreApplication::translate("ExportCommands", "%1: %2 von %3")
                      .arg(progressWord())
                      .arg(done)
                      .arg(total)
               << Qt::endl;
        // Without a stop function the export runs on; calling an empty std::function would throw.
        return !stop || !stop();
    });
    for (const QString& left : outcome.notTaken)
        errors << QCoreApplication::translate("ExportCommands", "Nicht übernommen: ") << left
               << Qt::endl;
    if (!outcome.complete) {
        errors << outcome.error << Qt::endl;
        return 1;
    }
    errors << QCoreApplication::translate("ExportCommands", "Geschrieben: ") << outcome.written
           << Qt::endl;
    return 0;
}

void ExporterRegistry::add(std::shared_ptr<const Exporter> exporter)
{
    // A null pointer or a name already taken is dropped silently, so the first exporter of a name
    // stays.
    if (exporter && !find(exporter->name()))
        m_exporters.push_back(std::move(exporter));
}

const Exporter* ExporterRegistry::find(const QString& name) const
{
    for (const auto& exporter : m_exporters) {
        if (exporter->name() == name)
            return exporter.get();
    }
    return nullptr;
}
