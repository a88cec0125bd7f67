#pragma once

#include "video_export.h"

#include <QSize>
#include <QString>

#include <cstdio>
#include <optional>
#include <variant>

// `kormel --export-video SHOW FILE [--size WxH] [--fps N]`: the settings of
// the options the command line has read, and the run that reports on
// standard error.
namespace video {

constexpr QSize commandLineDefaultSize{1920, 1080};
constexpr int commandLineDefaultFps = 25;

// The settings for FILE with the size and frame rate given, else the
// defaults (the container follows the file's extension), or a German message
// saying what is wrong.
std::variant<VideoSettings, QString> settingsForCommandLine(const QString& file,
                                                            std::optional<QSize> size,
                                                            std::optional<int> framesPerSecond);

// Exports and writes progress and the outcome to `err` (standard error).
// Returns the process's exit status: 0 only when the video is complete.
// cancelRequested, when given, stops the export as a cancel does.
int exportVideoFromCommandLine(const VideoSettings& settings,
                               const std::vector<TimelineSlide>& slides,
                               const ComposeFrame& compose, std::FILE* err = stderr,
                               const CancelCallback& cancelRequested = {});

} // namespace video
