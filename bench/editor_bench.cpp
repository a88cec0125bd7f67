// The editor on large photos: turning a page and showing the preview strip,
// each beside the bare decoding of the same files at the same sizes.
#include "bench.h"
#include "step_timing.h"

#include "app/program.h"
#include "document/document.h"
#include "editor/main_window.h"
#include "platform/picture_view.h"
#include "platform/qt_platform.h"
#include "render/decode_ahead.h"

#include <QCoreApplication>

#include <QFileInfo>
#include <QImageReader>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <vector>

namespace {
const QSize shownSize(1000, 600);

// A show of the given photos, one per slide, each shown at shownSize.
void fillShow(Document& document, const QStringList& photos)
{
    for (int i = 0; i < photos.size(); ++i) {
        DiaRecord& dia = *document.Dias(i + 1);
        dia.PicturePath = photos[i];
        dia.PictureName = QFileInfo(photos[i]).fileName();
        dia.Left = 20;
        dia.Top = 50;
        dia.Width = float(shownSize.width());
        dia.Height = float(shownSize.height());
        dia.BackColor = QStringLiteral("0");
        DiaTextRecord& caption = *document.DiaTexts(i + 1);
        caption.Text = QStringLiteral("Dia %1").arg(i + 1);
        caption.Alignment = QStringLiteral("Unten");
        caption.ForeColor = QStringLiteral("16777215");
    }
    document.DiaCount = qint16(photos.size());
}

// The program on the real platform, its editor showing the photos.
struct EditorOnPhotos
{
    QtPlatform platform;
    Program program{platform};

    explicit EditorOnPhotos(const QStringList& photos)
    {
        program.start();
        // The cache's bound for a full-HD screen (the offscreen one is smaller).
        program.pictures().cache().setBudgetBytes(PictureCache::budgetForScreen(QSize(1920, 1080)));
        fillShow(program.document(), photos);
    }
    EditorWindow& editor() { return program.editor(); }

    // The event loop turns and what was asked for ahead is decoded, as while
    // the user looks at a page.
    void settle()
    {
        QCoreApplication::processEvents();
        program.pictures().waitForIdle();
    }
    void forget()
    {
        settle();
        program.pictures().cache().clear();
    }
};

void decodeAt(const QString& path, QSize size)
{
    QImageReader reader(path);
    reader.setScaledSize(size);
    const QImage image = reader.read();
    Q_UNUSED(image);
}
} // namespace

KORMEL_BENCH("page_turn", [] {
    const QStringList photos = bench::largePhotos(8);
    EditorOnPhotos running(photos);
    EditorWindow& editor = running.editor();
    const int count = int(photos.size()) - 1; // the last page is only turned onto
    // Nothing decoded ahead: the cache emptied, no event between two turns.
    const auto turnPages = [&] {
        for (int page = 1; page <= count; ++page) {
            editor.Text1->setText(QStringLiteral(" %1").arg(page));
            editor.repaint();
        }
    };
    const auto decodeAlone = [&] {
        for (int i = 0; i < count; ++i)
            decodeAt(photos[i], shownSize);
    };
    // A turn onto the page after the one the user was looking at.
    int from = 0;
    const auto lookAtPage = [&] {
        running.forget();
        editor.Text1->setText(QStringLiteral(" %1").arg(from % count + 1));
        ++from;
        running.settle();
    };
    const auto turnToNext = [&] {
        editor.Text1->setText(QStringLiteral(" %1").arg((from - 1) % count + 2));
        editor.repaint();
    };
    const std::vector<double> medians = bench::medianMsOfStepsInTurns(
        {{[&] { running.forget(); }, turnPages}, {{}, decodeAlone}, {lookAtPage, turnToNext}},
        2 * count + 1);
    bench::report(QStringLiteral("page_turn"), medians[0] / count, QStringLiteral("ms"));
    bench::report(QStringLiteral("page_turn.floor"), medians[1] / count, QStringLiteral("ms"));
    bench::report(QStringLiteral("page_turn.prefetched"), medians[2], QStringLiteral("ms"));
});

KORMEL_BENCH("strip_toggle", [] {
    const QStringList photos = bench::largePhotos(14);
    EditorOnPhotos running(photos);
    EditorWindow& editor = running.editor();
    // Each toggle from an empty cache, timed until the last thumbnail is set;
    // the longest time the event loop did not turn meanwhile beside it.
    std::vector<double> stalls;
    const auto toggle = [&] {
        bench::StallMeter stall;
        stall.start();
        editor.Check1->setChecked(true);
        stalls.push_back(stall.stop());
    };
    const auto untoggle = [&] {
        editor.Check1->setChecked(false);
        running.forget();
    };
    const auto decodeAlone = [&] {
        for (int i = 1; i <= 14; ++i)
            decodeAt(photos[i - 1], editor.Image2[size_t(i)]->size());
    };
    const std::vector<double> medians =
        bench::medianMsOfStepsInTurns({{untoggle, toggle}, {{}, decodeAlone}}, 9);
    std::sort(stalls.begin(), stalls.end());
    bench::report(QStringLiteral("strip_toggle"), medians[0], QStringLiteral("ms"));
    bench::report(QStringLiteral("strip_toggle.floor"), medians[1], QStringLiteral("ms"));
    bench::report(QStringLiteral("strip_toggle.workers"),
                  std::min(running.program.pictures().parallelPool().maxThreadCount(), 14),
                  QStringLiteral("threads"));
    bench::report(QStringLiteral("ui_stall.strip"), stalls[stalls.size() / 2],
                  QStringLiteral("ms (median run)"));
    bench::report(QStringLiteral("ui_stall.strip.longest"), stalls.back(), QStringLiteral("ms"));
});
