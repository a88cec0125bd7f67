#include "bench.h"

#include "render/transition.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QWidget>

namespace {
const QSize pageSize(1920, 1080);

// A composed page as the player holds it during a transition: background,
// a picture most of the page wide and a caption.
QImage composedPage(QColor background, int seed)
{
    QImage page(pageSize, QImage::Format_RGB32);
    page.fill(background);
    QPainter painter(&page);
    QLinearGradient gradient(0, 0, 1600, 900);
    gradient.setColorAt(0, QColor::fromHsv((seed * 83) % 360, 200, 230));
    gradient.setColorAt(1, QColor::fromHsv((seed * 83 + 140) % 360, 160, 80));
    painter.fillRect(QRect(160, 60, 1600, 900), gradient);
    painter.setPen(Qt::white);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSize(28);
    painter.setFont(font);
    painter.drawText(QRect(160, 980, 1600, 80), Qt::AlignCenter, QStringLiteral("Am See"));
    return page;
}

// One frame of a cross-fade half-way, as the player paints it, beside one
// QPainter blend of the same two prepared pages. The pages are composed once
// per transition, not per frame.
void transitionFrame()
{
    const QImage from = composedPage(Qt::black, 1);
    const QImage to = composedPage(QColor(40, 40, 90), 2);
    QImage frame(pageSize, QImage::Format_RGB32);
    const QRect target(QPoint(0, 0), pageSize);

    const std::vector<double> medians = bench::medianMsInTurns(
        {[&] {
             QPainter painter(&frame);
             paintTransition(painter, TransitionKind::CrossFade, from, to, 0.5, target);
         },
         [&] {
             QPainter painter(&frame);
             painter.drawImage(0, 0, from);
             painter.setOpacity(0.5);
             painter.drawImage(0, 0, to);
         }},
        21);
    bench::report(QStringLiteral("transition_frame"), medians[0], QStringLiteral("ms"));
    bench::report(QStringLiteral("transition_frame.floor"), medians[1], QStringLiteral("ms"));
}

// A full-screen-sized window that paints either a cross-fade driven by the
// animator or, for the floor, one prepared page on every animation frame.
class FadeWindow : public QWidget
{
public:
    FadeWindow(QImage from, QImage to, bool crossFade)
        : m_from(std::move(from)), m_to(std::move(to)), m_crossFade(crossFade)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        resize(pageSize);
        connect(&m_animator, &TransitionAnimator::progressChanged, this, [this](qreal progress) {
            m_progress = progress;
            update();
        });
    }

    // Runs `rounds` transitions of 800 ms; painted frames per second.
    double framesPerSecond(int rounds)
    {
        QEventLoop loop;
        connect(&m_animator, &TransitionAnimator::finished, &loop, &QEventLoop::quit);
        m_painted = 0;
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < rounds; ++i) {
            m_animator.start(fullTransitionMs);
            loop.exec();
        }
        return m_painted / (double(timer.nsecsElapsed()) / 1e9);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        if (m_crossFade)
            paintTransition(painter, TransitionKind::CrossFade, m_from, m_to, m_progress, rect());
        else
            painter.drawImage(0, 0, m_to);
        ++m_painted;
    }

private:
    QImage m_from;
    QImage m_to;
    bool m_crossFade;
    TransitionAnimator m_animator;
    qreal m_progress = 0;
    int m_painted = 0;
};

// Frames per second of a cross-fade in a real window (run the bench under
// Xvfb with QT_QPA_PLATFORM=xcb for the figure that counts), beside the same
// window painting one prepared page per frame.
void transitionFps()
{
    const QImage from = composedPage(Qt::black, 1);
    const QImage to = composedPage(QColor(40, 40, 90), 2);
    FadeWindow fade(from, to, true);
    FadeWindow plain(from, to, false);
    fade.show();
    plain.show();
    QCoreApplication::processEvents();
    fade.framesPerSecond(1); // warm-up
    plain.framesPerSecond(1);
    const double fadeFps = fade.framesPerSecond(3);
    const double plainFps = plain.framesPerSecond(3);
    bench::report(QStringLiteral("transition_fps"), fadeFps, QStringLiteral("fps"));
    bench::report(QStringLiteral("transition_fps.floor"), plainFps, QStringLiteral("fps"));
}
} // namespace

KORMEL_BENCH("transition_frame", transitionFrame);
KORMEL_BENCH("transition_fps", transitionFps);
