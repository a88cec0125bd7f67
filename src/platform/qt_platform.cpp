/*
 * Carries out the windows' requests with modal Qt dialogs and with what Qt reports about fonts,
 * screen and volumes. Each dialog runs to its end inside the call, and its outcome is turned into
 * the types of Platform: a cancelled choice becomes an empty FileChoice, an empty list or
 * std::nullopt. The dialogs hang on the window active at that moment, so they belong on the GUI
 * thread. Picture requests go straight to PictureLoader.
 */
#include "qt_platform.h"

#include "document/conversions.h"
#include "font_names.h"
#include "picture_loader.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QStorageInfo>

namespace {
// Null when no window of the program has the focus; the dialog then opens without a parent.
QWidget* dialogParent()
{
    return QApplication::activeWindow();
}

QMessageBox::Icon toQt(MessageIcon icon)
{
    // There is no default label, so a compiler that checks enum switches can point out a
    // MessageIcon added later.
    switch (icon) {
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::Stop:
        return QMessageBox::Critical;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

FileChoice choiceFrom(const QString& path)
{
    // Qt's file dialogs report a cancel as an empty path.
    if (path.isEmpty())
        return {};
    return {path, QFileInfo(path).fileName()};
}
} // namespace

QtPlatform::QtPlatform() = default;
QtPlatform::~QtPlatform() = default;

QSettings& QtPlatform::settings()
{
    // Made on first use, once the application has its name.
    if (!m_settings)
        m_settings = std::make_unique<QSettings>();
    return *m_settings;
}

QString defaultSuffix(const QString& filter)
{
    // Captures the first pair of parentheses with none inside: "Show (old) (*.dia)" yields "old",
    // which ends as no suffix.
    static const QRegularExpression inParentheses(QStringLiteral("\\(([^()]*)\\)"));
    QStringList patterns;
    for (const QString& entry : filter.split(QStringLiteral(";;"), Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch match = inParentheses.match(entry);
        patterns += (match.hasMatch() ? match.captured(1) : entry).split(u' ', Qt::SkipEmptyParts);
    }
    // Patterns are counted over all entries: "Dia-Show (*.dia);;Alle (*)" gives "*.dia" and "*",
    // two patterns, so no suffix is chosen.
    if (patterns.size() != 1 || !patterns[0].startsWith(QStringLiteral("*.")))
        return {};
    const QString suffix = patterns[0].mid(2);
    // Refuses what cannot be added literally: "*.*" leaves "*" and "*.tar.gz" leaves "tar.gz", and
    // both return an empty string.
    static const QRegularExpression plain(QStringLiteral("^[^*?\\[\\]./\\\\]+$"));
    return plain.match(suffix).hasMatch() ? suffix : QString();
}

bool QtPlatform::askYesNo(const QString& text, const QString& title)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::NoButton, dialogParent());
    QPushButton* yes =
        box.addButton(QCoreApplication::translate("QtPlatform", "Ja"), QMessageBox::YesRole);
    QPushButton* no =
        box.addButton(QCoreApplication::translate("QtPlatform", "Nein"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    // Escape and closing the box count as this button, so dismissing the question returns false.
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

YesNoCancel QtPlatform::askYesNoCancel(const QString& text, const QString& title)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, dialogParent());
    QPushButton* yes =
        box.addButton(QCoreApplication::translate("QtPlatform", "Ja"), QMessageBox::YesRole);
    QPushButton* no =
        box.addButton(QCoreApplication::translate("QtPlatform", "Nein"), QMessageBox::NoRole);
    QPushButton* cancel = box.addButton(QCoreApplication::translate("QtPlatform", "Abbrechen"),
                                        QMessageBox::RejectRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == yes)
        return YesNoCancel::Yes;
    if (box.clickedButton() == no)
        return YesNoCancel::No;
    // Closing the box also ends here, through the escape button.
    return YesNoCancel::Cancel;
}

void QtPlatform::showMessage(const QString& text, MessageIcon icon, const QString& title,
                             bool stayOnTop)
{
    QMessageBox box(toQt(icon), title, text, QMessageBox::NoButton, dialogParent());
    QPushButton* ok =
        box.addButton(QCoreApplication::translate("QtPlatform", "OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    // Has to come before exec(), because changing window flags hides a widget that is already
    // visible.
    if (stayOnTop)
        box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    box.exec();
}

std::optional<QString> QtPlatform::chooseFolder(const QString& title, const QString& startFolder)
{
    const QString folder = QFileDialog::getExistingDirectory(dialogParent(), title, startFolder);
    if (folder.isEmpty())
        return std::nullopt;
    return folder;
}

FileChoice QtPlatform::openFileDialog(const QString& title, const QString& filter,
                                      const QString& startFolder)
{
    // The static call may show the desktop's native dialog, unlike the picture and save dialogs
    // below.
    return choiceFrom(QFileDialog::getOpenFileName(dialogParent(), title, startFolder, filter));
}

// Qt's own dialog (German through its translation) with a preview beside the
// list: the picture under the cursor, decoded at the preview's size.
QStringList QtPlatform::openPicturesDialog(const QString& title, const QString& filter,
                                           const QString& startFolder)
{
    QFileDialog dialog(dialogParent(), title, startFolder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Owned by the dialog, which deletes it when this method returns.
    auto* preview = new QLabel(&dialog);
    const QSize previewSize(220, 165);
    preview->setFixedSize(previewSize);
    preview->setAlignment(Qt::AlignCenter);
    preview->setFrameShape(QFrame::StyledPanel);
    // Relies on Qt's own dialog being a grid with the file list in row 1, so the native dialog
    // must be switched off first. Columns count from 0, so columnCount() is the first free one.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
        grid->addWidget(preview, 1, grid->columnCount(), 1, 1);
    QObject::connect(
        &dialog, &QFileDialog::currentChanged, preview,
        [preview, previewSize](const QString& path) {
            // load() stretches to exactly the size asked for, so the box is first fitted to the
            // picture's proportions: 3000 x 4000 becomes 123 x 165. Small pictures are enlarged.
            // With an unreadable header the whole box is asked for.
            const std::optional<LoadedPicture> picture =
                QFileInfo(path).isFile()
                    ? PictureLoader::load(path, PictureLoader::size(path)
                                                    .value_or(previewSize)
                                                    .scaled(previewSize, Qt::KeepAspectRatio))
                    : std::nullopt;
            // A folder or an unreadable file clears the preview, so the previous picture does not
            // stay beside the wrong name.
            preview->setPixmap(picture ? QPixmap::fromImage(picture->image) : QPixmap());
        });
    // Room for the list beside the preview.
    dialog.resize(dialog.sizeHint().expandedTo(QSize(880, 520)));
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

// A name typed without an extension gets the filter's one, so the file
// shows up again in the open dialog's filter.
FileChoice QtPlatform::saveFileDialog(const QString& title, const QString& filter,
                                      const QString& startFolder)
{
    QFileDialog dialog(dialogParent(), title, startFolder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Qt's own dialog, so its texts come from the German translation.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // With an empty suffix the name stays as typed.
    dialog.setDefaultSuffix(defaultSuffix(filter));
    if (dialog.exec() != QDialog::Accepted)
        return {};
    // value(0) gives an empty string for an empty list, which choiceFrom() treats as a cancel.
    return choiceFrom(dialog.selectedFiles().value(0));
}

// A preset that is no colour number starts the dialog at black.
std::optional<qint64> QtPlatform::chooseColor(qint64 preset)
{
    const std::optional<ColorNumber> start = colorFromNumber(preset);
    const QColor initial =
        start ? QColor(start->red, start->green, start->blue) : QColor(Qt::black);
    const QColor chosen = QColorDialog::getColor(initial, dialogParent());
    // Cancel gives an invalid colour; a chosen black is valid and is returned.
    if (!chosen.isValid())
        return std::nullopt;
    return numberFromColor(chosen.red(), chosen.green(), chosen.blue());
}

std::optional<QString> QtPlatform::inputBox(const QString& prompt, const QString& title,
                                            const QString& defaultText)
{
    bool ok = false;
    const QString text =
        QInputDialog::getText(dialogParent(), title, prompt, QLineEdit::Normal, defaultText, &ok);
    // The flag, not the text, tells a cancel: an empty text confirmed with OK is returned as an
    // empty string.
    if (!ok)
        return std::nullopt;
    return text;
}

QStringList QtPlatform::fontFamilies()
{
    return plainFontFamilies(QFontDatabase::families());
}

QSize QtPlatform::screenSizePixels()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return screen->geometry().size();
    // Without a primary screen callers still get a usable, non-empty size.
    return {1024, 768};
}

QStringList QtPlatform::mountedDrives()
{
    QStringList drives{QStringLiteral("/")};
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid() || !volume.isReady())
            continue;
        const QString root = volume.rootPath();
        // Skips "/", already placed first, and a mount point that is listed twice.
        if (!drives.contains(root))
            drives << root;
    }
    return drives;
}

std::optional<LoadedPicture> QtPlatform::loadPicture(const QString& path, QSize targetSize)
{
    // May wait while other decodes hold PictureLoader's shared memory budget, so a call on the GUI
    // thread can hold up the windows.
    return PictureLoader::load(path, targetSize);
}

std::optional<QSize> QtPlatform::pictureSize(const QString& path)
{
    // Takes nothing from that budget, so it does not queue behind running decodes.
    return PictureLoader::size(path);
}
