#pragma once

#include "document/file_choice.h"
#include "render/loaded_picture.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

class QSettings;

enum class MessageIcon
{
    None,
    Exclamation,
    Stop,
    Information
};

// The answer to a question with "Ja", "Nein" and "Abbrechen".
enum class YesNoCancel
{
    Yes,
    No,
    Cancel
};

// Everything the windows need of the desktop. Windows never call the toolkit's
// message boxes, file, colour and input dialogs or screens directly, so tests
// can answer them (tests/support/fake_platform.h).
class Platform
{
public:
    virtual ~Platform() = default;

    // Yes/No question; true only for Yes.
    virtual bool askYesNo(const QString& text, const QString& title) = 0;
    // Question with "Ja", "Nein" and "Abbrechen"; closing the box cancels.
    virtual YesNoCancel askYesNoCancel(const QString& text, const QString& title) = 0;
    // Message with an OK button. stayOnTop keeps it in front of all windows.
    virtual void showMessage(const QString& text, MessageIcon icon, const QString& title,
                             bool stayOnTop = false) = 0;

    // filter is a Qt name filter such as "Dia-Show (*.dia)"; startFolder may
    // be empty (the dialog's own choice).
    virtual FileChoice openFileDialog(const QString& title, const QString& filter,
                                      const QString& startFolder) = 0;
    virtual FileChoice saveFileDialog(const QString& title, const QString& filter,
                                      const QString& startFolder) = 0;
    // Several pictures at once, with a preview of the one under the cursor;
    // the full paths in the order chosen, empty on cancel.
    virtual QStringList openPicturesDialog(const QString& title, const QString& filter,
                                           const QString& startFolder) = 0;

    // One existing folder; std::nullopt on cancel.
    virtual std::optional<QString> chooseFolder(const QString& title,
                                                const QString& startFolder) = 0;

    // Colour numbers (red in the low byte); std::nullopt on cancel.
    virtual std::optional<qint64> chooseColor(qint64 preset) = 0;

    // std::nullopt on cancel.
    virtual std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                            const QString& defaultText) = 0;

    virtual QStringList fontFamilies() = 0;

    // The primary screen's full size in logical pixels.
    virtual QSize screenSizePixels() = 0;

    // Mounted file systems, "/" first.
    virtual QStringList mountedDrives() = 0;

    // Loads a picture for a control of targetSize when that is valid, else at
    // its natural size. It comes stretched to targetSize unless that copy
    // would be huge (PictureLoader::largestStretchedCopy); then it is at most
    // its natural size and the control stretches it. The empty path gives an empty picture
    // and succeeds. std::nullopt when the file cannot be read as a picture.
    virtual std::optional<LoadedPicture> loadPicture(const QString& path,
                                                     QSize targetSize = QSize()) = 0;
    // The upright natural size from the file's header, without decoding.
    virtual std::optional<QSize> pictureSize(const QString& path) = 0;

    // Where the program keeps what it remembers between runs (the recent
    // shows): the user's settings on a desktop, a file of its own in a test.
    virtual QSettings& settings() = 0;
};

// The platform's picture loading as the render library's decoder.
inline PictureDecoder pictureDecoderOf(Platform& platform)
{
    return
        [&platform](const QString& path, QSize size) { return platform.loadPicture(path, size); };
}
