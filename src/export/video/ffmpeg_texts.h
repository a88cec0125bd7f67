#pragma once

#include <QString>

namespace video::texts {

// An FFmpeg error code as text (the system's words for system errors).
QString ffmpegError(int code);

} // namespace video::texts
