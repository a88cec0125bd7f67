/*
 * Builds the dialog for the video's settings and runs the export from it. settings() is the one
 * place that reads the controls; the file dialog, a format change and the export all go through
 * it. exportClicked() stays inside exportVideo() until the video is done or given up, while its
 * progress callback lets events in, so cancelling and closing arrive in the middle of that call.
 * They only set flags, which the export polls and exportClicked() acts on once the call returns.
 */
#include "video_export_window.h"

#include "export_menu.h"

#include "export/export_plan.h"
#include "platform/message_text.h"
#include "platform/platform.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The constructor preselects by position: the second entry, 1920 × 1080, is the default size.
// Reordering this list changes the default.
const QSize fixedSizes[] = {{1280, 720}, {1920, 1080}, {3840, 2160}};
// No index is set for this list, so the first rate is the one preselected.
const int frameRates[] = {25, 30, 50, 60};

// Without the dot; settings() adds it.
QString suffixFor(video::Container container)
{
    return container == video::Container::Mp4 ? QStringLiteral("mp4") : QStringLiteral("webm");
}
} // namespace

// The parameter has been moved from by the time the body runs, so everything below reads m_show.
VideoExportWindow::VideoExportWindow(Platform& platform, VideoShow show, QWidget* parent)
    : QDialog(parent), m_platform(platform), m_show(std::move(show))
{
    setWindowTitle(tr("Als Video exportieren"));

    fileEdit = new QLineEdit(m_show.suggestedFile, this);
    fileEdit->setObjectName(QStringLiteral("fileEdit"));
    fileEdit->setMinimumWidth(360);
    fileEdit->setAccessibleName(tr("Datei:"));
    browseButton = new QPushButton(tr("Durchsuchen..."), this);
    browseButton->setObjectName(QStringLiteral("browseButton"));
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(fileEdit, 1);
    fileRow->addWidget(browseButton);

    formatBox = new QComboBox(this);
    formatBox->setObjectName(QStringLiteral("formatBox"));
    // The enum value travels as the item's data and settings() casts it back, so an added format
    // or quality needs its data too.
    formatBox->addItem(tr("MP4 (H.264 und AAC)"), int(video::Container::Mp4));
    formatBox->addItem(tr("WebM (VP9 und Opus)"), int(video::Container::WebM));
    // Index 1 is the WebM entry added just above. The change signal is connected further down, so
    // this does not rewrite the suggested name.
    if (video::containerForFileName(m_show.suggestedFile) == video::Container::WebM)
        formatBox->setCurrentIndex(1);

    sizeBox = new QComboBox(this);
    sizeBox->setObjectName(QStringLiteral("sizeBox"));
    for (const QSize size : fixedSizes)
        sizeBox->addItem(tr("%1 × %2").arg(size.width()).arg(size.height()), size);
    if (!m_show.screenSize.isEmpty())
        sizeBox->addItem(tr("Bildschirm der Show (%1 × %2)")
                             .arg(m_show.screenSize.width())
                             .arg(m_show.screenSize.height()),
                         m_show.screenSize);
    // The show's own size is appended after the fixed ones, so index 1 means the same with or
    // without it.
    sizeBox->setCurrentIndex(1);

    fpsBox = new QComboBox(this);
    fpsBox->setObjectName(QStringLiteral("fpsBox"));
    for (const int fps : frameRates)
        fpsBox->addItem(tr("%1 Bilder/s").arg(fps), fps);

    qualityBox = new QComboBox(this);
    qualityBox->setObjectName(QStringLiteral("qualityBox"));
    qualityBox->addItem(tr("Niedrig (kleine Datei)"), int(video::Quality::Low));
    qualityBox->addItem(tr("Mittel"), int(video::Quality::Medium));
    qualityBox->addItem(tr("Hoch"), int(video::Quality::High));
    qualityBox->setCurrentIndex(2);

    auto* form = new QFormLayout;
    form->addRow(tr("Datei:"), fileRow);
    form->addRow(tr("Format:"), formatBox);
    form->addRow(tr("Größe:"), sizeBox);
    form->addRow(tr("Bildrate:"), fpsBox);
    form->addRow(tr("Qualität:"), qualityBox);

    statusLabel = new QLabel(this);
    statusLabel->setObjectName(QStringLiteral("statusLabel"));
    statusLabel->setWordWrap(true);

    exportButton = new QPushButton(tr("Exportieren"), this);
    exportButton->setObjectName(QStringLiteral("exportButton"));
    exportButton->setDefault(true);
    cancelButton = new QPushButton(tr("Abbrechen"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cancelButton);
    buttons->addWidget(exportButton);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(statusLabel);
    layout->addLayout(buttons);

    connect(browseButton, &QPushButton::clicked, this, [this] { browseClicked(); });
    connect(exportButton, &QPushButton::clicked, this, [this] { exportClicked(); });
    connect(cancelButton, &QPushButton::clicked, this, [this] { cancelClicked(); });
    // settings() already sees the new format here and returns the name with its extension
    // exchanged.
    connect(formatBox, &QComboBox::currentIndexChanged, this, [this] {
        if (!fileEdit->text().isEmpty())
            fileEdit->setText(settings().fileName);
    });
}

video::VideoSettings VideoExportWindow::settings() const
{
    video::VideoSettings settings;
    settings.container = video::Container(formatBox->currentData().toInt());
    settings.size = sizeBox->currentData().toSize();
    settings.fps = fpsBox->currentData().toInt();
    settings.quality = video::Quality(qualityBox->currentData().toInt());
    // This is the music known when the window was opened; exportClicked() puts the current show's
    // in its place.
    settings.musicPath = m_show.musicPath;
    // The extension follows the format: the other format's one is replaced,
    // any other is kept and the right one added.
    QString file = fileEdit->text().trimmed();
    // With WebM chosen, "show.mp4" loses its suffix and the dot, 3 + 1 characters, and becomes
    // "show.webm". A name that already fits is left alone, so applying this repeatedly does not
    // pile up extensions. An empty name stays empty, which exportClicked() relies on to ask for
    // one.
    if (!file.isEmpty()) {
        const QFileInfo info(file);
        const std::optional<video::Container> named = video::containerForFileName(file);
        if (named && *named != settings.container)
            file.chop(info.suffix().size() + 1);
        if (!named || *named != settings.container)
            file += u'.' + suffixFor(settings.container);
    }
    settings.fileName = file;
    return settings;
}

void VideoExportWindow::browseClicked()
{
    const video::VideoSettings current = settings();
    const QString filter = current.container == video::Container::Mp4 ? tr("MP4-Video (*.mp4)")
                                                                      : tr("WebM-Video (*.webm)");
    const FileChoice choice = m_platform.saveFileDialog(
        tr("Video speichern unter"), filter,
        current.fileName.isEmpty() ? QString() : QFileInfo(current.fileName).absolutePath());
    if (choice.isEmpty())
        return;
    // The path has to be in the field first, because settings() reads it from there to correct the
    // extension.
    fileEdit->setText(choice.fullPath);
    fileEdit->setText(settings().fileName);
}

// The cancel button is left out on purpose of the list: it must stay usable to stop the export.
void VideoExportWindow::setRunning(bool running)
{
    m_exporting = running;
    for (QWidget* control : {static_cast<QWidget*>(fileEdit), static_cast<QWidget*>(browseButton),
                             static_cast<QWidget*>(formatBox), static_cast<QWidget*>(sizeBox),
                             static_cast<QWidget*>(fpsBox), static_cast<QWidget*>(qualityBox),
                             static_cast<QWidget*>(exportButton)})
        control->setEnabled(!running);
}

void VideoExportWindow::exportClicked()
{
    if (m_exporting)
        return;
    const video::VideoSettings chosen = settings();
    if (chosen.fileName.isEmpty()) {
        m_platform.showMessage(tr("Bitte geben Sie an, wohin das Video geschrieben wird."),
                               MessageIcon::Exclamation, windowTitle());
        return;
    }
    // Shows the name that is really written, extension included, before any question about it is
    // asked.
    fileEdit->setText(chosen.fileName);
    const QFileInfo target(chosen.fileName);
    // The export keeps its own copy: the show may change while it runs.
    const VideoShow show = m_showSource ? m_showSource() : m_show;
    // Comes before the question about replacing, so nobody agrees to replace a file that is then
    // refused.
    if (const std::optional<QString> refusal = refusedTarget(chosen.fileName, show.showFiles)) {
        m_platform.showMessage(*refusal, MessageIcon::Exclamation, windowTitle());
        return;
    }
    if (target.exists() &&
        !m_platform.askYesNo(tr("Die Datei „%1“ gibt es schon. Soll sie ersetzt werden?")
                                 .arg(QDir::toNativeSeparators(target.absoluteFilePath())),
                             windowTitle()))
        return;

    // Music and slides must come from the same copy of the show; chosen still carries the music
    // from construction.
    video::VideoSettings exported = chosen;
    exported.musicPath = show.musicPath;

    // A cancelled run leaves this flag set, and the next export would stop at once if it were not
    // cleared.
    m_cancelRequested = false;
    setRunning(true);
    statusLabel->setText(tr("Das Video wird geschrieben..."));
    // The window may be destroyed while events are handled during the export. This pointer then
    // turns null, and the callbacks test it before they touch a member.
    const QPointer<VideoExportWindow> self(this);
    // The exports' one progress window, in percent; its "Abbrechen" stops
    // the video like the window's own.
    ExportProgressWindow progress([] { return false; }, this);
    progress.whenCancelled([this] { m_cancelRequested = true; });
    // No real percentage, so the first report reaches the progress window even at 0.
    int shownPercent = -1;
    const video::ExportResult result = video::exportVideo(
        exported, show.slides, show.compose,
        [this, self, &progress, &shownPercent](int64_t done, int64_t total) {
            if (!self)
                return;
            // Frame 375 of 1500 gives 25. An empty total counts as finished instead of dividing by
            // zero.
            const int percent = total > 0 ? int(done * 100 / total) : 100;
            // With 1500 frames, 15 share each percentage. The progress window is stepped once for
            // them, but events are still handled for the others, or a cancel would have to wait
            // for the next percent.
            if (percent == shownPercent) {
                QCoreApplication::processEvents();
                return;
            }
            shownPercent = percent;
            // self is tested again after step() and before the flag is written.
            if (!progress.step(percent, 100) && self)
                m_cancelRequested = true;
        },
        [this, self] { return !self || m_cancelRequested; });
    progress.finish();
    // Everything below uses members, so with the window gone the result is dropped without a
    // message.
    if (!self)
        return;
    // Must come before the close() at the end, which closeEvent() would otherwise turn down again.
    setRunning(false);
    if (result.ok) {
        statusLabel->setText(tr("Das Video ist fertig."));
        const QString written = QDir::toNativeSeparators(target.absoluteFilePath());
        if (show.missingPictures.isEmpty())
            m_platform.showMessage(tr("Das Video „%1“ ist fertig.").arg(written),
                                   MessageIcon::Information, windowTitle());
        else
            m_platform.showMessage(
                tr("Das Video „%1“ ist fertig, ohne diese Bilder (nicht gefunden):\n%2")
                    .arg(written, shortList(show.missingPictures)),
                MessageIcon::Exclamation, windowTitle());
    } else {
        statusLabel->setText(result.message);
        // A cancel is told in the label only, and a window about to close is not held up by a
        // message box.
        if (!result.cancelled && !m_closeWhenDone)
            m_platform.showMessage(result.message, MessageIcon::Exclamation, windowTitle());
    }
    if (m_closeWhenDone) {
        m_closeWhenDone = false;
        close();
    }
}

// While exporting, "Abbrechen" stops the export (nothing is left behind);
// otherwise it closes the window.
void VideoExportWindow::cancelClicked()
{
    // Only a request: the export ends when it next polls the flag, and the controls stay disabled
    // until then.
    if (m_exporting)
        m_cancelRequested = true;
    else
        close();
}

// Closing (or Esc) while the export runs cancels it; the window closes when
// the export has cleaned up.
void VideoExportWindow::closeEvent(QCloseEvent* event)
{
    if (m_exporting) {
        m_cancelRequested = true;
        m_closeWhenDone = true;
        // exportClicked() is still running further up the call stack and needs the window, so it
        // stays open and is closed from there.
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// Esc reaches a dialog here without a close event, so the guard of closeEvent() is needed a second
// time.
void VideoExportWindow::reject()
{
    if (m_exporting) {
        m_cancelRequested = true;
        m_closeWhenDone = true;
        return;
    }
    QDialog::reject();
}
