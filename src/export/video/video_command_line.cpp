/*
 * Turns command line values into export settings, runs the export and reports on it as text. The
 * first function returns either complete settings or a message to show; the second passes such
 * settings to exportVideo() with a progress callback and turns the result into an exit status.
 * They share no state, so the caller has to stop when the first returns a message.
 */
#include "video_command_line.h"

#include <QCoreApplication>
#include <QDir>

#include <unistd.h>

namespace video {

std::variant<VideoSettings, QString> settingsForCommandLine(const QString& file,
                                                            std::optional<QSize> size,
                                                            std::optional<int> framesPerSecond)
{
    VideoSettings settings;
    settings.fileName = file;
    settings.size = size.value_or(commandLineDefaultSize);
    // The rate is taken over unchecked; exportVideo() refuses values below 1, and the encoder's
    // open() those above 240.
    settings.fps = framesPerSecond.value_or(commandLineDefaultFps);
    settings.quality = Quality::High;
    const std::optional<Container> container = containerForFileName(file);
    if (!container)
        return QCoreApplication::translate(
                   "VideoExport",
                   "Das Videoformat von „%1“ ist unbekannt: Kormel schreibt .mp4 und .webm.")
            .arg(QDir::toNativeSeparators(file));
    settings.container = *container;
    // The limit is tested on the size that will be encoded, before any slide is composed.
    if (const QString problem = frameLimitProblem(*container, encodedSize(settings.size));
        !problem.isEmpty())
        return problem;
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
    // -1 equals no percentage, so 0 is shown too; if it is still -1 after the run, no progress was
    // written.
    int shown = -1;
    const ExportResult result = exportVideo(
        settings, slides, compose,
        [&](int64_t done, int64_t total) {
            // Rounded down, so 100 comes only with the last frame. With three frames the values
            // are 33, 66 and 100, and a log gets just the last.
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
    // The last "\r" left the cursor on the progress line; without the line break the outcome would
    // overwrite it.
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
