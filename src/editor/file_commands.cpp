// The editor's file commands: new show, open, save, save as, remove slide.
#include "main_window.h"

#include "document/safe_write.h"
#include "document/show_file.h"
#include "document/show_session.h"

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
    Platform& platform = m_platform;
    if (!platform.askYesNo(QStringLiteral("Wollen Sie wirklich eine neue DiaShow erstellen??"),
                           programTitle()))
        return;
    m_session.document().clearShow();
    m_session.setModified(false);
    m_session.notifyShowReplaced();
    reload();
}

void frmMain::mnuFileOpen_Click()
{
    Platform& platform = m_platform;
    Document& document = m_session.document();
    if (!document.isEmpty()) {
        if (!platform.askYesNo(QStringLiteral("Wollen Sie wirklich eine neue Datei öffnen? Dies "
                                              "wird dieses Projekt unwiderruflich schliessen!"),
                               programTitle()))
            return;
        reload();
    }

    m_session.setDialogChoice(
        platform.openFileDialog(QStringLiteral("Öffnen"), showFilter, QString()));
    if (m_session.dialogChoice().isEmpty())
        return;
    const QString path = m_session.dialogChoice().fullPath;

    // The whole file is read and parsed before the show is touched, so a
    // file that cannot be read leaves the show as it is.
    const ShowFileReading reading = readShowFile(path);
    if (!reading.content) {
        platform.showMessage(failureText(QStringLiteral("Die Datei konnte nicht geöffnet werden:"),
                                         path, readingFailureReason(reading)),
                             MessageIcon::Stop, programTitle());
        return;
    }
    const ShowFileContent& content = *reading.content;

    applyShowFile(document, content, platform.screenSizePixels());
    setTitleFromPath(path);
    m_session.setFileName(path);
    m_session.setModified(false);
    m_session.notifyShowReplaced();
    Text1_Change();
    if (content.recordsLeftOut)
        platform.showMessage(QStringLiteral("Die Datei enthält mehr als 10000 Dias. Gelesen wurden "
                                            "die ersten 10000, der Rest wurde ausgelassen."),
                             MessageIcon::Exclamation, programTitle());
}

void frmMain::mnuFileSave_Click()
{
    saveShow();
}

bool frmMain::saveShow()
{
    Document& document = m_session.document();
    if (!document.CurrentFileName.isEmpty()) {
        if (!writeShowFile(document.CurrentFileName))
            return false;
        setTitleFromPath(document.CurrentFileName);
        m_session.setModified(false);
        return true;
    }
    return saveThroughDialog(QStringLiteral("Speichern"));
}

void frmMain::mnuFileSaveAs_Click()
{
    saveThroughDialog(QStringLiteral("Speichern unter"));
}

// The chosen file becomes the current one only once the show is in it.
bool frmMain::saveThroughDialog(const QString& title)
{
    m_session.setDialogChoice(m_platform.saveFileDialog(title, showFilter, QString()));
    if (m_session.dialogChoice().isEmpty())
        return false;
    const QString path = m_session.dialogChoice().fullPath;
    if (!writeShowFile(path))
        return false;
    setTitleFromPath(path);
    m_session.setFileName(path);
    m_session.setModified(false);
    return true;
}

void frmMain::Diaentfernen_Click()
{
    const std::optional<int> page = currentPage();
    RemoveSlideOutcome outcome = RemoveSlideOutcome::NothingToRemove;
    // Every slide behind the removed one moves up a slot.
    m_session.change(QStringLiteral("Dia entfernen"), page.value_or(1), m_session.lastMovingSlot(),
                     [&] {
                         outcome = m_session.document().removeSlide(page);
                         return outcome == RemoveSlideOutcome::Removed;
                     });
    switch (outcome) {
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
    // A failed save never destroys the show it would have replaced.
    const std::optional<QString> reason =
        writeSafely(path, showFileBytes(m_session.document(), m_platform.screenSizePixels()));
    if (!reason)
        return true;
    m_platform.showMessage(
        failureText(QStringLiteral("Die Datei konnte nicht gespeichert werden:"), path, *reason),
        MessageIcon::Stop, programTitle());
    return false;
}

void frmMain::setTitleFromPath(const QString& path)
{
    setTitle(programTitle() + QStringLiteral(" [") + path + u']');
}
