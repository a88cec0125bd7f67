// How long `kormel --play SHOW` takes until its first slide is on the screen,
// beside a minimal Qt program that decodes the same photo and shows it full
// screen (start_floor). Both run in a real X server, Xvfb, whose framebuffer
// is a file (-fbdir) that this case watches: the start ends when the middle
// of the screen is no longer black. Also: the shared libraries each maps
// once its picture is shown, and how long `--version` takes.
#include "bench.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

namespace {
const QSize screenSize(1920, 1080);

// The X server, on a display number no other server holds.
struct VirtualScreen
{
    QTemporaryDir folder;
    QProcess server;
    QString display;

    bool start()
    {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (program.isEmpty() || !folder.isValid())
            return false;
        int number = 90;
        while (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)) ||
               QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)))
            ++number;
        display = QStringLiteral(":%1").arg(number);
        server.start(program,
                     {display, QStringLiteral("-screen"), QStringLiteral("0"),
                      QStringLiteral("%1x%2x24").arg(screenSize.width()).arg(screenSize.height()),
                      QStringLiteral("-fbdir"), folder.path(), QStringLiteral("-br"),
                      QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!server.waitForStarted())
            return false;
        const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(number);
        for (int i = 0; i < 500 && !QFile::exists(socket); ++i)
            QThread::msleep(10);
        return server.state() == QProcess::Running && QFile::exists(socket);
    }

    QString framebufferPath() const { return folder.filePath(QStringLiteral("Xvfb_screen0")); }

    ~VirtualScreen()
    {
        server.terminate();
        server.waitForFinished(3000);
    }
};

// The framebuffer file: an XWD header, then the pixels.
class Framebuffer
{
public:
    bool open(const QString& path)
    {
        m_file.close();
        m_data = nullptr;
        m_file.setFileName(path);
        if (!m_file.open(QIODevice::ReadOnly))
            return false;
        m_data = m_file.map(0, m_file.size());
        if (!m_data || m_file.size() < 100)
            return false;
        // 25 numbers of 32 bits; the file version (7) tells their byte order.
        m_bigEndian = field(1, true) == 7;
        const quint32 headerSize = field(0, m_bigEndian);
        const quint32 colours = field(19, m_bigEndian);
        m_bytesPerLine = field(12, m_bigEndian);
        m_offset = headerSize + colours * 12;
        m_valid = field(11, m_bigEndian) == 32 &&
                  m_offset + qint64(m_bytesPerLine) * screenSize.height() <= m_file.size();
        return m_valid;
    }

    bool isOpen() const { return m_valid; }

    // Whether any of a grid of points around the middle is not black.
    bool middleShowsSomething() const
    {
        for (int gy = 1; gy <= 5; ++gy) {
            for (int gx = 1; gx <= 5; ++gx) {
                const int x = screenSize.width() / 4 + gx * screenSize.width() / 12;
                const int y = screenSize.height() / 4 + gy * screenSize.height() / 12;
                quint32 pixel = 0;
                std::memcpy(&pixel, m_data + m_offset + qint64(y) * m_bytesPerLine + x * 4, 4);
                if ((pixel & 0xFFFFFF) != 0)
                    return true;
            }
        }
        return false;
    }

private:
    quint32 field(int index, bool bigEndian) const
    {
        const uchar* at = m_data + index * 4;
        return bigEndian ? quint32(at[0]) << 24 | at[1] << 16 | at[2] << 8 | at[3]
                         : quint32(at[3]) << 24 | at[2] << 16 | at[1] << 8 | at[0];
    }

    QFile m_file;
    uchar* m_data = nullptr;
    bool m_bigEndian = true;
    quint32 m_bytesPerLine = 0;
    qint64 m_offset = 0;
    bool m_valid = false;
};

// The files a process has mapped that are shared libraries.
int sharedLibraries(qint64 pid)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly))
        return 0;
    QSet<QByteArray> libraries;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const qsizetype path = line.indexOf('/');
        if (path >= 0 && line.indexOf(".so", path) >= 0)
            libraries.insert(line.mid(path));
    }
    return int(libraries.size());
}

struct Start
{
    double ms = 0;
    int libraries = 0;
};

// Starts the program, waits for the middle of the screen to show the
// picture, counts its libraries and ends it, and waits for the screen to be
// black again.
std::optional<Start> timeStart(const Framebuffer& framebuffer, const QString& program,
                               const QStringList& arguments, const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    process.waitForStarted();
    std::optional<Start> start;
    while (timer.elapsed() < 20000 && process.state() != QProcess::NotRunning) {
        if (framebuffer.middleShowsSomething()) {
            start = Start{double(timer.nsecsElapsed()) / 1e6, sharedLibraries(process.processId())};
            break;
        }
        QThread::usleep(200);
    }
    process.kill();
    process.waitForFinished(5000);
    for (int i = 0; i < 500 && framebuffer.middleShowsSomething(); ++i)
        QThread::msleep(10);
    return start;
}

