#pragma once

#include <QSize>
#include <QString>

// The messages of the video export, in one place, in German.
namespace video::texts {

QString cancelled();
QString noSlides();
QString tooShort();
QString invalidSize(int width, int height);
// The size is beyond what the codec's levels allow; example is a usual
// 16:9 size within them.
QString beyondFrameLimit(int width, int height, const QString& codec, QSize example);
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

} // namespace video::texts
