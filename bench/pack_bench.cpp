// Packing a show of 200 photos (1 GB) beside copying the same files with one
// QFile::copy each, and finding 200 missing pictures in a tree of 20000 files
// beside one QDirIterator walk of that tree.
#include "bench.h"

#include "document/document.h"
#include "document/show.h"
#include "export/commands/exporters.h"
#include "render/picture_source.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRandomGenerator>
#include <QStorageInfo>
#include <QTemporaryDir>

#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int photos = 200;
constexpr qint64 photoBytes = qint64(5) << 20; // 200 × 5 MB = 1000 MB

// The generated files live on the disk the temporary folder is on; say which
// kind it is, as a memory file system would make both figures meaningless.
void sayWhere(const QString& folder)
{
    const QStorageInfo storage(folder);
    std::printf("# files in %s (%s)\n", qPrintable(folder), storage.fileSystemType().constData());
}

// One QFile::copy each into a fresh folder; `synced` then syncs each copy.
void copyAll(const QStringList& files, const QString& copies, bool synced)
{
    QDir(copies).removeRecursively();
    QDir().mkpath(copies);
    for (const QString& file : files) {
        const QString copy = QDir(copies).filePath(QFileInfo(file).fileName());
        QFile::copy(file, copy);
        if (synced) {
            const int descriptor = ::open(QFile::encodeName(copy).constData(), O_RDONLY);
            if (descriptor >= 0) {
                ::fsync(descriptor);
                ::close(descriptor);
            }
        }
    }
}

void pack()
{
    QTemporaryDir root(QDir::temp().filePath(QStringLiteral("kormel-bench-pack-XXXXXX")));
    sayWhere(root.path());
    // Photos are compressed already: random bytes stand for them, as the
    // packer stores them without looking.
    QByteArray bytes(photoBytes, Qt::Uninitialized);
    Document document;
    document.initialiseSlots();
    QStringList files;
    for (int i = 1; i <= photos; ++i) {
        QRandomGenerator(quint32(i))
            .fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
        const QString path = root.filePath(QStringLiteral("IMG_%1.JPG").arg(i, 4, 10, QChar(u'0')));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return;
        files << path;
        DiaRecord& dia = *document.Dias(i);
        dia.PicturePath = path;
        dia.PictureName = QFileInfo(path).fileName();
        document.DiaTexts(i)->Text = QStringLiteral("Dia %1").arg(i);
    }
    document.DiaCount = photos;
    const Exporter* packer = standardExporters().find(QStringLiteral("pack"));
    ExportJob job;
    job.show = showOfDocument(document, QSize(1920, 1080));
    job.showFolder = root.path();
    job.target = root.filePath(QStringLiteral("show.kormel"));
    const QString copies = root.filePath(QStringLiteral("kopien"));
    const std::vector<double> ms = bench::medianMsInTurns(
        {[&] {
             QFile::remove(job.target);
             if (!packer->run(job, {}).complete)
                 std::printf("# packing failed\n");
         },
         [&] { copyAll(files, copies, false); }, [&] { copyAll(files, copies, true); }},
        3);
    bench::report(QStringLiteral("pack_1gb"), ms[0], QStringLiteral("ms"));
    bench::report(QStringLiteral("pack_1gb.floor"), ms[1], QStringLiteral("ms"));
    bench::report(QStringLiteral("pack_1gb.ratio"), ms[0] / ms[1], QStringLiteral("x"));
    // The safe write puts the bytes on the disk before the file takes its
    // name; the same copies synced show what that costs by itself.
    bench::report(QStringLiteral("pack_1gb.floor_synced"), ms[2], QStringLiteral("ms"));
    bench::report(QStringLiteral("pack_1gb.ratio_synced"), ms[0] / ms[2], QStringLiteral("x"));
}

KORMEL_BENCH("pack", pack);

void missingSearch()
{
    constexpr int folders = 100;
    constexpr int perFolder = 200; // 20000 files
    QTemporaryDir root(QDir::temp().filePath(QStringLiteral("kormel-bench-tree-XXXXXX")));
    sayWhere(root.path());
    const QString tree = root.filePath(QStringLiteral("fotos"));
    QList<Slide> slides;
    for (int f = 0; f < folders; ++f) {
        const QString folder = QStringLiteral("%1/%2/tag%3").arg(tree).arg(2000 + f / 10).arg(f);
        QDir().mkpath(folder);
        for (int i = 0; i < perFolder; ++i) {
            const QString name = QStringLiteral("DSC_%1_%2.JPG").arg(f).arg(i);
            QFile file(QDir(folder).filePath(name));
            if (!file.open(QIODevice::WriteOnly))
                return;
            // Every hundredth file is one the show misses.
            if ((f * perFolder + i) % 100 == 0) {
                DiaRecord dia;
                dia.PicturePath = QStringLiteral("C:\\Bilder\\") + name;
                dia.PictureName = name;
                slides.append(Slide(dia, DiaTextRecord()));
            }
        }
    }
    Show show;
    show.setSlides(slides);
    int found = 0;
    const std::vector<double> ms = bench::medianMsInTurns(
        {[&] { found = int(PictureSource::findMissing(show, root.path(), tree).relinked.size()); },
         [&] {
             int files = 0;
             QDirIterator walk(tree, QDir::Files | QDir::NoDotAndDotDot,
                               QDirIterator::Subdirectories);
             while (walk.hasNext()) {
                 walk.next();
                 ++files;
             }
             if (files != folders * perFolder)
                 std::printf("# walked %d files\n", files);
         }});
    if (found != int(slides.size()))
        std::printf("# found %d of %lld\n", found, qlonglong(slides.size()));
    bench::report(QStringLiteral("missing_search_20000"), ms[0], QStringLiteral("ms"));
    bench::report(QStringLiteral("missing_search_20000.floor"), ms[1], QStringLiteral("ms"));
    bench::report(QStringLiteral("missing_search_20000.ratio"), ms[0] / ms[1], QStringLiteral("x"));
}

KORMEL_BENCH("missing_search", missingSearch);

} // namespace
