#include "bench.h"
#include "window_controls.h"

#include "app/program.h"
#include "document/document.h"
#include "editor/main_window.h"
#include "platform/qt_platform.h"
#include "player/player.h"
#include "render/transition.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <cstdio>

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

// A window of the player's size that paints one prepared page on every
// animation frame: how many frames the display lets through at all.
class PageWindow : public QWidget
{
public:
    PageWindow(QImage page, QSize size) : m_page(std::move(page))
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        resize(size);
        connect(&m_animator, &TransitionAnimator::progressChanged, this, [this] { update(); });
    }

    // One transition's time of frames; painted frames per second.
    double framesPerSecond()
    {
        QEventLoop loop;
        connect(&m_animator, &TransitionAnimator::finished, &loop, &QEventLoop::quit);
        m_painted = 0;
        QElapsedTimer timer;
        timer.start();
        m_animator.start(fullTransitionMs);
        loop.exec();
        return m_painted / (double(timer.nsecsElapsed()) / 1e9);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawImage(rect(), m_page);
        ++m_painted;
    }

private:
    QImage m_page;
    TransitionAnimator m_animator;
    int m_painted = 0;
};

// The player itself on two slides entered by a cross-fade, full screen.
struct FadingShow
{
    QtPlatform platform;
    Program program{platform};
    QTemporaryDir folder;
    QPointer<PlayerWindow> player;

    FadingShow()
    {
        program.start();
        const QSize screen = platform.screenSizePixels();
        for (int slot = 1; slot <= 3; ++slot) {
            const QString path = folder.filePath(QStringLiteral("%1.png").arg(slot));
            composedPage(Qt::black, slot).scaled(screen).save(path);
            DiaRecord& dia = *program.document().Dias(slot);
            dia.PicturePath = path;
            dia.Width = float(screen.width());
            dia.Height = float(screen.height());
            dia.Duration = 10000;
            dia.Effect = QStringLiteral("Überblenden");
            program.document().DiaTexts(slot)->Text = QStringLiteral("Dia %1").arg(slot);
            program.document().DiaTexts(slot)->Alignment = QStringLiteral("Oben");
        }
        control<QLineEdit>(program.editor(), QStringLiteral("Text1"))->setText(QStringLiteral("1"));
        player = program.showForm3();
    }

    // Steps into the next slide and lets the cross-fade run out; painted
    // frames per second.
    double framesPerSecond()
    {
        const int before = player->paintedFrames();
        QElapsedTimer timer;
        timer.start();
        click(player, QStringLiteral("Command2"));
        while (player && player->isInTransition())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        return (player->paintedFrames() - before) / (double(timer.nsecsElapsed()) / 1e9);
    }
};

// Frames per second of a cross-fade in the real player (run the bench under
// Xvfb with QT_QPA_PLATFORM=xcb for the figure that counts), beside a window
// of its size painting one prepared page per animation frame.
void transitionFps()
{
    FadingShow show;
    if (!show.player || !QTest::qWaitForWindowExposed(show.player)) {
        std::printf("transition_fps: the player did not open\n");
        return;
    }
    PageWindow plain(composedPage(Qt::black, 1), show.player->size());
    plain.show();
    if (!QTest::qWaitForWindowExposed(&plain))
        return;
    plain.framesPerSecond(); // warm-up
    const double plainFps = plain.framesPerSecond();
    plain.hide();
    show.player->raise();
    show.player->activateWindow();
    const double fadeFps = show.framesPerSecond();
    bench::report(QStringLiteral("transition_fps"), fadeFps, QStringLiteral("fps"));
    bench::report(QStringLiteral("transition_fps.floor"), plainFps, QStringLiteral("fps"));
}
} // namespace

KORMEL_BENCH("transition_frame", transitionFrame);
KORMEL_BENCH("transition_fps", transitionFps);
