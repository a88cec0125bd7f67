/*
 * Resolves a slide to a picture file and reads the facts by which missing pictures are matched.
 * The free besideShow() builds a search for a single call, while ShowFolder holds one across
 * calls. findMissing() hands factsOf() to the search as its reader of files.
 */
#include "picture_source.h"

#include "document/document.h"
#include "document/picture_search.h"
#include "photo_facts.h"

#include <QImageReader>

namespace PictureSource {

QString besideShow(const DiaRecord& dia, const QString& showFolder,
                   const std::function<bool(const QString&)>& accept)
{
    return ShowFolderSearch(showFolder).find(dia.PictureName, dia.PicturePath, accept);
}

ShowFolder::ShowFolder(QString showFolder) : m_search(std::move(showFolder)) {}

QString ShowFolder::find(const DiaRecord& dia, const std::function<bool(const QString&)>& accept)
{
    // `accept` is called unchecked here, so it must hold a function; an empty one would throw.
    if (accept(dia.PicturePath))
        return dia.PicturePath;
    return besideShow(dia, accept);
}

QString ShowFolder::besideShow(const DiaRecord& dia,
                               const std::function<bool(const QString&)>& accept)
{
    return m_search.find(dia.PictureName, dia.PicturePath, accept);
}

QString ShowFolder::besideShow(const QString& storedPath)
{
    return m_search.find(QString(), storedPath);
}

MissingPictures::PictureFacts factsOf(const QString& path)
{
    MissingPictures::PictureFacts facts;
    QImageReader reader(path);
    reader.setAutoTransform(true);
    facts.pixels = reader.size();
    // The reader reports the size as stored, before turning. The flag is also set for 270 degrees
    // and the mirrored quarter turns, so a 4000 x 3000 photo in any of these becomes 3000 x 4000.
    if (facts.pixels.isValid() &&
        reader.transformation().testFlag(QImageIOHandler::TransformationRotate90))
        facts.pixels.transpose();
    if (const QDateTime taken = photoFactsOf(path).taken; taken.isValid())
        facts.taken = taken;
    return facts;
}

MissingPictures::Outcome findMissing(const Show& show, const QString& showFolder,
                                     const QString& folder, const std::function<bool()>& stop)
{
    return MissingPictures::search(show, showFolder, folder, factsOf, stop);
}

} // namespace PictureSource
