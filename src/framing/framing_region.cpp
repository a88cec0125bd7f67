#include "framing_region.h"

#include "face_detector.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Framing {

namespace {

// The grid the detail is measured on: enough to place a region within a
// few percent, small enough to cost well under a millisecond.
constexpr int detailGridSide = 128;
// Brightness steps below this are noise (film grain, JPEG blocks).
constexpr int noiseStep = 6;
// The window the most detailed part is looked for in, as a share of each side.
constexpr double detailWindowShare = 0.4;

struct Interval
{
    double low = 0;
    double high = 0;
};

// Where a frame of length `length` starts on an axis of length 1 so that it
// holds `keep`: the range of such starts, or nullopt when none does.
std::optional<Interval> startsHolding(double length, Interval keep)
{
    const double low = std::max(0.0, keep.high - length);
    const double high = std::min(keep.low, 1.0 - length);
    if (low > high + 1e-9)
        return std::nullopt;
    return Interval{low, std::max(low, high)};
}

// The start that centres the frame on `keep`, within the range that holds
// it (or, where nothing holds it, within the picture).
double centredStart(double length, Interval keep)
{
    const double centred = (keep.low + keep.high) / 2 - length / 2;
    const auto holding = startsHolding(length, keep);
    const Interval range = holding ? *holding : Interval{0, std::max(0.0, 1.0 - length)};
    return std::clamp(centred, range.low, range.high);
}

// The heads, not just the faces the detector boxes (eyes to mouth): hair
// above, chin below, ears beside; all of them together.
QRectF aroundFaces(const QList<QRectF>& faces)
{
    QRectF heads;
    for (const QRectF& face : faces)
        heads |= face.adjusted(-0.25 * face.width(), -0.5 * face.height(), 0.25 * face.width(),
                               0.3 * face.height());
    return heads & QRectF(0, 0, 1, 1);
}

} // namespace

