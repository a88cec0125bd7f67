// The editor's file commands: new show, open, save, save as, remove slide.
// Their texts keep the window's translation context.
#include "editor_file_commands.h"
#include "main_window.h"
#include "recent_menu.h"

#include "document/safe_write.h"
#include "document/show_companion.h"
#include "document/show_edits.h"
#include "document/show_file.h"
#include "document/show_history.h"
#include "document/show_session.h"
#include "export/pack/show_bundle.h"
#include "render/text_slide_picture.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <unistd.h>

namespace {
// Asked for each time: the translation is installed after static start-up.
QString showFilter()
{
    return QCoreApplication::translate("EditorWindow", "Dia-Show (*.dia)");
}

// "Öffnen" takes packed shows too.
QString openFilter()
{
    return QCoreApplication::translate("EditorWindow",
                                       "Dia-Show (*.dia *.kormel);;Dia-Show (*.dia);;Gepackte "
                                       "Dia-Show (*.kormel)");
}

QString failureText(const QString& what, const QString& path, const QString& reason)
{
    return what + u'\n' + path + u'\n' + reason;
}

} // namespace

EditorFileCommands::EditorFileCommands(EditorWindow& window, ShowSession& session,
                                       Platform& platform)
    : m_window(window), m_session(session), m_platform(platform)
{}

// A changed show is offered saving first ("Ja", "Nein", "Abbrechen", as
// when closing); an unchanged one gets the long-standing question.
void EditorFileCommands::mnuFileNew_Click()
{
    Platform& platform = m_platform;
    if (m_session.isModified()) {
        if (!m_window.mayCloseShow())
            return;
    } else if (!platform.askYesNo(tr("Wollen Sie wirklich eine neue DiaShow erstellen??"),
                                  programTitle())) {
        return;
    }
    m_session.document().clearShow();
    m_session.setFileHoldsMoreSlides(false);
    m_session.setModified(false);
    m_session.notifyShowReplaced();
    m_window.reload();
}

void EditorFileCommands::mnuFileOpen_Click()
{
    if (!mayReplaceShow())
        return;
    m_session.setDialogChoice(m_platform.openFileDialog(tr("Öffnen"), openFilter(), QString()));
    if (m_session.dialogChoice().isEmpty()) {
        putBackAfterOpen();
        return;
    }
    openShowFile(m_session.dialogChoice().fullPath);
}

bool EditorFileCommands::mayReplaceShow()
{
    m_beforeOpen.reset();
    Document& document = m_session.document();
    // A changed show is offered saving first; a cancelled or failed save
    // keeps it. An unchanged one gets the long-standing question.
    if (m_session.isModified()) {
        if (!m_window.mayCloseShow())
            return false;
    } else if (document.isEmpty()) {
        return true;
    } else if (!m_platform.askYesNo(tr("Wollen Sie wirklich eine neue Datei öffnen? Dies "
                                       "wird dieses Projekt unwiderruflich schliessen!"),
                                    programTitle())) {
        return false;
    }
    // Only a complete read may replace the show: an open that reads nothing
    // puts it back as it was, so that a save cannot write the reset show over
    // its file.
    m_beforeOpen = BeforeOpen{takeSnapshot(document, 1, Document::Capacity), m_window.windowTitle(),
                              m_session.pageText(), m_session.isModified()};
    m_window.reload();
    return true;
}

bool EditorFileCommands::openShowFile(const QString& path)
{
    Platform& platform = m_platform;
    Document& document = m_session.document();

    // A packed show opens from the folder it is unpacked into; the packed
    // file stays as it is.
    if (ShowBundle::isBundle(path)) {
        const QString unpacked = m_window.unpackForOpening(path);
        if (unpacked.isEmpty()) {
            putBackAfterOpen();
            return false;
        }
        return openShowFile(unpacked);
    }

    // The whole file is read and parsed before the show is touched.
    const ShowFileReading reading = readShowFile(path);
    if (!reading.content) {
        putBackAfterOpen();
        platform.showMessage(failureText(tr("Die Datei konnte nicht geöffnet werden:"), path,
                                         readingFailureReason(reading)),
                             MessageIcon::Stop, programTitle());
        return false;
    }
    const ShowFileContent& content = *reading.content;

    applyShowFile(document, content, platform.screenSizePixels());
    const std::optional<ShowCompanion::Reading> companion = ShowCompanion::readBeside(
        path, m_session.show(), ShowCompanion::DiaIdentity{reading.size, reading.sha256});
    if (companion)
        putShowIntoDocument(document, companion->show);
    // An unreadable companion stays as it is until the user saves.
    m_session.setUnreadableCompanion(companion ? QString() : ShowCompanion::pathFor(path));
    m_beforeOpen.reset();
    setTitleFromPath(path);
    m_session.setFileName(path);
    m_session.setFileHoldsMoreSlides(content.recordsLeftOut);
    m_session.setModified(false);
    m_session.notifyShowReplaced();
    m_window.m_recent->remember(path);
    m_window.Text1_Change();
    m_window.lookForMissingPictures();
    if (content.recordsLeftOut)
        platform.showMessage(tr("Die Datei enthält mehr als 10000 Dias. Gelesen wurden "
                                "die ersten 10000, der Rest wurde ausgelassen."),
                             MessageIcon::Exclamation, programTitle());
    if (!companion)
        platform.showMessage(
            failureText(tr("Die Zusatzdatei der Dia-Show konnte nicht gelesen werden:"),
                        ShowCompanion::pathFor(path),
                        tr("Die Dia-Show wird ohne sie geöffnet; die Datei bleibt, bis Sie "
                           "speichern.")),
            MessageIcon::Exclamation, programTitle());
    else if (const QString notice = ShowCompanion::matchingNotice(*companion); !notice.isEmpty())
        m_window.showNotice(notice);
    return true;
}

