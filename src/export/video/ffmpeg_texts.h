#pragma once

#include <QString>

namespace video::texts {

// An FFmpeg error code as a German cause (the program's own words for the
// system's errors).
QString ffmpegError(int code);

} // namespace video::texts
