#include "bench.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

namespace bench {

std::vector<Case>& registry()
{
    static std::vector<Case> cases;
    return cases;
}

double medianMs(const std::function<void()>& fn, int runs)
{
    return medianMsInTurns({fn}, runs).front();
}

std::vector<double> medianMsInTurns(const std::vector<std::function<void()>>& fns, int runs)
{
    for (const auto& fn : fns)
        fn();
    std::vector<std::vector<double>> times(fns.size());
    for (int i = 0; i < runs; ++i) {
        for (size_t f = 0; f < fns.size(); ++f) {
            QElapsedTimer timer;
            timer.start();
            fns[f]();
            times[f].push_back(double(timer.nsecsElapsed()) / 1e6);
        }
    }
    std::vector<double> medians;
    for (std::vector<double>& run : times) {
        std::sort(run.begin(), run.end());
        medians.push_back(run[run.size() / 2]);
    }
    return medians;
}

void report(const QString& name, double value, const QString& unit)
{
    std::printf("%s: %.2f %s\n", qPrintable(name), value, qPrintable(unit));
    std::fflush(stdout);
}

namespace {
double statusValueMb(const char* key)
{
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray wanted(key);
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.startsWith(wanted))
            return line.mid(wanted.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

QString generatedFolder()
{
    return QDir::temp().filePath(QStringLiteral("kormel-bench-pictures"));
}

QStringList picturesIn(const QString& folder)
{
    QStringList result;
    const QDir dir(folder);
    for (const QString& name :
         dir.entryList({QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"), QStringLiteral("*.png")},
                       QDir::Files, QDir::Name))
        result << dir.filePath(name);
    return result;
}
} // namespace

QImage photoLike(int width, int height, int seed)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, width, height);
    gradient.setColorAt(0, QColor::fromHsv((seed * 47) % 360, 180, 220));
    gradient.setColorAt(1, QColor::fromHsv((seed * 91 + 120) % 360, 200, 90));
    painter.fillRect(image.rect(), gradient);
    QRandomGenerator random(quint32(seed + 1));
    for (int i = 0; i < 400; ++i) {
        painter.setBrush(QColor::fromHsv(random.bounded(360), random.bounded(255), 200, 120));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QPoint(random.bounded(width), random.bounded(height)),
                            random.bounded(20, 400), random.bounded(20, 300));
    }
    painter.end();
    for (int y = 0; y < height; y += 2) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; x += 3)
            line[x] ^= random.bounded(0x10) * 0x010101;
    }
    return image;
}

double peakMemoryMb()
{
    return statusValueMb("VmHWM:");
}

double residentMemoryMb()
{
    return statusValueMb("VmRSS:");
}

void resetPeakMemory()
{
    // Linux resets the peak resident size when "5" is written here.
    QFile file(QStringLiteral("/proc/self/clear_refs"));
    if (file.open(QIODevice::WriteOnly))
        file.write("5");
}

QStringList largePhotos(int count)
{
    QStringList found;
    const QString fromEnv = qEnvironmentVariable("KORMEL_BENCH_PICTURES");
    const QString besideProgram =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("bench-pictures"));
    for (const QString& folder : {fromEnv, besideProgram}) {
        if (!folder.isEmpty())
            found = picturesIn(folder);
        if (!found.isEmpty())
            break;
    }
    if (found.isEmpty()) {
        // Generated once: baseline JPEG, progressive JPEG and PNG in turn.
        const QString folder = generatedFolder();
        QDir().mkpath(folder);
        found = picturesIn(folder);
        for (int i = int(found.size()); i < 6; ++i) {
            const QImage image = photoLike(5120, 2880, i);
            const char* kinds[] = {"baseline", "progressive", "png"};
            const QString kind = QString::fromLatin1(kinds[i % 3]);
            const QString path =
                QDir(folder).filePath(QStringLiteral("photo-%1-%2.%3")
                                          .arg(i)
                                          .arg(kind, kind == u"png" ? u"png" : u"jpg"));
            QImageWriter writer(path);
            if (kind == u"png") {
                writer.setCompression(1);
            } else {
                writer.setQuality(90);
                writer.setProgressiveScanWrite(kind == u"progressive");
            }
            writer.write(image);
        }
        found = picturesIn(folder);
    }
    QStringList result;
    for (int i = 0; i < count && !found.isEmpty(); ++i)
        result << found[i % found.size()];
    return result;
}

} // namespace bench

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                    : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    const QStringList wanted = QCoreApplication::arguments().mid(1);
    int ran = 0;
    for (const bench::Case& c : bench::registry()) {
        if (!wanted.isEmpty() && !wanted.contains(c.name))
            continue;
        c.run();
        ++ran;
    }
    if (ran == 0) {
        std::fprintf(stderr, "Kein Benchmark gefunden. Vorhanden:\n");
        for (const bench::Case& c : bench::registry())
            std::fprintf(stderr, "  %s\n", qPrintable(c.name));
        return 1;
    }
    return 0;
}
