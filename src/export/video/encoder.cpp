/*
 * Holds the limits that decide how large a video may be and how many frames x264 keeps, and
 * fetches the encoder from its module. The size checks all draw on frameLimitFor, so the test and
 * its message cannot drift apart.
 */
#include "encoder.h"

#include "video_texts.h"

#include "platform/program_modules.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>

namespace video {

int x264Threads()
{
    // 4 cores give 4 threads, 32 give 8.
    return std::clamp(QThread::idealThreadCount(), 1, 8);
}

int encoderFramesInFlight()
{
    // At most 8 + 10 = 18 frames.
    return x264Threads() + x264Lookahead;
}

FrameLimit frameLimitFor(Container container)
{
    if (container == Container::Mp4) {
        constexpr qint64 blocks = 36864;
        // 36864 blocks are 9437184 pixels, which 4096 x 2304 (256 x 144 blocks) uses up exactly.
        return {blocks * 16 * 16, 543 * 16, QSize(4096, 2304)};
    }
    return {8912896, 8384, QSize(3840, 2160)};
}

bool withinFrameLimit(Container container, QSize size)
{
    const FrameLimit limit = frameLimitFor(container);
    if (size.width() > limit.side || size.height() > limit.side)
        return false;
    if (container == Container::Mp4) {
        // A block that is only partly covered counts in full: 1080 lines take (1080 + 15) / 16 =
        // 68 blocks, not 67.5.
        const auto blocks = [](int side) { return qint64(side + 15) / 16; };
        return blocks(size.width()) * blocks(size.height()) * 256 <= limit.pixels;
    }
    return qint64(size.width()) * size.height() <= limit.pixels;
}

QString frameLimitProblem(Container container, QSize size)
{
    if (withinFrameLimit(container, size))
        return {};
    return texts::beyondFrameLimit(size.width(), size.height(),
                                   container == Container::Mp4 ? QStringLiteral("H.264")
                                                               : QStringLiteral("VP9"),
                                   frameLimitFor(container).example);
}

std::unique_ptr<Encoder> makeEncoder(QString& whyNot)
{
    const ProgramModules::Loaded module = ProgramModules::load(QStringLiteral("kormel_video"));
    auto* factory = qobject_cast<EncoderFactory*>(module.instance);
    // The cast gives null both when no module was loaded and when its object lacks this interface;
    // an empty module.problem selects the text for the second case.
    if (!factory) {
        whyNot =
            QCoreApplication::translate("VideoExport", "Der Video-Export ist nicht verfügbar. %1")
                .arg(module.problem.isEmpty()
                         ? QCoreApplication::translate("VideoExport",
                                                       "Das Videomodul passt nicht zu Kormel.")
                         : module.problem);
        return nullptr;
    }
    return factory->createEncoder();
}

} // namespace video
