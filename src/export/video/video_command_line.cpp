#include "video_command_line.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>

#include <unistd.h>

namespace video {

namespace {
std::optional<QSize> sizeFrom(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,5})[x×X](\\d{1,5})$"));
    const QRegularExpressionMatch match = pattern.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    return QSize(match.captured(1).toInt(), match.captured(2).toInt());
}
} // namespace

std::variant<VideoSettings, QString> settingsFromCommandLine(const QString& file,
                                                             const QStringList& options)
{
    VideoSettings settings;
    settings.fileName = file;
    settings.size = commandLineDefaultSize;
    settings.fps = commandLineDefaultFps;
    settings.quality = Quality::High;
    const std::optional<Container> container = containerForFileName(file);
    if (!container)
        return QCoreApplication::translate(
                   "VideoExport",
                   "Das Videoformat von „%1“ ist unbekannt: Kormel schreibt .mp4 und .webm.")
            .arg(QDir::toNativeSeparators(file));
    settings.container = *container;

    for (qsizetype i = 0; i < options.size(); ++i) {
        const QString& option = options[i];
        if (option != u"--size" && option != u"--fps")
            return QCoreApplication::translate("VideoExport", "Unbekannte Angabe „%1“.")
                .arg(option);
        if (i + 1 >= options.size())
            return QCoreApplication::translate("VideoExport", "Nach „%1“ fehlt der Wert.")
                .arg(option);
        const QString value = options[++i];
        if (option == u"--size") {
            const std::optional<QSize> size = sizeFrom(value);
            if (!size || size->width() < 16 || size->height() < 16 || size->width() > 8192 ||
                size->height() > 8192)
                return QCoreApplication::translate(
                           "VideoExport",
                           "Die Größe „%1“ ist ungültig; erwartet wird BREITExHÖHE, etwa "
                           "1920x1080.")
                    .arg(value);
            settings.size = *size;
            if (const QString problem = frameLimitProblem(*container, encodedSize(*size));
                !problem.isEmpty())
                return problem;
        } else {
            bool ok = false;
            const int fps = value.toInt(&ok);
            if (!ok || fps < 1 || fps > 120)
                return QCoreApplication::translate(
                           "VideoExport",
                           "Die Bildrate „%1“ ist ungültig; erwartet wird eine ganze Zahl "
                           "von 1 bis 120, etwa 25.")
                    .arg(value);
            settings.fps = fps;
        }
    }
    return settings;
}

int exportVideoFromCommandLine(const VideoSettings& settings,
                               const std::vector<TimelineSlide>& slides,
                               const ComposeFrame& compose, std::FILE* err,
                               const CancelCallback& cancelRequested)
{
    // On a terminal the percentage is rewritten in place; in a log every
    // tenth is a line of its own.
    const bool terminal = isatty(fileno(err));
    int shown = -1;
    const ExportResult result = exportVideo(
        settings, slides, compose,
        [&](int64_t done, int64_t total) {
            const int percent = total > 0 ? int(done * 100 / total) : 100;
            if (percent == shown || (!terminal && percent % 10 != 0))
                return;
            shown = percent;
            const QByteArray line = QCoreApplication::translate("VideoExport", "Video: %1 %")
                                        .arg(percent)
                                        .toLocal8Bit() +
                                    (terminal ? "\r" : "\n");
            std::fputs(line.constData(), err);
            std::fflush(err);
        },
        cancelRequested);
    if (terminal && shown >= 0)
        std::fputs("\n", err);
    if (!result.ok) {
        std::fprintf(err, "%s\n", result.message.toLocal8Bit().constData());
        return 1;
    }
    std::fprintf(err, "%s\n",
                 QCoreApplication::translate("VideoExport", "Video geschrieben: %1")
                     .arg(QDir::toNativeSeparators(settings.fileName))
                     .toLocal8Bit()
                     .constData());
    return 0;
}

} // namespace video
