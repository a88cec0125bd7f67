#include "bench.h"
#include "playing_show.h"
#include "step_timing.h"

#include "player/remote_http.h"
#include "player/remote_link.h"

#include <QThread>
#include <QWebSocket>

namespace {
using bench::photos;
using bench::PlayingShow;

// A phone's "next" over the WebSocket until the player has painted the next
// slide, decoded ahead, beside the same step by the player's own ">>" in
// the same run (player_step.prefetched). Both are prepared alike: the
// slides around are decoded ahead, and the phone's rate has room again.
void remoteStep()
{
    const QStringList pictures = photos();
    if (pictures.isEmpty())
        return;
    useBuiltInRemote(&remoteHttpFactory());
    PlayingShow show(pictures, 40);
    RemoteLink& remote = show.program.remote();
    const QString problem = remote.start({QStringLiteral("127.0.0.1")}, 0);
    if (!problem.isEmpty()) {
        qWarning("remote_step: %s", qPrintable(problem));
        return;
    }
    QString address = remote.pageAddresses().value(0);
    address.replace(0, 4, QStringLiteral("ws"));
    QWebSocket phone;
    phone.open(QUrl(address + QStringLiteral("ws")));
    while (phone.state() != QAbstractSocket::ConnectedState || remote.phoneCount() == 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);

    const auto prepare = [&] {
        QThread::msleep(1000 / CommandRateLimit::perSecond + 10);
        show.settle();
    };
    const auto byPhone = [&] {
        const double target = show.player->slideNumber() + 1;
        phone.sendTextMessage(QStringLiteral("next"));
        phone.flush();
        while (show.player->slideNumber() < target || !show.player->isShowingPosition())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        show.player->repaint();
    };
    const std::vector<double> medians =
        bench::medianMsOfStepsInTurns({{prepare, byPhone}, {prepare, [&] { show.step(); }}}, 7);
    bench::report(QStringLiteral("remote_step"), medians[0], QStringLiteral("ms"));
    bench::report(QStringLiteral("remote_step.player_step_prefetched"), medians[1],
                  QStringLiteral("ms"));
    remote.stop();
}

// The page a phone loads, without the slides' pictures.
void remotePageSize()
{
    bench::report(QStringLiteral("remote_page"), double(remotePage().size()) / 1024,
                  QStringLiteral("KB"));
}

} // namespace

KORMEL_BENCH("remote_step", remoteStep);
KORMEL_BENCH("remote_page", remotePageSize);
