/*
 * Builds the German messages for an export that fails or is cancelled. Each function looks up a
 * fixed sentence in the translation context "VideoExport" and fills in its arguments; file and
 * folder paths pass through shown() on the way. Functions with a reason append a text made
 * elsewhere, such as an FFmpeg error. No state is kept.
 */
#include "video_texts.h"

#include <QCoreApplication>
#include <QDir>

namespace video::texts {

namespace {
QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}
} // namespace

// The promise that no file was written rests on exportVideo() calling the encoder's abort() before
// it returns this text.
QString cancelled()
{
    return QCoreApplication::translate(
        "VideoExport", "Der Export wurde abgebrochen. Es wurde keine Datei geschrieben.");
}

QString noSlides()
{
    return QCoreApplication::translate("VideoExport",
                                       "Die Show hat keine Dias, aus denen ein Video werden kann.");
}

QString tooShort()
{
    return QCoreApplication::translate(
        "VideoExport", "Die Dias der Show stehen zu kurz für ein einziges Bild des Videos.");
}

QString invalidSize(int width, int height)
{
    return QCoreApplication::translate("VideoExport", "Die Videogröße %1 × %2 ist ungültig.")
        .arg(width)
        .arg(height);
}

QString beyondFrameLimit(int width, int height, const QString& codec, QSize example)
{
    // Each arg() fills the lowest number left, so the calls must keep the order %1 to %5.
    return QCoreApplication::translate(
               "VideoExport",
               "Die Videogröße %1 × %2 ist für %3 zu groß: Abspielgeräte und Fernseher nehmen "
               "höchstens etwa %4 × %5.")
        .arg(width)
        .arg(height)
        .arg(codec)
        .arg(example.width())
        .arg(example.height());
}

QString invalidFrameRate(int fps)
{
    return QCoreApplication::translate("VideoExport", "Die Bildrate %1 ist ungültig.").arg(fps);
}

QString folderMissing(const QString& folder)
{
    return QCoreApplication::translate("VideoExport", "Der Ordner „%1“ ist nicht vorhanden.")
        .arg(shown(folder));
}

QString cannotCreate(const QString& file, const QString& reason)
{
    // Both texts go in with one arg() call. In two steps, a file named "a%2.mp4" would get the
    // reason put into its name. cannotWrite() and musicUnreadable() do the same.
    return QCoreApplication::translate("VideoExport",
                                       "Die Videodatei „%1“ kann nicht angelegt werden: %2")
        .arg(shown(file), reason);
}

QString cannotWrite(const QString& file, const QString& reason)
{
    return QCoreApplication::translate("VideoExport",
                                       "Die Videodatei „%1“ kann nicht geschrieben werden: %2")
        .arg(shown(file), reason);
}

QString encoderMissing(const QString& name)
{
    return QCoreApplication::translate(
               "VideoExport", "Der Kodierer „%1“ fehlt in der installierten FFmpeg-Bibliothek.")
        .arg(name);
}

QString encodingFailed(const QString& reason)
{
    return QCoreApplication::translate("VideoExport", "Das Video kann nicht kodiert werden: %1")
        .arg(reason);
}

QString musicUnreadable(const QString& file, const QString& reason)
{
    return QCoreApplication::translate("VideoExport",
                                       "Die Musikdatei „%1“ kann nicht gelesen werden: %2")
        .arg(shown(file), reason);
}

QString fileMissing()
{
    return QCoreApplication::translate("VideoExport", "Die Datei ist nicht vorhanden.");
}

QString noAudioInFile()
{
    // "Sie" refers back to the file, so this needs a text before it that names the file, as
    // musicUnreadable() does.
    return QCoreApplication::translate("VideoExport",
                                       "Sie enthält keinen Ton, der sich abspielen lässt.");
}

QString notMusic()
{
    // A fragment in lower case without a full stop, which fits behind a colon; the texts around it
    // are whole sentences.
    return QCoreApplication::translate("VideoExport", "keine Musikdatei, die Kormel lesen kann");
}

QString notRegularFile()
{
    return QCoreApplication::translate("VideoExport", "Das ist keine gewöhnliche Datei.");
}
} // namespace video::texts