// Median wall time of a program that ends by itself.
double medianRunMs(const QString& program, const QStringList& arguments, int runs)
{
    std::vector<double> times;
    for (int i = 0; i <= runs; ++i) {
        QProcess process;
        process.setStandardOutputFile(QProcess::nullDevice());
        QElapsedTimer timer;
        timer.start();
        process.start(program, arguments);
        process.waitForFinished(20000);
        if (i > 0) // the first run warms the file cache
            times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

QString writeShow(const QString& folder, const QString& picture)
{
    const QString path = QDir(folder).filePath(QStringLiteral("start.dia"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    // One slide filling the screen, shown until a click; no caption.
    const QStringList items = {QString::number(screenSize.width()),
                               QString::number(screenSize.height()),
                               QStringLiteral("\"C:\\Musik\""),
                               u'"' + picture + u'"',
                               QStringLiteral("0"),
                               QStringLiteral("0"),
                               QStringLiteral("\"0\""),
                               QString::number(screenSize.width()),
                               QString::number(screenSize.height()),
                               QStringLiteral("1"),
                               QStringLiteral("0"),
                               QStringLiteral("\"Kein\""),
                               QStringLiteral("\"\""),
                               QStringLiteral("12"),
                               QStringLiteral("\"16777215\""),
                               QStringLiteral("\"Unten\""),
                               QStringLiteral("\"Arial\""),
                               QStringLiteral("12"),
                               QStringLiteral("0"),
                               QStringLiteral("0"),
                               QStringLiteral("0"),
                               u'"' + QFileInfo(picture).fileName() + u'"'};
    file.write(items.join(QStringLiteral("\r\n")).toUtf8() + "\r\n");
    return path;
}

void startToSlide()
{
    VirtualScreen screen;
    Framebuffer framebuffer;
    bool ready = screen.start();
    // The file is complete once the server has sized it.
    for (int i = 0; ready && i < 500 && !framebuffer.open(screen.framebufferPath()); ++i)
        QThread::msleep(10);
    if (!ready || !framebuffer.isOpen()) {
        std::fprintf(stderr, "start_to_slide: Xvfb fehlt oder startet nicht.\n");
        return;
    }
    const QString picture = bench::largePhotos(1).value(0);
    const QString show = writeShow(screen.folder.path(), picture);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), screen.display);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // The program's settings and recovery copies stay out of the user's.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), screen.folder.filePath("config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), screen.folder.filePath("data"));

    // KORMEL_BENCH_PROGRAM names another build of the program to compare with.
    const QString kormel =
        qEnvironmentVariable("KORMEL_BENCH_PROGRAM", QStringLiteral(KORMEL_PROGRAM));
    const QString floor = QStringLiteral(KORMEL_START_FLOOR);
    constexpr int runs = 7;
    std::vector<double> kormelMs, floorMs;
    int kormelLibraries = 0, floorLibraries = 0;
    for (int i = 0; i <= runs; ++i) {
        const std::optional<Start> played =
            timeStart(framebuffer, kormel, {QStringLiteral("--play"), show}, environment);
        const std::optional<Start> shown = timeStart(framebuffer, floor, {picture}, environment);
        if (!played || !shown) {
            std::fprintf(stderr, "start_to_slide: %s zeigt kein Bild.\n",
                         played ? "start_floor" : "kormel --play");
            return;
        }
        if (i == 0) // the first runs warm the file cache
            continue;
        kormelMs.push_back(played->ms);
        floorMs.push_back(shown->ms);
        kormelLibraries = played->libraries;
        floorLibraries = shown->libraries;
    }
    std::sort(kormelMs.begin(), kormelMs.end());
    std::sort(floorMs.begin(), floorMs.end());
    bench::report(QStringLiteral("start_to_slide"), kormelMs[runs / 2], QStringLiteral("ms"));
    bench::report(QStringLiteral("start_to_slide.floor"), floorMs[runs / 2], QStringLiteral("ms"));
    bench::report(QStringLiteral("start_to_slide.libraries"), kormelLibraries,
                  QStringLiteral("shared libraries"));
    bench::report(QStringLiteral("start_to_slide.floor_libraries"), floorLibraries,
                  QStringLiteral("shared libraries"));
    bench::report(QStringLiteral("start_version"),
                  medianRunMs(kormel, {QStringLiteral("--version")}, runs), QStringLiteral("ms"));
    bench::report(QStringLiteral("start_version.floor"),
                  medianRunMs(floor, {QStringLiteral("--version")}, runs), QStringLiteral("ms"));
}

KORMEL_BENCH("start_to_slide", startToSlide);
} // namespace
