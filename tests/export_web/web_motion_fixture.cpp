// Writes the moving show of motion_show.h as a web page for the browser test
// (tests/web/web_motion_test.mjs) and prints, as JSON, the page's folder and
// the frames the program's own motion shows at a few moments, for the page
// to be compared with.
#include "document/document.h"
#include "export/web/web_export.h"
#include "motion_show.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: web_motion_fixture ORDNER\n");
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    Document document;
    motionShow::write(document, root);
    const QString page = QDir(root).filePath(QStringLiteral("page"));
    const WebExportResult result =
        exportWebPage(showOfDocument(document, motionShow::screen),
                      {page, motionShow::screen, root, QStringLiteral("Bewegung")});
    if (!result.complete || !result.failures.empty()) {
        std::fprintf(stderr, "%s\n", qPrintable(result.error));
        return 1;
    }
    const SlideMotion motion = motionShow::motion();
    QJsonArray moments;
    for (const double ms : {0.0, 700.0, 1400.0, 2100.0, 2800.0}) {
        const QRectF frame = motion.frameAt(ms / motionShow::movingMs);
        moments.append(
            QJsonObject{{QStringLiteral("ms"), ms},
                        {QStringLiteral("frame"),
                         QJsonArray{frame.x(), frame.y(), frame.width(), frame.height()}}});
    }
    const QRect place = motionShow::place;
    const QJsonObject out{
        {QStringLiteral("folder"), QFileInfo(page).absoluteFilePath()},
        {QStringLiteral("screen"),
         QJsonArray{motionShow::screen.width(), motionShow::screen.height()}},
        {QStringLiteral("place"), QJsonArray{place.x(), place.y(), place.width(), place.height()}},
        {QStringLiteral("movingMs"), motionShow::movingMs},
        {QStringLiteral("moments"), moments},
    };
    std::printf("%s\n", QJsonDocument(out).toJson(QJsonDocument::Compact).constData());
    return 0;
}
