/*
 * Sorts the files of a drop into shows, pictures and the rest by name alone, then turns the result
 * into one decision. Each URL passes the tests in a fixed order and lands in exactly one list;
 * only after the last one is the kind chosen. The picture expressions are built once and shared by
 * later calls.
 */
#include "drop_classification.h"

#include "platform/picture_loader.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

bool matchesAny(const QString& name, const QList<QRegularExpression>& patterns)
{
    for (const QRegularExpression& pattern : patterns) {
        if (pattern.match(name).hasMatch())
            return true;
    }
    return false;
}

// The wildcard conversion anchors the expression at both ends, so a pattern such as *.png would
// match Foto.PNG but not foto.png.txt.
QList<QRegularExpression> pictureExpressions()
{
    QList<QRegularExpression> expressions;
    for (const QString& pattern : PictureLoader::patterns())
        expressions.append(
            QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern),
                               QRegularExpression::CaseInsensitiveOption));
    return expressions;
}

} // namespace

DropRequest DropClassification::classify(const QList<QUrl>& urls)
{
    // Kept after the first call, since one drag is classified both when it enters and when it
    // drops.
    static const QList<QRegularExpression> pictures = pictureExpressions();

    DropRequest request;
    QStringList shows;
    for (const QUrl& url : urls) {
        if (!url.isLocalFile()) {
            request.ignored.append(url.toDisplayString());
            continue;
        }
        const QString path = url.toLocalFile();
        const QString name = QFileInfo(path).fileName();
        if (name.endsWith(QLatin1String(".dia"), Qt::CaseInsensitive) ||
            name.endsWith(QLatin1String(".kormel"), Qt::CaseInsensitive))
            shows.append(path);
        else if (matchesAny(name, pictures))
            request.pictures.append(path);
        else
            request.ignored.append(path);
    }

    // Several shows are tested first: two shows and a picture get this message, not the one about
    // mixing. Ignored files never cause a refusal; with nothing else dropped, the kind stays
    // Nothing.
    if (shows.size() > 1) {
        request.kind = DropRequest::Kind::Refuse;
        request.message = tr("Es kann nur eine Show auf einmal geöffnet werden. Bitte nur eine "
                             "Show-Datei hierher ziehen.");
    } else if (shows.size() == 1 && !request.pictures.isEmpty()) {
        request.kind = DropRequest::Kind::Refuse;
        request.message = tr("Bitte entweder Bilder oder eine Show hierher ziehen, nicht beides "
                             "zugleich.");
    } else if (shows.size() == 1) {
        request.kind = DropRequest::Kind::OpenShow;
        request.show = shows.first();
    } else if (!request.pictures.isEmpty()) {
        request.kind = DropRequest::Kind::ImportPictures;
    }
    return request;
}
