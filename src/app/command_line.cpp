/*
 * Turns the argument list into a StartRequest, or into one that carries an error text and exit
 * code. parse() declares the options, one for each export offered, and lets QCommandLineParser
 * split the list. It then answers version and help, picks the single mode, checks the paths and
 * last the options that go only with certain modes. The first check that fails ends the work, so
 * their order decides which message the user sees. The small helpers turn one text into a value
 * and return nothing when it does not fit. withoutToolkitOptions() is a separate pass over the raw
 * arguments and shares only the option tables above it.
 */
#include "command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>
#include <array>

namespace {

// A desktop may hand over a file: URL where a path was expected. Empty when
// the URL names no file ("file:" alone).
QString absolutePath(const QString& argument)
{
    QString path = argument;
    if (argument.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
        const QUrl url(argument);
        if (url.isLocalFile())
            path = url.toLocalFile();
        if (path.isEmpty())
            return {};
    }
    // Works on the text alone, so the file need not exist and links are not followed: in /home/a,
    // "../b/./x.dia" gives "/home/b/x.dia".
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// The toolkit's own options (qt_gui and qt_widgets read them from the
// command line): those that take a value, and those that do not.
constexpr std::array toolkitOptionsWithValue{"platform",
                                             "platformpluginpath",
                                             "platformtheme",
                                             "plugin",
                                             "qwindowgeometry",
                                             "geometry",
                                             "qwindowtitle",
                                             "title",
                                             "qwindowicon",
                                             "icon",
                                             "session",
                                             "display",
                                             "name",
                                             "visual",
                                             "style",
                                             "stylesheet",
                                             "qmljsdebugger"};
// These stand alone, so only the one argument is dropped. A name in the wrong table would either
// swallow the show's path that follows or leave an option's value behind as if it were a path.
constexpr std::array toolkitFlags{"reverse", "testability", "widgetcount",
                                  "nograb",  "dograb",      "sync"};

// Checks form and range only. Whether the sides are even is left to parse(), which has its own
// message for that.
std::optional<QSize> videoSize(const QString& text)
{
    // At most five digits a side, so toInt() cannot overflow. Blanks around the numbers, a capital
    // X and the multiplication sign are accepted: " 1920 X 1080 " is 1920 by 1080, while "1920x"
    // does not match.
    static const QRegularExpression form(
        QStringLiteral("^\\s*(\\d{1,5})\\s*[xX\u00D7]\\s*(\\d{1,5})\\s*$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    // Both bounds belong to the range: 16 and 8192 pass, 15 and 8193 do not.
    const auto inRange = [](int side) {
        return side >= CommandLine::minimumVideoSide && side <= CommandLine::maximumVideoSide;
    };
    if (!inRange(size.width()) || !inRange(size.height()))
        return std::nullopt;
    return size;
}

// Whole numbers only: "25" gives 25, while "0", "121" and "29.97" give nothing.
std::optional<int> framesPerSecond(const QString& text)
{
    bool ok = false;
    const int rate = text.trimmed().toInt(&ok);
    if (!ok || rate < 1 || rate > CommandLine::maximumFramesPerSecond)
        return std::nullopt;
    return rate;
}

} // namespace

StartRequest CommandLine::parse(const QStringList& arguments,
                                const std::vector<CommandLineExportOption>& exports)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        tr("Stellt Dia-Shows aus Bildern zusammen, führt sie im Vollbild vor und exportiert sie."));
    // Qt's own help option would add --help-all, whose help of Qt's options
    // only Qt's own exit path prints. The description is Qt's translated one.
    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")},
        QCoreApplication::translate("QCommandLineParser", "Displays help on commandline options."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption play(
        QStringLiteral("play"),
        tr("Führt die Show im Vollbild vor, ab dem ersten Dia; das Programm endet mit der "
           "Vorführung."));
    const QCommandLineOption size(QStringLiteral("size"),
                                  tr("Bildgröße des Videos in Pixeln, etwa 1920x1080."),
                                  tr("BREITExHÖHE"));
    const QCommandLineOption fps(QStringLiteral("fps"), tr("Bilder je Sekunde des Videos."),
                                 tr("ANZAHL"));
    const QCommandLineOption motion(
        QStringLiteral("motion"),
        tr("Mit „auto“ bewegt sich jedes Bild ohne eigene Bewegung, auf das Wichtige im Bild "
           "ausgerichtet (beim Vorführen und bei jedem Export)."),
        QStringLiteral("auto"));
    const QCommandLineOption notes(
        QStringLiteral("notes"),
        tr("Mit Notizen: nach jedem Dia, das Notizen hat, eine Seite mit seinen Notizen."));
    parser.addOption(play);
    parser.addOption(motion);
    const QCommandLineOption remote(
        QStringLiteral("remote"),
        tr("Mit --play: startet die Fernbedienung an dieser Adresse und nennt ihre Seite samt "
           "Code auf der Standardfehlerausgabe."),
        tr("ADRESSE:PORT"));
    parser.addOption(remote);
    // Runs parallel to exports: the option at index i belongs to the export at index i, which the
    // table of modes below relies on.
    std::vector<QCommandLineOption> exportOptions;
    bool videoOptionsAdded = false;
    QString notesExport;
    for (const CommandLineExportOption& offered : exports) {
        exportOptions.emplace_back(offered.optionName(), offered.help);
        parser.addOption(exportOptions.back());
        // Added once even if several exports take notes. The first such export is remembered for
        // the error message; if none takes them, --notes stays unknown to the parser and is
        // refused as such.
        if (offered.takesNotes && notesExport.isEmpty()) {
            parser.addOption(notes);
            notesExport = QStringLiteral("--export-") + offered.name;
        }
        // The video's own options follow it in the help.
        if (offered.takesVideoOptions && !videoOptionsAdded) {
            parser.addOption(size);
            parser.addOption(fps);
            videoOptionsAdded = true;
        }
    }
    // Registered even when no export makes a video, so that --size or --fps gets the message
    // naming the right export and not one about an unknown option.
    if (!videoOptionsAdded) {
        parser.addOption(size);
        parser.addOption(fps);
    }
    parser.addPositionalArgument(
        tr("Show"), tr("Die Show-Datei (.dia), die geöffnet, vorgeführt oder exportiert wird."),
        tr("[Show]"));
    parser.addPositionalArgument(
        tr("Ziel"), tr("Bei einem Export: die Zieldatei oder der Zielordner."), tr("[Ziel]"));

    const QString program =
        arguments.isEmpty() ? QStringLiteral("kormel") : QFileInfo(arguments.first()).fileName();
    // Starts from a fresh request, so a failure never carries paths or options that were filled in
    // before the check that failed.
    const auto fail = [&program](const QString& message) {
        StartRequest request;
        request.action = StartAction::Fail;
        request.output =
            message + u'\n' + tr("„%1 --help“ zeigt, was möglich ist.").arg(program) + u'\n';
        request.exitCode = usageExitCode;
        return request;
    };

    // parse() hands errors back, whereas the parser's process() would print them and end the
    // program itself.
    if (!parser.parse(arguments))
        return fail(parser.errorText());

    StartRequest request;
    // Answered before the modes and paths are looked at, so "--play --version" without a show
    // still prints the version. Version wins if help is asked for too.
    if (parser.isSet(version)) {
        request.action = StartAction::ShowVersion;
        request.output = QCoreApplication::applicationName() + u' ' +
                         QCoreApplication::applicationVersion() + u'\n';
        return request;
    }
    if (parser.isSet(help)) {
        request.action = StartAction::ShowHelp;
        request.output = parser.helpText();
        return request;
    }

    struct Mode
    {
        const QCommandLineOption* option;
        StartAction action;
        const CommandLineExportOption* offered; // the export, or none for --play
        QString missing; // what to say when the show or the target is missing
    };
    // The entries point into exportOptions and exports, so neither vector may grow or shrink from
    // here on; exportOptions is already complete.
    std::vector<Mode> modes{
        {&play, StartAction::Play, nullptr, tr("--play braucht eine Show-Datei.")}};
    QStringList modeNames{QStringLiteral("--play")};
    for (size_t i = 0; i < exports.size(); ++i) {
        const QString option = QStringLiteral("--") + exports[i].optionName();
        modes.push_back({&exportOptions[i], StartAction::Export, &exports[i],
                         exports[i].targetIsFolder
                             ? tr("%1 braucht eine Show-Datei und einen Zielordner.").arg(option)
                             : tr("%1 braucht eine Show-Datei und eine Zieldatei.").arg(option)});
        modeNames << option;
    }
    const Mode* chosen = nullptr;
    for (const Mode& mode : modes) {
        if (!parser.isSet(*mode.option))
            continue;
        // A second mode is an error. The message lists the modes on offer, not just the two given,
        // as in "--play, --export-video und --export-pdf"; with a single mode there is no second
        // one to get here.
        if (chosen)
            return fail(tr("Nur eine der Angaben %1 und %2 ist auf einmal möglich.")
                            .arg(modeNames.mid(0, modeNames.size() - 1).join(QStringLiteral(", ")),
                                 modeNames.last()));
        chosen = &mode;
    }
    if (chosen) {
        request.action = chosen->action;
        if (chosen->offered)
            request.exportName = chosen->offered->name;
    }

    const QStringList paths = parser.positionalArguments();
    // An upper limit in each case, but a required number only once a mode is chosen: the editor
    // takes no path or one, --play exactly one, an export exactly two.
    const qsizetype wanted = request.action == StartAction::Export ? 2 : 1;
    if (paths.size() > wanted)
        return fail(tr("Zu viele Angaben: „%1“.").arg(paths.mid(wanted).join(u' ')));
    if (chosen && paths.size() < wanted)
        return fail(chosen->missing);
    // An empty argument, such as a quoted shell variable without a value, still counts as a path
    // and would pass the count above.
    for (const QString& path : paths) {
        if (path.trimmed().isEmpty())
            return fail(tr("Ein leerer Dateiname bezeichnet keine Datei."));
    }
    // Catches a URL like "file:" that has text but no path in it.
    for (const QString& path : paths) {
        if (absolutePath(path).isEmpty())
            return fail(tr("„%1“ nennt keine Datei.").arg(path));
    }
    if (!paths.isEmpty())
        request.show = absolutePath(paths.first());
    // Two paths get past the count only with an export, so the other actions leave the target
    // empty.
    if (paths.size() > 1)
        request.target = absolutePath(paths.at(1));

    // chosen is null for the editor and offered is null for --play; both have to be tested before
    // the export's own flag is read.
    const bool videoChosen = chosen && chosen->offered && chosen->offered->takesVideoOptions;
    for (const QCommandLineOption* videoOption : {&size, &fps}) {
        if (parser.isSet(*videoOption) && !videoChosen)
            return fail(
                tr("--%1 gilt nur zusammen mit --export-video.").arg(videoOption->names().first()));
    }
    if (parser.isSet(motion)) {
        if (!chosen)
            return fail(tr("--motion gilt nur beim Vorführen (--play) und bei einem Export."));
        // Compared exactly, so "Auto" is refused.
        if (parser.value(motion) != QLatin1String("auto"))
            return fail(
                tr("„%1“ ist keine Bewegung: möglich ist „auto“.").arg(parser.value(motion)));
        request.automaticMotion = true;
    }
    if (parser.isSet(notes)) {
        // The parser knows --notes only if some export takes notes, so notesExport is filled
        // whenever this message is built.
        if (!(chosen && chosen->offered && chosen->offered->takesNotes))
            return fail(tr("--notes gilt nur zusammen mit %1.").arg(notesExport));
        request.withNotes = true;
    }
    if (parser.isSet(remote)) {
        if (request.action != StartAction::Play)
            return fail(tr("--remote gilt nur zusammen mit --play."));
        const QString text = parser.value(remote);
        request.remote = remoteEndpoint(text);
        if (!request.remote)
            return fail(tr("„%1“ ist keine Adresse mit Port: erwartet wird ADRESSE:PORT, etwa "
                           "192.168.1.20:8080.")
                            .arg(text));
    }
    if (parser.isSet(size)) {
        const QString text = parser.value(size);
        // Form and range come first, so the test for even sides works on a valid size. The
        // suggestion clears the lowest bit: 1921 becomes 1920, and the smallest odd side, 17,
        // becomes 16, which is still in range.
        request.videoSize = videoSize(text);
        if (!request.videoSize)
            return fail(tr("„%1“ ist keine Bildgröße: erwartet wird BREITExHÖHE mit %2 bis %3 "
                           "Pixeln je Seite, etwa 1920x1080.")
                            .arg(text)
                            .arg(minimumVideoSide)
                            .arg(maximumVideoSide));
        // The encoders store colour at half the resolution: an odd side
        // would lose its last pixel without a word.
        if (request.videoSize->width() % 2 != 0 || request.videoSize->height() % 2 != 0)
            return fail(tr("„%1“ geht nicht: Breite und Höhe eines Videos müssen gerade Zahlen "
                           "sein, etwa %2x%3.")
                            .arg(text)
                            .arg(request.videoSize->width() & ~1)
                            .arg(request.videoSize->height() & ~1));
    }
    if (parser.isSet(fps)) {
        const QString text = parser.value(fps);
        request.framesPerSecond = framesPerSecond(text);
        if (!request.framesPerSecond)
            return fail(tr("„%1“ ist keine Bildrate: erwartet wird eine ganze Zahl von 1 bis %2.")
                            .arg(text)
                            .arg(maximumFramesPerSecond));
    }
    // Without a mode the action is still Edit, with the show's path if one was given.
    return request;
}

std::optional<StartRequest::Remote> CommandLine::remoteEndpoint(const QString& text)
{
    // The last colon parts address and port, because an IPv6 address has colons of its own:
    // "[::1]:8080" splits into "[::1]" and "8080".
    const qsizetype colon = text.lastIndexOf(u':');
    // Refuses a text without a colon (-1) and one that starts with its only colon (0), such as
    // ":8080".
    if (colon <= 0)
        return std::nullopt;
    QString address = text.left(colon);
    const QString portText = text.mid(colon + 1);
    // The brackets only mark where the address ends and are not passed on: "[::1]" becomes "::1".
    // Without them "::1:8080" would be ambiguous and is refused.
    if (address.startsWith(u'[') && address.endsWith(u']'))
        address = address.mid(1, address.size() - 2);
    else if (address.contains(u':'))
        return std::nullopt; // an IPv6 address needs its brackets
    bool isNumber = false;
    const uint port = portText.toUInt(&isNumber);
    // toUInt() also takes a sign or blanks, as in "+80"; this allows digits alone. An empty port
    // passes this test but fails as a number.
    const bool digitsOnly = std::all_of(portText.begin(), portText.end(),
                                        [](QChar c) { return c >= u'0' && c <= u'9'; });
    // The address can still be empty here, from "[]". The limit of 65535 keeps the cast to quint16
    // exact, and port 0 is let through. Whether the address exists or is well formed is not
    // checked.
    if (address.isEmpty() || !isNumber || !digitsOnly || port > 65535)
        return std::nullopt;
    return StartRequest::Remote{address, quint16(port)};
}

QStringList CommandLine::withoutToolkitOptions(const QStringList& arguments)
{
    QStringList kept;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // The program's name, paths and lone dashes are kept as they are; the rest is matched by
        // name against the two tables.
        if (i == 0 || !argument.startsWith(u'-') || argument == u"-" || argument == u"--") {
            kept << argument;
            continue;
        }
        // The toolkit takes "-name" and "--name", with the value after a
        // blank or an "=".
        QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        // Tells "-platform=offscreen", one argument, from "-platform offscreen", two. Only the
        // part before the sign is compared.
        const qsizetype equals = name.indexOf(u'=');
        const bool valueAttached = equals >= 0;
        if (valueAttached)
            name.truncate(equals);
        const auto named = [&name](const char* option) { return name == QLatin1String(option); };
        if (std::any_of(toolkitOptionsWithValue.begin(), toolkitOptionsWithValue.end(), named)) {
            // Steps over the value as well: "--style fusion x.dia" leaves only "x.dia". If the
            // option comes last, the index passes the end and the loop stops.
            if (!valueAttached)
                ++i;
            continue;
        }
        // A flag with a value attached, like "--sync=1", is no toolkit flag and is kept, so
        // parse() gets to judge it.
        if (!valueAttached && std::any_of(toolkitFlags.begin(), toolkitFlags.end(), named))
            continue;
        kept << argument;
    }
    return kept;
}
