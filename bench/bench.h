#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// A benchmark case prints its figures as "name: value unit" lines.
namespace bench {

struct Case
{
    QString name;
    std::function<void()> run;
};

std::vector<Case>& registry();

struct Registrar
{
    Registrar(const QString& name, std::function<void()> run)
    {
        registry().push_back({name, std::move(run)});
    }
};

// Median wall time in ms of `runs` calls of fn after one warm-up call.
double medianMs(const std::function<void()>& fn, int runs = 7);

// The same for several functions (a case and its floors), each warmed up
// once and then timed in turns, so that a machine getting busier or quieter
// weighs on all of them alike. One median per function, in their order.
std::vector<double> medianMsInTurns(const std::vector<std::function<void()>>& fns, int runs = 7);

// Prints "name: value unit".
void report(const QString& name, double value, const QString& unit);

// Peak resident memory of this process so far, in MB (VmHWM).
double peakMemoryMb();
// Current resident memory in MB (VmRSS).
double residentMemoryMb();
// Starts peakMemoryMb() afresh from the memory resident now, so a case can
// measure the peak of one piece of work.
void resetPeakMemory();

// Large photos for the picture cases: the JPEG/PNG files in the folder named
// by KORMEL_BENCH_PICTURES, or in build/bench-pictures (scripts/bench-pictures
// fills it), or else pictures generated once into a temporary folder:
// baseline and progressive JPEGs and PNGs of at least 5000 × 3000.
QStringList largePhotos(int count);
// A photo-like picture: gradients and noise, so JPEG has real work to do.
QImage photoLike(int width, int height, int seed);

} // namespace bench

#define KORMEL_BENCH_CAT2(a, b) a##b
#define KORMEL_BENCH_CAT(a, b) KORMEL_BENCH_CAT2(a, b)
#define KORMEL_BENCH(name, ...)                                                                    \
    static ::bench::Registrar KORMEL_BENCH_CAT(kormelBench_, __LINE__)(QStringLiteral(name),       \
                                                                       __VA_ARGS__)
