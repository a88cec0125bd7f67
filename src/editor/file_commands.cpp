// The editor's file commands: new show, open, save, save as, remove slide.
#include "main_window.h"

#include "app/program.h"
#include "document/show_file.h"
#include "platform/message_text.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

#include <unistd.h>

namespace {
const QString showFilter = QStringLiteral("Dia-Show (*.dia)");

QString failureText(const QString& what, const QString& path, const QString& reason)
{
    return what + u'\n' + path + u'\n' + reason;
}
} // namespace

void frmMain::mnuFileNew_Click()
{
    Platform& platform = m_program.platform();
    if (!platform.askYesNo(QStringLiteral("Wollen Sie wirklich eine neue DiaShow erstellen??"),
                           Program::title()))
        return;
    m_program.document().clearShow();
    reload();
}

void frmMain::mnuFileOpen_Click()
{
    Platform& platform = m_program.platform();
    Document& document = m_program.document();
    if (!document.isEmpty()) {
        if (!platform.askYesNo(QStringLiteral("Wollen Sie wirklich eine neue Datei öffnen? Dies "
                                              "wird dieses Projekt unwiderruflich schliessen!"),
                               Program::title()))
            return;
        reload();
    }

    m_cd = platform.openFileDialog(QStringLiteral("Öffnen"), showFilter, QString());
    if (m_cd.isEmpty())
        return;
    const QString path = m_cd.fullPath;

    // The whole file is read and parsed before the show is touched, so a
    // file that cannot be read leaves the show as it is.
    const auto cannotOpen = [&](const QString& reason) {
        platform.showMessage(
            failureText(QStringLiteral("Die Datei konnte nicht geöffnet werden:"), path, reason),
            MessageIcon::Stop, Program::title());
    };
    if (QFileInfo(path).isDir()) {
        cannotOpen(QStringLiteral("Das ist ein Ordner."));
        return;
    }
    QFile file(path);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly)) {
        cannotOpen(fileErrorText(errno));
        return;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        cannotOpen(fileErrorText(errno));
        return;
    }
    file.close();
    const auto content = parseShowFile(bytes);
    if (!content) {
        cannotOpen(QStringLiteral("Die Datei enthält keine Dia-Show."));
        return;
    }

    applyShowFile(document, *content, platform.screenSizePixels());
    setTitleFromPath(path);
    document.CurrentFileName = path;
    Text1_Change();
}

void frmMain::mnuFileSave_Click()
{
    Document& document = m_program.document();
    if (!document.CurrentFileName.isEmpty()) {
        if (writeShowFile(document.CurrentFileName))
            setTitleFromPath(document.CurrentFileName);
        return;
    }
    saveThroughDialog(QStringLiteral("Speichern"));
}

void frmMain::mnuFileSaveAs_Click()
{
    saveThroughDialog(QStringLiteral("Speichern unter"));
}

// The chosen file becomes the current one only once the show is in it.
void frmMain::saveThroughDialog(const QString& title)
{
    m_cd = m_program.platform().saveFileDialog(title, showFilter, QString());
    if (m_cd.isEmpty())
        return;
    const QString path = m_cd.fullPath;
    if (!writeShowFile(path))
        return;
    setTitleFromPath(path);
    m_program.document().CurrentFileName = path;
}

void frmMain::Diaentfernen_Click()
{
    switch (m_program.document().removeSlide(currentPage())) {
    case RemoveSlideOutcome::AskForNewShow:
        mnuFileNew_Click();
        Text1_Change();
        break;
    case RemoveSlideOutcome::NothingToRemove:
        break;
    case RemoveSlideOutcome::Removed:
        Text1_Change();
        break;
    }
}

bool frmMain::writeShowFile(const QString& path)
{
    // QSaveFile writes beside the old file and replaces it only when every
    // byte is on disk, so a failed save never destroys the show it replaces.
    const QByteArray bytes =
        showFileBytes(m_program.document(), m_program.platform().screenSizePixels());
    QSaveFile file(path);
    errno = 0;
    // commit() reports success even when its final flush finds the disk full,
    // and would then put an empty file in place of the show: the bytes are
    // flushed and synced first, while the old file is still there.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush() &&
        ::fsync(file.handle()) == 0 && file.commit())
        return true;
    // Taken at once: the toolkit's own text is in the system's language or
    // says nothing of a full disk.
    const QString reason = writeFailureText(errno, path);
    file.cancelWriting();
    m_program.platform().showMessage(
        failureText(QStringLiteral("Die Datei konnte nicht gespeichert werden:"), path, reason),
        MessageIcon::Stop, Program::title());
    return false;
}

void frmMain::setTitleFromPath(const QString& path)
{
    setWindowTitle(Program::title() + QStringLiteral(" [") + path + u']');
}
