/*
 * Translates the error codes of FFmpeg calls into German sentences. Codes that wrap a system error
 * go to fileErrorText, the known FFmpeg codes get a text of their own, and the rest show their
 * number.
 */
#include "ffmpeg_texts.h"
#include "video_texts.h"

#include "document/file_errors.h"

#include <QCoreApplication>

extern "C" {
#include <libavutil/error.h>
}

#include <cerrno>

namespace video::texts {

QString ffmpegError(int code)
{
    // System errors in the program's own words, as for every other file;
    // FFmpeg's own codes likewise, never in the library's English.
    if (code < 0 && code > -4096)
        return fileErrorText(-code);
    // FFmpeg's own codes are built from four characters and lie far below -4096, so the range test
    // above separates them from system errors: AVERROR(ENOMEM) is -12 on Linux and reaches
    // fileErrorText as 12.
    switch (code) {
    case AVERROR_INVALIDDATA:
        return QCoreApplication::translate(
            "VideoExport", "Die Daten sind beschädigt oder in einem unbekannten Format.");
    case AVERROR_EOF:
        return QCoreApplication::translate("VideoExport", "Die Datei endet zu früh.");
    case AVERROR_DECODER_NOT_FOUND:
    case AVERROR_ENCODER_NOT_FOUND:
    case AVERROR_DEMUXER_NOT_FOUND:
    case AVERROR_MUXER_NOT_FOUND:
    case AVERROR_PROTOCOL_NOT_FOUND:
        return QCoreApplication::translate(
            "VideoExport", "Ein dafür nötiger Teil fehlt in der installierten FFmpeg-Bibliothek.");
    case AVERROR_STREAM_NOT_FOUND:
        return noAudioInFile();
    case AVERROR_PATCHWELCOME:
        return QCoreApplication::translate("VideoExport",
                                           "FFmpeg kann mit diesen Daten nicht umgehen.");
    default:
        break;
    }
    return QCoreApplication::translate("VideoExport", "FFmpeg-Fehler %1.").arg(code);
}

} // namespace video::texts
