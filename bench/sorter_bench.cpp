// The slide sorter on a full show: opening it until the first screen of
// thumbnails is painted, beside decoding the pictures of that screen alone,
// at the same sizes and on as many threads.
#include "bench.h"

#include "document/document.h"
#include "editor/slide_sorter.h"

#include <QApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QSet>
#include <QThreadPool>

#include <vector>

namespace {
const QSize windowSize(900, 640);

void fillShow(Document& document, const QStringList& photos)
{
    for (int slot = 1; slot <= Document::Capacity; ++slot) {
        const QString& photo = photos[(slot - 1) % photos.size()];
        document.Dias(slot)->PicturePath = photo;
        document.Dias(slot)->PictureName = QFileInfo(photo).fileName();
        document.DiaTexts(slot)->Text = QStringLiteral("Dia %1").arg(slot);
    }
    document.DiaCount = qint16(Document::Capacity);
}

QList<int> rowsOnScreen(const SlideSorterView& view)
{
    QList<int> rows;
    for (int row = 0; row < view.model()->rowCount(); ++row) {
        if (!view.visualRect(view.model()->index(row, 0)).intersects(view.viewport()->rect()))
            break;
        rows << row;
    }
    return rows;
}

// Opens the sorter and waits until every row on screen has its thumbnail;
// the last paint is included. Returns the pictures on screen.
QStringList openUntilPainted(const Document& document)
{
    SlideSorter sorter(document, [] { return QString(); });
    sorter.resize(windowSize);
    sorter.show();
    SlideSorterView& view = *sorter.view();
    for (;;) {
        QApplication::processEvents();
        const QList<int> rows = rowsOnScreen(view);
        const bool painted = !rows.isEmpty() && std::all_of(rows.begin(), rows.end(), [&](int row) {
            return sorter.model().hasThumbnail(row + 1);
        });
        if (painted) {
            view.viewport()->repaint();
            QStringList paths;
            for (int row : rows)
                paths << document.Dias(row + 1)->PicturePath;
            return paths;
        }
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

void decodeAlone(const QString& path, QSize box)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    reader.setScaledSize(reader.size().scaled(box, Qt::KeepAspectRatio));
    const QImage image = reader.read();
    Q_UNUSED(image);
}
} // namespace

KORMEL_BENCH("sorter_open", [] {
    // A few distinct large photos, repeated over all 10000 slides; each
    // picture on screen is decoded once.
    const QStringList photos = bench::largePhotos(6);
    Document document;
    fillShow(document, photos);
    const QStringList onScreen = openUntilPainted(document);
    const QStringList distinct = QSet<QString>(onScreen.begin(), onScreen.end()).values();
    const QSize box = SlideListModel(document).thumbnailDeviceSize();

    const auto open = [&] { openUntilPainted(document); };
    const auto floor = [&] {
        QThreadPool pool;
        for (const QString& path : distinct)
            pool.start([path, box] { decodeAlone(path, box); });
        pool.waitForDone();
    };
    const std::vector<double> medians = bench::medianMsInTurns({open, floor}, 7);
    bench::report(QStringLiteral("sorter_open"), medians[0], QStringLiteral("ms"));
    bench::report(QStringLiteral("sorter_open.floor"), medians[1], QStringLiteral("ms"));
    bench::report(QStringLiteral("sorter_open.rows_on_screen"), double(onScreen.size()),
                  QStringLiteral("rows"));
    bench::report(QStringLiteral("sorter_open.pictures_decoded"), double(distinct.size()),
                  QStringLiteral("pictures"));
});
