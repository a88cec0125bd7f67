// Serves the phone remote for a show of 40 slides on 127.0.0.1 for the
// browser test (tests/web/remote_page_test.mjs). Prints "page ADDRESS", then
// one line for every change of the show the phones cause: "slide N",
// "black 0|1", "ended". Ends when standard input closes.
#include "remote_stage.h"

#include <QApplication>
#include <QSocketNotifier>

#include <cstdio>
#include <unistd.h>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    RemoteStage stage(40);
    const auto say = [](const QString& line) {
        std::printf("%s\n", qPrintable(line));
        std::fflush(stdout);
    };
    QObject::connect(&stage.controller, &PlaybackController::positionChanged, &app,
                     [&](double slide) { say(QStringLiteral("slide %1").arg(slide)); });
    QObject::connect(&stage.controller, &PlaybackController::blackChanged, &app,
                     [&](bool black) { say(QStringLiteral("black %1").arg(black ? 1 : 0)); });
    QObject::connect(&stage.controller, &PlaybackController::ended, &app,
                     [&] { say(QStringLiteral("ended")); });
    const QString problem = stage.remote.start({QStringLiteral("127.0.0.1")}, 0);
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(problem));
        return 1;
    }
    say(QStringLiteral("page ") + stage.remote.pageAddresses().value(0));
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buffer[64];
        if (read(STDIN_FILENO, buffer, sizeof buffer) <= 0)
            app.quit();
    });
    return app.exec();
}
