#include "app/command_line.h"
#include "app/command_line_export.h"
#include "app/program.h"
#include "app/translations.h"
#include "kormel_version.h"
#include "platform/qt_platform.h"

#include <QApplication>
#include <QCoreApplication>
#include <QSettings>
#include <QStandardPaths>

#include <cstdio>
#include <optional>

namespace {

void nameProgram()
{
    QCoreApplication::setApplicationName(Program::title());
    QCoreApplication::setApplicationVersion(QString::fromLatin1(KormelVersion::text));
    // Where QSettings keeps the recent shows: ~/.config/Kormel/Kormel.conf.
    QCoreApplication::setOrganizationName(Program::title());
}

// Prints what the request has to say and gives the exit code, or nothing when
// the program is to start.
std::optional<int> answer(const StartRequest& request)
{
    FILE* stream = nullptr;
    switch (request.action) {
    case StartAction::ShowHelp:
    case StartAction::ShowVersion:
        stream = stdout;
        break;
    case StartAction::Fail:
        stream = stderr;
        break;
    default:
        return std::nullopt;
    }
    std::fputs(request.output.toLocal8Bit().constData(), stream);
    return request.exitCode;
}

} // namespace

int main(int argc, char* argv[])
{
    // --help and --version answer before a window system is asked for, so
    // they work without a display too.
    bool exporting = false;
    {
        QCoreApplication core(argc, argv);
        nameProgram();
        installTranslations(core, startInterfaceLanguage(QSettings()));
        // A mistake is reported here too, so it never depends on a display
        // that a window system would ask for first.
        const StartRequest request =
            CommandLine::parse(CommandLine::withoutToolkitOptions(QCoreApplication::arguments()),
                               commandLineExports());
        if (request.action == StartAction::ShowHelp || request.action == StartAction::ShowVersion ||
            request.action == StartAction::Fail)
            return *answer(request);
        exporting = isCommandLineExport(request.action);
    }
    // The exports write their file without a window.
    if (exporting)
        return runCommandLineExport(argc, argv);

    QApplication app(argc, argv);
    nameProgram();
    // Wayland and the task bars find the menu entry, and with it the icon,
    // by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(KORMEL_APP_ID));
    // The language chosen in the language menu, else the desktop's.
    const InterfaceLanguage desktopLanguage = startInterfaceLanguage(QSettings());
    installTranslations(app, desktopLanguage);

    // Read again now that the window system has taken its own options
    // (-platform, -style, …) out of the arguments.
    const StartRequest request =
        CommandLine::parse(QCoreApplication::arguments(), commandLineExports());
    if (const std::optional<int> exitCode = answer(request))
        return *exitCode;

    // The command line has had its say in the desktop's language; the windows
    // speak theirs.
    if (windowLanguage(desktopLanguage) != desktopLanguage) {
        removeTranslations(app);
        installTranslations(app, windowLanguage(desktopLanguage));
    }

    QtPlatform platform;
    Program program(platform);
    if (const std::optional<int> exitCode = program.begin(request))
        return *exitCode;
    // A show played from the command line edits nothing: it needs no
    // recovery copy.
    if (request.action != StartAction::Play) {
        // KORMEL_RECOVERY_INTERVAL_MS shortens the minute between recovery
        // copies; only the test of the recovery after a crash sets it.
        bool intervalGiven = false;
        const int interval =
            qEnvironmentVariableIntValue("KORMEL_RECOVERY_INTERVAL_MS", &intervalGiven);
        program.keepRecoveryCopies(
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
            intervalGiven && interval > 0 ? interval : 60000);
        program.offerRecovery();
    }
    return QApplication::exec();
}
