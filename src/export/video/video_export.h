#pragma once

#include "encoder.h"
#include "render/timeline.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace video {

// Paints one frame into `frame` (video size, RGB32, filled black before).
// A slide standing still is asked for once per stretch, a transition once
// per frame.
using ComposeFrame = std::function<void(QImage& frame, const TimelinePosition& position)>;
// Frames encoded so far and in all.
using ProgressCallback = std::function<void(int64_t done, int64_t total)>;
// Asked before every frame; true stops the export.
using CancelCallback = std::function<bool()>;

struct ExportResult
{
    bool ok = false;
    bool cancelled = false;
    QString message; // why it failed or was cancelled (German); empty on success
};

// Where the show's page stands in a frame: its screen scaled uniformly to
// fit, centred; the rest of the frame stays black. An empty screen size
// fills the frame.
QRect pageRectInFrame(QSize showScreen, QSize frame);

// The container a file name asks for (".mp4", ".webm", in any letter case),
// or nothing.
std::optional<Container> containerForFileName(const QString& fileName);

// Encodes the show: every slide on view for its display time (a slide
// without one for Timeline::untimedSlideMs), the transition into it taking
// the start of that time, so the video lasts as long as the show plays; and
// the music. Runs on the calling thread and calls the
// callbacks there. The video file exists only when ok is true.
ExportResult exportVideo(const VideoSettings& settings, const std::vector<TimelineSlide>& slides,
                         const ComposeFrame& compose, const ProgressCallback& progress = {},
                         const CancelCallback& cancelRequested = {});

} // namespace video
