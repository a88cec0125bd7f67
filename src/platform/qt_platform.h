#pragma once

#include "platform.h"

#include <memory>

class QWidget;

// The extension a save dialog adds to a name typed without one: the filter's
// pattern when it has exactly one of the form "*.ext" ("dia" for
// "Dia-Show (*.dia)"), else empty.
QString defaultSuffix(const QString& filter);

// The platform on a real desktop: Qt's dialogs with German texts.
class QtPlatform : public Platform
{
public:
    QtPlatform();
    ~QtPlatform() override;

    bool askYesNo(const QString& text, const QString& title) override;
    YesNoCancel askYesNoCancel(const QString& text, const QString& title) override;
    void showMessage(const QString& text, MessageIcon icon, const QString& title,
                     bool stayOnTop) override;
    QStringList openPicturesDialog(const QString& title, const QString& filter,
                                   const QString& startFolder) override;
    std::optional<QString> chooseFolder(const QString& title, const QString& startFolder) override;
    FileChoice openFileDialog(const QString& title, const QString& filter,
                              const QString& startFolder) override;
    FileChoice saveFileDialog(const QString& title, const QString& filter,
                              const QString& startFolder) override;
    std::optional<qint64> chooseColor(qint64 preset) override;
    std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                    const QString& defaultText) override;
    QStringList fontFamilies() override;
    QSize screenSizePixels() override;
    QStringList mountedDrives() override;
    std::optional<LoadedPicture> loadPicture(const QString& path, QSize targetSize) override;
    std::optional<QSize> pictureSize(const QString& path) override;
    // The application's settings, ~/.config/<organisation>/<application>.conf.
    QSettings& settings() override;

private:
    std::unique_ptr<QSettings> m_settings;
};
