#include "command_line_export.h"

#include "app/translations.h"
#include "export/commands/export_commands.h"
#include "platform/program_title.h"

#include <QGuiApplication>
#include <QSettings>
#include <QTextStream>

#include <cstdio>

bool isCommandLineExport(StartAction action)
{
    return action == StartAction::ExportVideo || action == StartAction::ExportWeb ||
           action == StartAction::ExportPdf;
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

    const StartRequest request = CommandLine::parse(QCoreApplication::arguments());
    QTextStream errors(stderr);
    switch (request.action) {
    case StartAction::ExportVideo:
        return exportVideoCommand(request.show, request.target, request.videoSize,
                                  request.framesPerSecond, errors, stderr);
    case StartAction::ExportWeb:
        return exportWebCommand(request.show, request.target, errors);
    case StartAction::ExportPdf:
        return exportPdfCommand(request.show, request.target, errors);
    default:
        break;
    }
    errors << request.output;
    return request.exitCode != 0 ? request.exitCode : CommandLine::usageExitCode;
}
