// The editor on large photos: turning a page and showing the preview strip,
// each beside the bare decoding of the same files at the same sizes.
#include "bench.h"

#include "app/program.h"
#include "document/document.h"
#include "editor/main_window.h"
#include "platform/picture_view.h"
#include "platform/qt_platform.h"

#include <QFileInfo>
#include <QImageReader>
#include <QLineEdit>
#include <QPushButton>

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
        fillShow(program.document(), photos);
    }
    frmMain& editor() { return program.editor(); }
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
    frmMain& editor = running.editor();
    const auto turnPages = [&] {
        for (int page = 1; page <= photos.size(); ++page)
            editor.Text1->setText(QStringLiteral(" %1").arg(page));
    };
    const auto decodeAlone = [&] {
        for (const QString& photo : photos)
            decodeAt(photo, shownSize);
    };
    const std::vector<double> medians = bench::medianMsInTurns({turnPages, decodeAlone}, 9);
    bench::report(QStringLiteral("page_turn"), medians[0] / double(photos.size()),
                  QStringLiteral("ms"));
    bench::report(QStringLiteral("page_turn.floor"), medians[1] / double(photos.size()),
                  QStringLiteral("ms"));
});

KORMEL_BENCH("strip_toggle", [] {
    const QStringList photos = bench::largePhotos(14);
    EditorOnPhotos running(photos);
    frmMain& editor = running.editor();
    const auto toggle = [&] {
        editor.Check1->setChecked(true);
        editor.Check1->setChecked(false);
    };
    const auto decodeAlone = [&] {
        for (int i = 1; i <= 14; ++i)
            decodeAt(photos[i - 1], editor.Image2[size_t(i)]->size());
    };
    const std::vector<double> medians = bench::medianMsInTurns({toggle, decodeAlone}, 9);
    bench::report(QStringLiteral("strip_toggle"), medians[0], QStringLiteral("ms"));
    bench::report(QStringLiteral("strip_toggle.floor"), medians[1], QStringLiteral("ms"));
});
