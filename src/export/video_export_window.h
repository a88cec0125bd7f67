#pragma once

#include "export/video/video_export.h"

#include <QDialog>
#include <QStringList>

#include <functional>

class Platform;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// What the window exports: the slides' timing and transition words, how a
// frame is composed (by the slide renderer, at the size it is given), the
// show's screen size and its music ("" for none).
struct VideoShow
{
    std::vector<TimelineSlide> slides;
    video::ComposeFrame compose;
    QSize screenSize;
    QString musicPath;
    QString suggestedFile; // the first file name offered
    // Pictures found nowhere: the video shows their slides without them.
    QStringList missingPictures = {};
    // The show's own files (filesOfTheShow), which the video never replaces.
    QStringList showFiles = {};
};

// "Als Video exportieren": file, format, size, frame rate, quality; the
// export runs in the exports' one progress window and can be cancelled
// there or with the window's "Abbrechen". Events are let
// through while it runs, so the window stays responsive; a second start and
// closing the window meanwhile are guarded.
class VideoExportWindow : public QDialog
{
    Q_OBJECT

public:
    VideoExportWindow(Platform& platform, VideoShow show, QWidget* parent = nullptr);

    // Where each export takes the show from when it starts, so a window
    // kept open exports the show as it is then, not as it was when the
    // window opened. Without one, the show given at construction is used.
    void setShowSource(std::function<VideoShow()> source) { m_showSource = std::move(source); }

    // Runs when the window is opened while not open.
    bool load() { return true; }

    // The settings the controls stand for; the file name carries the
    // format's extension.
    video::VideoSettings settings() const;
    bool isExporting() const { return m_exporting; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    QLineEdit* fileEdit = nullptr;
    QPushButton* browseButton = nullptr;
    QComboBox* formatBox = nullptr;
    QComboBox* sizeBox = nullptr;
    QComboBox* fpsBox = nullptr;
    QComboBox* qualityBox = nullptr;
    QLabel* statusLabel = nullptr;
    QPushButton* exportButton = nullptr;
    QPushButton* cancelButton = nullptr;
    void browseClicked();
    void exportClicked();
    void cancelClicked();

    void setRunning(bool running);

    Platform& m_platform;
    VideoShow m_show;
    std::function<VideoShow()> m_showSource;
    bool m_exporting = false;
    bool m_cancelRequested = false;
    bool m_closeWhenDone = false;
};
