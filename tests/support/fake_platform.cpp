/*
 * Plays the user's part in tests, so no dialog waits for input. A question or dialog call first
 * records its arguments, then takes the front of its answer queue; an empty queue counts as
 * refusing or cancelling. Settings live in a temporary INI file, while pictures go to the real
 * PictureLoader. Loading may happen on several threads, so its count is atomic and its path list
 * is guarded by a mutex; the dialog records and queues have no lock.
 */
#include "fake_platform.h"

#include "platform/picture_loader.h"

#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

FakePlatform::FakePlatform() = default;
// Defined here, where QSettings and QTemporaryDir are complete types: the header only
// forward-declares them, and unique_ptr needs the full type to delete them.
FakePlatform::~FakePlatform() = default;

QSettings& FakePlatform::settings()
{
    if (!m_settings) {
        // The folder must exist before the settings file is placed in it. Members are destroyed in
        // reverse order, so QSettings can still write its file before the folder is removed.
        m_settingsFolder = std::make_unique<QTemporaryDir>();
        if (!m_settingsFolder->isValid())
            qFatal("no folder for the settings: %s", qPrintable(m_settingsFolder->errorString()));
        m_settings = std::make_unique<QSettings>(
            m_settingsFolder->filePath(QStringLiteral("Kormel.conf")), QSettings::IniFormat);
    }
    return *m_settings;
}

FileChoice FakePlatform::choice(const QString& path)
{
    return {path, QFileInfo(path).fileName()};
}

bool FakePlatform::askYesNo(const QString& text, const QString& title)
{
    questions.append({text, title});
    // The emptiness test comes first because dequeue() needs a non-empty queue.
    return !yesNoAnswers.isEmpty() && yesNoAnswers.dequeue();
}

YesNoCancel FakePlatform::askYesNoCancel(const QString& text, const QString& title)
{
    questions.append({text, title});
    return yesNoCancelAnswers.isEmpty() ? YesNoCancel::Cancel : yesNoCancelAnswers.dequeue();
}

void FakePlatform::showMessage(const QString& text, MessageIcon icon, const QString& title,
                               bool stayOnTop)
{
    // Recorded before the callback runs, so onMessage already finds this message in the list.
    messages.append({text, icon, title, stayOnTop});
    if (onMessage)
        onMessage(messages.last());
}

std::optional<QString> FakePlatform::chooseFolder(const QString& title, const QString& startFolder)
{
    fileDialogs.append({false, title, QStringLiteral("folder"), startFolder});
    if (folderAnswers.isEmpty())
        return std::nullopt;
    return folderAnswers.dequeue();
}

FileChoice FakePlatform::openFileDialog(const QString& title, const QString& filter,
                                        const QString& startFolder)
{
    fileDialogs.append({false, title, filter, startFolder});
    return fileAnswers.isEmpty() ? FileChoice{} : fileAnswers.dequeue();
}

QStringList FakePlatform::openPicturesDialog(const QString& title, const QString& filter,
                                             const QString& startFolder)
{
    fileDialogs.append({false, title, filter, startFolder});
    return picturesAnswers.isEmpty() ? QStringList() : picturesAnswers.dequeue();
}

FileChoice FakePlatform::saveFileDialog(const QString& title, const QString& filter,
                                        const QString& startFolder)
{
    fileDialogs.append({true, title, filter, startFolder});
    // Shares fileAnswers with openFileDialog(), so a test must queue answers in the order in which
    // the open and save dialogs will appear.
    return fileAnswers.isEmpty() ? FileChoice{} : fileAnswers.dequeue();
}

std::optional<qint64> FakePlatform::chooseColor(qint64 preset)
{
    colorPresets.append(preset);
    // A queued nullopt cancels just as an empty queue does, which lets a test cancel one call and
    // answer the next.
    return colorAnswers.isEmpty() ? std::nullopt : colorAnswers.dequeue();
}

std::optional<QString> FakePlatform::inputBox(const QString& prompt, const QString& title,
                                              const QString& defaultText)
{
    inputs.append({prompt, title, defaultText});
    return inputAnswers.isEmpty() ? std::nullopt : inputAnswers.dequeue();
}

std::optional<LoadedPicture> FakePlatform::loadPicture(const QString& path, QSize targetSize)
{
    // Called before counting and without the lock: a load held here is not yet counted, and
    // loadsOf() can still be called meanwhile.
    if (beforeLoad)
        beforeLoad(path);
    ++pictureLoads;
    {
        // The lock covers only the list and is released before decoding, so workers do not wait
        // for each other's pictures. Failed decodes are counted too.
        const QMutexLocker lock(&m_loadsMutex);
        m_loadedPaths << path;
    }
    return PictureLoader::load(path, targetSize);
}

int FakePlatform::loadsOf(const QString& path) const
{
    const QMutexLocker lock(&m_loadsMutex);
    return int(m_loadedPaths.count(path));
}

std::optional<QSize> FakePlatform::pictureSize(const QString& path)
{
    return PictureLoader::size(path);
}
