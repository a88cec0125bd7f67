#include "ffmpeg_texts.h"

extern "C" {
#include <libavutil/error.h>
}

#include <cerrno>
#include <cstring>

namespace video::texts {

QString ffmpegError(int code)
{
    // System errors in the system's words (and language); FFmpeg's own
    // codes in FFmpeg's.
    if (code < 0 && code > -4096)
        return QString::fromLocal8Bit(std::strerror(-code));
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return QString::fromUtf8(text);
}

} // namespace video::texts