QSize framingReadSize(QSize natural)
{
    constexpr int longSide = 640;
    if (natural.isEmpty() || std::max(natural.width(), natural.height()) <= longSide)
        return natural;
    return natural.scaled(longSide, longSide, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

QRectF detailRegion(const QImage& picture)
{
    if (picture.isNull())
        return QRectF();
    const QImage grey =
        picture.convertToFormat(QImage::Format_Grayscale8)
            .scaled(detailGridSide, detailGridSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const int w = grey.width();
    const int h = grey.height();
    if (w < 3 || h < 3)
        return QRectF();

    // Edge energy: the brightness step to the neighbours, noise left out.
    std::vector<int> energy(size_t(w) * h, 0);
    const auto at = [&](int x, int y) { return int(grey.constScanLine(y)[x]); };
    qint64 total = 0;
    for (int y = 1; y < h - 1; ++y) {
        for (int x = 1; x < w - 1; ++x) {
            const int step =
                std::abs(at(x + 1, y) - at(x - 1, y)) + std::abs(at(x, y + 1) - at(x, y - 1));
            const int e = step > noiseStep ? step : 0;
            energy[size_t(y) * w + x] = e;
            total += e;
        }
    }
    if (total == 0)
        return QRectF();

    // The window of the most energy, through the summed-area table.
    std::vector<qint64> sums(size_t(w + 1) * (h + 1), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            sums[size_t(y + 1) * (w + 1) + x + 1] =
                energy[size_t(y) * w + x] + sums[size_t(y) * (w + 1) + x + 1] +
                sums[size_t(y + 1) * (w + 1) + x] - sums[size_t(y) * (w + 1) + x];
    const auto sumOf = [&](int x0, int y0, int x1, int y1) {
        return sums[size_t(y1) * (w + 1) + x1] - sums[size_t(y0) * (w + 1) + x1] -
               sums[size_t(y1) * (w + 1) + x0] + sums[size_t(y0) * (w + 1) + x0];
    };
    const int ww = std::max(3, int(std::lround(w * detailWindowShare)));
    const int wh = std::max(3, int(std::lround(h * detailWindowShare)));
    int bestX = 0, bestY = 0;
    qint64 best = -1;
    for (int y = 0; y + wh <= h; ++y) {
        for (int x = 0; x + ww <= w; ++x) {
            const qint64 s = sumOf(x, y, x + ww, y + wh);
            if (s > best) {
                best = s;
                bestX = x;
                bestY = y;
            }
        }
    }

    // Within it, the cells that carry a fair share of its strongest detail,
    // and the strong cells that join them (gaps of a cell bridged): a subject
    // larger than the window is found whole. Where that spreads over most of
    // the picture (detail everywhere) the window's own cells are the region.
    int strongest = 0;
    for (int y = bestY; y < bestY + wh; ++y)
        for (int x = bestX; x < bestX + ww; ++x)
            strongest = std::max(strongest, energy[size_t(y) * w + x]);
    const int threshold = std::max(1, strongest / 4);
    const auto strong = [&](int x, int y) { return energy[size_t(y) * w + x] >= threshold; };

    struct Box
    {
        int left, top, right, bottom;
        void add(int x, int y)
        {
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    };
    Box inWindow{w, h, -1, -1};
    std::vector<char> reached(size_t(w) * h, 0);
    std::vector<int> pending;
    for (int y = bestY; y < bestY + wh; ++y) {
        for (int x = bestX; x < bestX + ww; ++x) {
            if (strong(x, y)) {
                inWindow.add(x, y);
                reached[size_t(y) * w + x] = 1;
                pending.push_back(y * w + x);
            }
        }
    }
    Box joined = inWindow;
    constexpr int bridge = 2;
    while (!pending.empty()) {
        const int cell = pending.back();
        pending.pop_back();
        const int cx = cell % w;
        const int cy = cell / w;
        joined.add(cx, cy);
        for (int y = std::max(0, cy - bridge); y <= std::min(h - 1, cy + bridge); ++y) {
            for (int x = std::max(0, cx - bridge); x <= std::min(w - 1, cx + bridge); ++x) {
                char& seen = reached[size_t(y) * w + x];
                if (!seen && strong(x, y)) {
                    seen = 1;
                    pending.push_back(y * w + x);
                }
            }
        }
    }
    constexpr double mostOfThePicture = 0.6;
    const bool spread = double(joined.right - joined.left + 1) * (joined.bottom - joined.top + 1) >
                        mostOfThePicture * w * h;
    const Box box = spread ? inWindow : joined;
    int left = box.left, top = box.top, right = box.right, bottom = box.bottom;
    left = std::max(0, left - 1);
    top = std::max(0, top - 1);
    right = std::min(w - 1, right + 1);
    bottom = std::min(h - 1, bottom + 1);
    return QRectF(double(left) / w, double(top) / h, double(right - left + 1) / w,
                  double(bottom - top + 1) / h);
}

QRectF fittedFrame(const QRectF& frame, double unitAspect, double smallestShare)
{
    const double k = unitAspect > 0 && std::isfinite(unitAspect) ? unitAspect : 1.0;
    const double widest = k >= 1 ? 1.0 : k;
    const double width =
        std::clamp(frame.isValid() ? frame.width() : widest, widest * smallestShare, widest);
    QRectF result(QPointF(), QSizeF(width, width / k));
    result.moveCenter(frame.isValid() ? frame.center() : QPointF(0.5, 0.5));
    result.moveLeft(std::clamp(result.left(), 0.0, 1.0 - result.width()));
    result.moveTop(std::clamp(result.top(), 0.0, 1.0 - result.height()));
    return result;
}

ImportantRegion importantRegion(const QImage& picture)
{
    if (FaceDetector* detector = faceDetector(); detector && !picture.isNull()) {
        if (const QList<QRectF> faces = detector->faces(picture); !faces.isEmpty())
            return ImportantRegion{aroundFaces(faces), true};
    }
    return ImportantRegion{detailRegion(picture), false};
}

SlideMotion motionAround(QSizeF pictureSize, const QRectF& important, QSizeF place, int slideIndex)
{
    SlideMotion motion;
    motion.mode = SlideMotion::Mode::Automatic;
    motion.easing = SlideMotion::Easing::InOut;
    if (!(pictureSize.width() > 0 && pictureSize.height() > 0))
        return motion;
    const double pictureAspect = pictureSize.width() / pictureSize.height();
    const bool placeUsable =
        place.width() > 0 && place.height() > 0 && std::isfinite(place.width() / place.height());
    const double placeAspect = placeUsable ? place.width() / place.height() : pictureAspect;

    // The widest frame of the place's proportions (100 %), in 0 … 1 units.
    const double fullWidth = placeAspect >= pictureAspect ? 1.0 : placeAspect / pictureAspect;
    const double fullHeight = placeAspect >= pictureAspect ? pictureAspect / placeAspect : 1.0;

    QRectF keep = important.normalized() & QRectF(0, 0, 1, 1);
    if (keep.isEmpty())
        keep = QRectF(important.isValid() ? important.center() : QPointF(0.5, 0.5), QSizeF(0, 0));
    const Interval keepX{keep.left(), keep.right()};
    const Interval keepY{keep.top(), keep.bottom()};

    // The closer frame: as close as 115 % allows while it still holds the
    // region (never wider than the widest).
    const double closeScale = std::clamp(
        std::max({1.0 / largestZoom, keep.width() / fullWidth, keep.height() / fullHeight}),
        1.0 / largestZoom, 1.0);
    const QSizeF close(fullWidth * closeScale, fullHeight * closeScale);
    const QSizeF full(fullWidth, fullHeight);

    const auto centredOn = [&](QSizeF size) {
        return QRectF(centredStart(size.width(), keepX), centredStart(size.height(), keepY),
                      size.width(), size.height());
    };

    // The frame that shows the region, and the one the motion comes from (or
    // goes to).
    QRectF subject = centredOn(close);
    QRectF context = centredOn(full);

    // Portraits and panoramas travel along their long side at the closer
    // frame's size, from the end far from the region to the end that holds it.
    const bool portrait = pictureSize.height() > pictureSize.width();
    const bool panorama = pictureAspect >= 2.0;
    if (portrait || panorama) {
        const bool vertical = portrait;
        const double length = vertical ? close.height() : close.width();
        const Interval keepAlong = vertical ? keepY : keepX;
        if (const auto range = startsHolding(length, keepAlong);
            range && range->high - range->low > 1e-6) {
            const double centre = (keepAlong.low + keepAlong.high) / 2;
            const bool nearLow = std::abs(range->low + length / 2 - centre) <=
                                 std::abs(range->high + length / 2 - centre);
            const double near = nearLow ? range->low : range->high;
            const double far = nearLow ? range->high : range->low;
            subject = centredOn(close);
            context = subject;
            if (vertical) {
                subject.moveTop(near);
                context.moveTop(far);
            } else {
                subject.moveLeft(near);
                context.moveLeft(far);
            }
        }
    }

    // Every other slide goes the other way: towards the region, then away.
    const bool towards = slideIndex % 2 == 0;
    motion.start = towards ? context : subject;
    motion.end = towards ? subject : context;
    return motion;
}

} // namespace Framing
