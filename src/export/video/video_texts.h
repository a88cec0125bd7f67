#pragma once

#include <QString>

// The messages of the video export, in one place, in German.
namespace video::texts {

QString cancelled();
QString noSlides();
QString tooShort();
QString invalidSize(int width, int height);
QString invalidFrameRate(int fps);
QString folderMissing(const QString& folder);
QString cannotCreate(const QString& file, const QString& reason);
QString cannotWrite(const QString& file, const QString& reason);
QString encoderMissing(const QString& name);
QString encodingFailed(const QString& reason);
QString musicUnreadable(const QString& file, const QString& reason);
QString fileMissing();
QString noAudioInFile();
QString notMusic();
QString notRegularFile();
// An FFmpeg error code as a German cause (the program's own words for the
// system's errors).
QString ffmpegError(int code);

} // namespace video::texts