// The show, the title and the page as they were before the reload. The
// reload told no view of its resets, so the views still show this show and
// need only the page drawn again.
void EditorFileCommands::putBackAfterOpen()
{
    if (!m_beforeOpen)
        return;
    const BeforeOpen before = std::move(*m_beforeOpen);
    m_beforeOpen.reset();
    restoreSnapshot(m_session.document(), before.show);
    m_window.setWindowTitle(before.title);
    m_session.setModified(before.modified);
    if (m_session.pageText() == before.pageText)
        m_session.refreshPage();
    else
        m_session.setPageText(before.pageText);
}

void EditorFileCommands::mnuFileSave_Click()
{
    saveShow();
}

bool EditorFileCommands::saveShow()
{
    // The open file held more slides than were read: it is not shortened
    // without the user choosing so.
    if (m_session.fileHoldsMoreSlides())
        return saveThroughDialog(tr("Speichern unter"));
    Document& document = m_session.document();
    if (!document.CurrentFileName.isEmpty()) {
        if (!writeShowFile(document.CurrentFileName))
            return false;
        setTitleFromPath(document.CurrentFileName);
        m_session.setModified(false);
        m_window.m_recent->remember(document.CurrentFileName);
        return true;
    }
    return saveThroughDialog(tr("Speichern"));
}

void EditorFileCommands::mnuFileSaveAs_Click()
{
    saveThroughDialog(tr("Speichern unter"));
}

// The chosen file becomes the current one only once the show is in it.
bool EditorFileCommands::saveThroughDialog(const QString& title)
{
    m_session.setDialogChoice(m_platform.saveFileDialog(title, showFilter(), QString()));
    if (m_session.dialogChoice().isEmpty())
        return false;
    const QString path = m_session.dialogChoice().fullPath;
    if (!writeShowFile(path))
        return false;
    setTitleFromPath(path);
    m_session.setFileName(path);
    m_session.setFileHoldsMoreSlides(false);
    m_session.setModified(false);
    m_window.m_recent->remember(path);
    return true;
}

void EditorFileCommands::Diaentfernen_Click()
{
    const std::optional<int> page = m_window.currentPage();
    const Show& show = m_session.show();
    // Removing the last slide is starting a new show, with its question.
    if (show.counter() <= 1) {
        mnuFileNew_Click();
        m_window.Text1_Change();
        return;
    }
    // A page without a slide of its own has nothing to remove.
    if (!page || !show.slide(*page))
        return;
    const auto edited = ShowEdits::removeSlides(show, {*page}, *page);
    m_session.apply(tr("Dia entfernen"), edited->show, *page);
    m_window.Text1_Change();
}

bool EditorFileCommands::writeShowFile(const QString& path)
{
    // A text slide's picture goes beside the show first, so the show file
    // never names a picture that is not there.
    if (const auto failure =
            writeTextSlidePictures(m_session.show(), QFileInfo(path).absolutePath())) {
        m_platform.showMessage(failureText(tr("Die Datei konnte nicht gespeichert werden:"),
                                           failure->path, failure->reason),
                               MessageIcon::Stop, programTitle());
        return false;
    }
    // A failed save never destroys the show it would have replaced.
    const QByteArray show = showFileBytes(m_session.document(), m_platform.screenSizePixels());
    const QByteArray companion = ShowCompanion::bytes(m_session.show(), show);
    const QString companionPath = ShowCompanion::pathFor(path);
    std::optional<QString> reason = writeSafely(path, show);
    if (!reason && !companion.isEmpty()) {
        reason = writeSafely(companionPath, companion);
        if (reason)
            m_platform.showMessage(failureText(tr("Die Datei konnte nicht gespeichert werden:"),
                                               companionPath, *reason),
                                   MessageIcon::Stop, programTitle());
        else if (companionPath == m_session.unreadableCompanion())
            m_session.setUnreadableCompanion(QString());
        return !reason;
    }
    // A show the .dia holds wholly has no companion: an old one would give
    // back what was removed since. One that could not be read is left alone.
    if (!reason && QFileInfo(companionPath).isFile() &&
        companionPath != m_session.unreadableCompanion())
        QFile::remove(companionPath);
    if (!reason)
        return true;
    m_platform.showMessage(
        failureText(tr("Die Datei konnte nicht gespeichert werden:"), path, *reason),
        MessageIcon::Stop, programTitle());
    return false;
}

void EditorFileCommands::setTitleFromPath(const QString& path)
{
    m_window.setTitle(programTitle() + QStringLiteral(" [") + path + u']');
}
