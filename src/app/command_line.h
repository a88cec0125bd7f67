#pragma once

#include <QCoreApplication>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// What the program is asked to do at start.
enum class StartAction
{
    Edit,        // the editor, with `show` opened when it is not empty
    Play,        // play `show` full screen from slide 1, end when the player closes
    Export,      // write `show` to `target` by the export named `exportName`
    ShowHelp,    // print `output` to standard output, end with `exitCode`
    ShowVersion, // print `output` to standard output, end with `exitCode`
    Fail,        // print `output` to standard error, end with `exitCode`
};

struct StartRequest
{
    StartAction action = StartAction::Edit;
    QString show;       // absolute path of the show file, or empty
    QString target;     // absolute path of the export's file or folder, or empty
    QString exportName; // with Export: "video", "web", "pdf", …
    // Only with the video export, and only when given: the frame size and
    // rate.
    std::optional<QSize> videoSize;
    std::optional<int> framesPerSecond;
    // --notes, only with an export that writes notes (the PDF).
    bool withNotes = false;
    // Only with --play, and only when given: the address and port the phone
    // remote listens on (port 0: a free one).
    struct Remote
    {
        QString address;
        quint16 port = 0;
    };
    std::optional<Remote> remote;
    // --motion auto: every slide without a motion of its own moves by the
    // frames chosen from its picture (with --play and the exports).
    bool automaticMotion = false;
    QString output; // the help, the version or the error message
    int exitCode = 0;
};

// Reads the program's command line (arguments()[0] is the program):
//   kormel [SHOW]
//   kormel --play SHOW [--remote ADDRESS:PORT] [--motion auto]
//   kormel --export-NAME SHOW TARGET [--motion auto], one option for each
//     export given (or the export's own option: --pack SHOW FILE)
//     (the program's registry: --export-video SHOW FILE [--size WxH]
//     [--fps N], --export-web SHOW FOLDER, --export-pdf SHOW FILE [--notes],
//     …)
//   kormel --help | --version
// Nothing is opened or checked on disk: a show that cannot be read is the
// caller's to report. Relative paths are taken from the working folder, and
// file: URLs become their local paths. The texts come through the installed
// translators, so they follow the program's language.
// An export as the command line offers it: --export-NAME SHOW TARGET.
struct CommandLineExportOption
{
    QString name;
    QString help; // the line of --help, in the program's language
    bool targetIsFolder = false;
    bool takesVideoOptions = false; // --size and --fps
    bool takesNotes = false;        // --notes
    QString option;                 // without dashes; empty: "export-" and the name
    QString optionName() const
    {
        return option.isEmpty() ? QStringLiteral("export-") + name : option;
    }
};

class CommandLine
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    // "ADDRESS:PORT", an IPv6 address in brackets ("[::1]:8080").
    static std::optional<StartRequest::Remote> remoteEndpoint(const QString& text);

    static StartRequest parse(const QStringList& arguments,
                              const std::vector<CommandLineExportOption>& exports);

    // The arguments without the window system's own options (-platform,
    // -style, …), which QApplication takes out of them: what parse() sees
    // once the window system has started, known before it starts.
    static QStringList withoutToolkitOptions(const QStringList& arguments);

    // The exit code of a command line that cannot be carried out.
    static constexpr int usageExitCode = 2;

    // The bounds of --size and --fps.
    static constexpr int minimumVideoSide = 16;
    static constexpr int maximumVideoSide = 8192;
    static constexpr int maximumFramesPerSecond = 120;
};
