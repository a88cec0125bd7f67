#pragma once

#include "platform/platform.h"

#include <QList>
#include <QQueue>
#include <QSize>

#include <QMutex>

#include <atomic>
#include <functional>
#include <memory>

class QSettings;
class QTemporaryDir;

// A platform whose dialogs are answered from queues filled by the test and
// which records every message, question and dialog it was asked for.
// Pictures are decoded for real (tests generate their own).
class FakePlatform : public Platform
{
public:
    FakePlatform();
    ~FakePlatform() override;

    struct Message
    {
        QString text;
        MessageIcon icon = MessageIcon::None;
        QString title;
        bool stayOnTop = false;
    };
    struct Question
    {
        QString text;
        QString title;
    };
    struct FileDialogCall
    {
        bool save = false;
        QString title;
        QString filter;
        QString startFolder;
    };
    struct InputCall
    {
        QString prompt;
        QString title;
        QString defaultText;
    };

    // Answers, taken front first. An empty queue answers No, Cancel.
    QQueue<bool> yesNoAnswers;
    // Answers to the three-button question; an empty queue answers Cancel.
    QQueue<YesNoCancel> yesNoCancelAnswers;
    QQueue<FileChoice> fileAnswers;
    // Answers of the pictures dialog; an empty queue cancels.
    QQueue<QStringList> picturesAnswers;
    QQueue<std::optional<qint64>> colorAnswers;
    // Answers of the folder chooser; an empty queue cancels. Its calls are
    // recorded in fileDialogs with the filter "folder".
    QQueue<QString> folderAnswers;
    QQueue<std::optional<QString>> inputAnswers;

    // Runs inside showMessage(), while the "box" is open (for example to
    // change something while a message waits).
    std::function<void(const Message&)> onMessage;

    // What was asked.
    QList<Message> messages;
    QList<Question> questions;
    QList<FileDialogCall> fileDialogs;
    QList<std::optional<qint64>> colorPresets;
    QList<InputCall> inputs;

    QStringList fonts{QStringLiteral("Arial"), QStringLiteral("Courier New"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("Times New Roman")};
    QSize screen{1024, 768};
    QStringList drives{QStringLiteral("/")};

    // Counts decodes, so tests can see that nothing is decoded twice.
    // Pictures are also decoded on worker threads, so the count is atomic;
    // it reads as an int.
    struct LoadCount
    {
        std::atomic<int> value{0};
        operator int() const { return value.load(); }
        void operator++() { ++value; }
    };
    LoadCount pictureLoads;
    // How often this path was decoded, on any thread.
    int loadsOf(const QString& path) const;
    // Runs before each decode, on the thread that decodes (for example to
    // hold a worker until the test lets it go).
    std::function<void(const QString& path)> beforeLoad;

    // A file choice for a path (bare name from the path).
    static FileChoice choice(const QString& path);

    bool askYesNo(const QString& text, const QString& title) override;
    std::optional<QString> chooseFolder(const QString& title, const QString& startFolder) override;
    YesNoCancel askYesNoCancel(const QString& text, const QString& title) override;
    void showMessage(const QString& text, MessageIcon icon, const QString& title,
                     bool stayOnTop = false) override;
    FileChoice openFileDialog(const QString& title, const QString& filter,
                              const QString& startFolder) override;
    FileChoice saveFileDialog(const QString& title, const QString& filter,
                              const QString& startFolder) override;
    QStringList openPicturesDialog(const QString& title, const QString& filter,
                                   const QString& startFolder) override;
    std::optional<qint64> chooseColor(qint64 preset) override;
    std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                    const QString& defaultText) override;
    QStringList fontFamilies() override { return fonts; }
    QSize screenSizePixels() override { return screen; }
    QStringList mountedDrives() override { return drives; }
    std::optional<LoadedPicture> loadPicture(const QString& path, QSize targetSize) override;
    std::optional<QSize> pictureSize(const QString& path) override;
    // Settings in a file of their own in a temporary folder, made on first
    // use: a test never reads or changes the user's.
    QSettings& settings() override;

private:
    std::unique_ptr<QTemporaryDir> m_settingsFolder;
    std::unique_ptr<QSettings> m_settings;
    mutable QMutex m_loadsMutex;
    QStringList m_loadedPaths;
};
