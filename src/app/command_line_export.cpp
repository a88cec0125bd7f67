#include "command_line_export.h"

#include "app/motion_framing.h"
#include "app/translations.h"
#include "export/commands/export_commands.h"
#include "export/commands/exporters.h"
#include "platform/program_title.h"

#include <QGuiApplication>
#include <QSettings>
#include <QTextStream>

#include <csignal>
#include <cstdio>

namespace {

// The signal that asked the export to stop, or 0.
volatile std::sig_atomic_t stopSignal = 0;

void stopExport(int signalNumber)
{
    stopSignal = signalNumber;
}

// Ctrl+C, a kill or a closed terminal stop the export the way its cancel
// does: the half-written file is removed. A second signal ends the program
// at once.
void stopOnSignals()
{
    struct sigaction action = {};
    action.sa_handler = stopExport;
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (const int signalNumber : {SIGINT, SIGTERM, SIGHUP})
        sigaction(signalNumber, &action, nullptr);
}

} // namespace

std::vector<CommandLineExportOption> commandLineExports()
{
    std::vector<CommandLineExportOption> options;
    for (const auto& exporter : standardExporters().all())
        options.push_back({exporter->name(), exporter->commandLineHelp(),
                           exporter->target() == Exporter::Target::Folder,
                           exporter->name() == u"video", exporter->takesNotes(),
                           exporter->commandLineOption()});
    return options;
}

bool isCommandLineExport(StartAction action)
{
    return action == StartAction::Export;
}

int runCommandLineExport(int& argc, char** argv)
{
    // No window is shown, so no window system is asked for (a -platform
    // argument still wins).
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(programTitle());
    QCoreApplication::setOrganizationName(programTitle());
    installTranslations(app, startInterfaceLanguage(QSettings()));
    chooseMotionByFraming();

    const StartRequest request =
        CommandLine::parse(QCoreApplication::arguments(), commandLineExports());
    QTextStream errors(stderr);
    stopOnSignals();
    const auto stop = [] { return stopSignal != 0; };
    if (request.action != StartAction::Export) {
        errors << request.output;
        return request.exitCode != 0 ? request.exitCode : CommandLine::usageExitCode;
    }
    const int exitCode =
        runExportCommand({request.exportName, request.show, request.target, request.videoSize,
                          request.framesPerSecond, request.withNotes, request.automaticMotion},
                         errors, stop);
    // As a shell reports a program a signal ended.
    if (stopSignal != 0)
        return 128 + stopSignal;
    return exitCode;
}
