// The editor on large photos: turning a page and showing the preview strip,
// each beside the bare decoding of the same files at the same sizes.
#include "bench.h"
#include "step_timing.h"
#include "window_controls.h"

#include "app/program.h"
#include "document/document.h"
#include "editor/main_window.h"
#include "platform/picture_view.h"
#include "platform/qt_platform.h"
#include "render/decode_ahead.h"
#include "render/slide_look.h"

#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>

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
    // The page at 100 %, so the pictures decode at shownSize like the floor.
    trigger(editor, QStringLiteral("actualSizeAction"));
    const int count = int(photos.size()) - 1; // the last page is only turned onto
    // Nothing decoded ahead: the cache emptied, no event between two turns.
    const auto turnPages = [&] {
        for (int page = 1; page <= count; ++page) {
            control<QLineEdit>(editor, QStringLiteral("Text1"))
                ->setText(QStringLiteral(" %1").arg(page));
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
        control<QLineEdit>(editor, QStringLiteral("Text1"))
            ->setText(QStringLiteral(" %1").arg(from % count + 1));
        ++from;
        running.settle();
    };
    const auto turnToNext = [&] {
        control<QLineEdit>(editor, QStringLiteral("Text1"))
            ->setText(QStringLiteral(" %1").arg((from - 1) % count + 2));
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
        control<QPushButton>(editor, QStringLiteral("Check1"))->setChecked(true);
        stalls.push_back(stall.stop());
    };
    const auto untoggle = [&] {
        control<QPushButton>(editor, QStringLiteral("Check1"))->setChecked(false);
        running.forget();
    };
    const auto decodeAlone = [&] {
        for (int i = 1; i <= 14; ++i)
            decodeAt(
                photos[i - 1],
                control<PictureView>(editor, QStringLiteral("Image2_%1").arg(size_t(i)))->size());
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

// Turning to a page of a 6000 x 4000 photo with the page fitted to a
// 1280 x 800 window: the picture is decoded once, at the size it has in the
// window, so the turn costs about what that one decode costs.
KORMEL_BENCH("editor_fit", [] {
    QTemporaryDir folder;
    QStringList photos;
    for (int i = 0; i < 6; ++i) {
        QImage photo(6000, 4000, QImage::Format_RGB32);
        QPainter painter(&photo);
        QLinearGradient gradient(0, 0, 6000, 4000);
        gradient.setColorAt(0, QColor::fromHsv(i * 50, 200, 230));
        gradient.setColorAt(1, QColor::fromHsv(i * 50 + 120, 180, 90));
        painter.fillRect(photo.rect(), gradient);
        for (int x = 0; x < 6000; x += 37)
            painter.fillRect(x, (x * 7 + i * 300) % 4000, 23, 600,
                             QColor::fromHsv(x % 360, 90, 200));
        painter.end();
        const QString path = folder.filePath(QStringLiteral("foto%1.jpg").arg(i));
        if (!photo.save(path, "JPEG", 90))
            qFatal("cannot write %s", qPrintable(path));
        photos << path;
    }
    EditorOnPhotos running(photos);
    EditorWindow& editor = running.editor();
    // Each slide as "Dia hinzufügen" proposes it: the photo fitted to the page.
    const QSize page = running.platform.screenSizePixels();
    const int scale = fittingScale(QSize(6000, 4000), page);
    for (int slot = 1; slot <= photos.size(); ++slot) {
        DiaRecord& dia = *running.program.document().Dias(slot);
        dia.Left = 0;
        dia.Top = 0;
        dia.Width = float(6000 * scale / 100);
        dia.Height = float(4000 * scale / 100);
    }
    trigger(editor, QStringLiteral("wholePageAction"));
    editor.resize(1280, 800);
    editor.show();
    running.settle();
    const double ratio = editor.shownPixelRatio();
    const QSize decoded(qRound(6000 * scale / 100 * ratio), qRound(4000 * scale / 100 * ratio));

    int page_ = 0;
    const int count = int(photos.size());
    // Nothing decoded ahead: every turn decodes its photo.
    const auto forget = [&] { running.forget(); };
    const auto turn = [&] {
        control<QLineEdit>(editor, QStringLiteral("Text1"))
            ->setText(QStringLiteral(" %1").arg(page_ % count + 1));
        ++page_;
        editor.repaint();
    };
    int alone = 0;
    const auto decodeAlone = [&] { decodeAt(photos[alone++ % count], decoded); };
    const std::vector<double> medians =
        bench::medianMsOfStepsInTurns({{forget, turn}, {{}, decodeAlone}}, 2 * count + 1);
    bench::report(QStringLiteral("editor_fit"), medians[0], QStringLiteral("ms"));
    bench::report(QStringLiteral("editor_fit.floor"), medians[1], QStringLiteral("ms"));
    bench::report(QStringLiteral("editor_fit.scale"), editor.pageScale(),
                  QStringLiteral("window pixels per page pixel"));
});
