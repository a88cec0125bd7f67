/*
 * Finds the slides whose picture is lost and links them to files of the same name in a folder's
 * tree. The search lists the missing pages, walks the tree once to collect candidates for each
 * name, and then narrows several candidates by stored size and by date. A page is relinked only
 * when exactly one candidate is left. The given show is not changed: the new paths go into a copy
 * of its slides, which the outcome's show receives at the end.
 */
#include "missing_pictures.h"

#include "conversions.h"
#include "picture_search.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <cmath>
#include <limits>

namespace MissingPictures {

namespace {

// Prefers the stored name to the path, the same choice ShowFolderSearch::find makes, so both look
// for the same file.
QString storedName(const DiaRecord& dia)
{
    return bareName(dia.PictureName.isEmpty() ? dia.PicturePath : dia.PictureName);
}

// Sought names and walked files both pass through here, so IMG_1.JPG and img_1.jpg meet under one
// key.
QString key(const QString& name)
{
    return name.toCaseFolded();
}

// The natural size the slide stored, rounded; invalid when it stored none.
QSize storedSize(const DiaRecord& dia)
{
    // A side that does not convert or rounds below 1 counts as not stored; the invalid size makes
    // the search skip its size test.
    const auto width = rounded(dia.PictureWidth);
    const auto height = rounded(dia.PictureHeight);
    if (!width || !height || *width < 1 || *height < 1)
        return {};
    return {*width, *height};
}

} // namespace

QList<int> missingPages(const Show& show, const QString& showFolder)
{
    QList<int> pages;
    // One object serves all pages, so the show folder is not listed again for each slide.
    ShowFolderSearch beside(showFolder);
    for (int page = 1; page <= show.count(); ++page) {
        const DiaRecord& dia = show.slide(page)->dia();
        if (!dia.PicturePath.isEmpty() && QFileInfo(dia.PicturePath).isFile())
            continue;
        if (beside.find(dia.PictureName, dia.PicturePath).isEmpty())
            pages << page;
    }
    return pages;
}

Outcome search(const Show& show, const QString& showFolder, const QString& folder,
               const FactsReader& facts, const std::function<bool()>& stop)
{
    Outcome outcome;
    // Set before the early return, so the caller gets the show back unchanged when nothing is
    // missing or no folder was given. The page lists are then empty.
    outcome.show = show;
    const QList<int> missing = missingPages(show, showFolder);
    if (missing.isEmpty() || folder.isEmpty())
        return outcome;

    // One walk of the tree, keeping only the names that are sought.
    QHash<QString, QStringList> candidates;
    // The sought names go in first with empty lists, and the walk appends only to keys that exist.
    // Slides with the same name share one list.
    for (const int page : missing) {
        const QString name = storedName(show.slide(page)->dia());
        if (!name.isEmpty() && name != u"." && name != u"..")
            candidates.insert(key(name), {});
    }
    QDirIterator walk(folder, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        walk.next();
        if (const auto wanted = candidates.find(key(walk.fileName())); wanted != candidates.end())
            wanted->append(walk.filePath());
        // Ending early keeps the candidates seen so far; the steps below then decide on that
        // partial list.
        if (stop && stop())
            break;
    }

    // Dates of the pictures already known, by page, for choosing among
    // files of one name: a show's photos were mostly taken one after another.
    QHash<int, std::optional<QDateTime>> dates;
    const auto dateOfPage = [&](int page, const QString& path) {
        // A missing date is stored as well, so a file without one is not read again for each
        // neighbour.
        if (!dates.contains(page))
            dates.insert(page, facts ? facts(path).taken : std::nullopt);
        return dates.value(page);
    };
    const auto nearestKnownDate =
        [&](int page, const QHash<int, QString>& known) -> std::optional<QDateTime> {
        // Looks outwards, the earlier page before the later one: for page 7 it tries 6, 8, 5, 9
        // and so on up to 2 and 12. Pages outside the show are simply not in known.
        for (int distance = 1; distance <= show.count(); ++distance) {
            for (const int other : {page - distance, page + distance}) {
                const auto path = known.constFind(other);
                if (path == known.constEnd())
                    continue;
                if (const std::optional<QDateTime> taken = dateOfPage(other, *path))
                    return taken;
            }
            // Far enough: dates further off say little about this slide.
            if (distance >= 5)
                break;
        }
        return std::nullopt;
    };

    // The pictures known for sure: those found, and those with one candidate.
    QHash<int, QString> known;
    const QSet<int> missingSet(missing.begin(), missing.end());
    for (int page = 1; page <= show.count(); ++page) {
        const DiaRecord& dia = show.slide(page)->dia();
        if (!missingSet.contains(page)) {
            if (QFileInfo(dia.PicturePath).isFile())
                known.insert(page, dia.PicturePath);
            continue;
        }
        // A single file of the name is taken as certain, without asking for its size or date.
        const QStringList& found = candidates.value(key(storedName(dia)));
        if (found.size() == 1)
            known.insert(page, found.first());
    }

    // Relinks are written to this copy, while the loop goes on reading the stored values from
    // show.
    QList<Slide> slides = show.slides();
    QHash<QString, PictureFacts> factsOf;
    const auto factsFor = [&](const QString& path) {
        // Slides that share a name share candidates, so the facts are kept by path. Without a
        // reader they are empty and settle nothing.
        if (!factsOf.contains(path))
            factsOf.insert(path, facts ? facts(path) : PictureFacts{});
        return factsOf.value(path);
    };
    for (const int page : missing) {
        const DiaRecord& dia = show.slide(page)->dia();
        QStringList found = candidates.value(key(storedName(dia)));
        if (found.size() > 1) {
            // The size the slide stored its picture at, where it did.
            if (const QSize size = storedSize(dia); size.isValid()) {
                QStringList sameSize;
                for (const QString& path : std::as_const(found))
                    if (factsFor(path).pixels == size)
                        sameSize << path;
                // If no candidate has the stored size, the size is ignored and all of them go on
                // to the date test.
                if (!sameSize.isEmpty())
                    found = sameSize;
            }
        }
        if (found.size() > 1) {
            // known is not extended in this loop, so a choice made for one page does not sway the
            // next.
            const std::optional<QDateTime> near = nearestKnownDate(page, known);
            QStringList nearest;
            qint64 best = std::numeric_limits<qint64>::max();
            for (const QString& path : std::as_const(found)) {
                const std::optional<QDateTime> taken = factsFor(path).taken;
                if (!near || !taken)
                    continue;
                // With a neighbour taken at 12:00:00, files from 11:50:00 and 12:20:00 are 600 and
                // 1200 seconds away, and the first wins. Two files equally near both stay in the
                // list, and the date then decides nothing.
                const qint64 distance = std::abs(near->secsTo(*taken));
                if (distance < best) {
                    best = distance;
                    nearest = {path};
                } else if (distance == best) {
                    nearest << path;
                }
            }
            if (nearest.size() == 1)
                found = nearest;
        }
        // No candidate means still missing; several mean ambiguous too, so such a page stands in
        // both lists.
        if (found.size() != 1) {
            outcome.stillMissing << page;
            if (found.size() > 1)
                outcome.ambiguous << page;
            continue;
        }
        // Pages count from 1, the list from 0. The name is taken from the file found, in its
        // spelling on disk.
        DiaRecord& relinked = slides[page - 1].editDia();
        relinked.PicturePath = found.first();
        relinked.PictureName = QFileInfo(found.first()).fileName();
        outcome.relinked << page;
    }
    outcome.show.setSlides(slides);
    return outcome;
}

} // namespace MissingPictures
