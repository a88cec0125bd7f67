#pragma once

#include "document/show_history.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

class EditorWindow;
class Platform;
class ShowSession;

// The editor window's file commands: "Neu", "Öffnen...", "Speichern",
// "Speichern unter..." and "Dia entfernen", with the question before a show
// is replaced and the open of a show file by any way. They act on the
// window's session and ask the user through its platform; the window's
// title, page and recent shows follow.
class EditorFileCommands
{
    Q_DECLARE_TR_FUNCTIONS(EditorWindow)

public:
    EditorFileCommands(EditorWindow& window, ShowSession& session, Platform& platform);

    void mnuFileNew_Click();
    void mnuFileOpen_Click();
    void mnuFileSave_Click();
    void mnuFileSaveAs_Click();
    void Diaentfernen_Click();

    // The question before another show replaces this one, asked when the show
    // has slides; Yes reloads the editor. False: the user keeps the show.
    // The show as it was before the reload is kept until the next open reads
    // a file: an open that reads nothing puts it back.
    bool mayReplaceShow();
    // Opens the show file at path once it is chosen: the whole file is read
    // first, and only a complete read replaces the show; a file that cannot
    // be read says so and the show stays.
    bool openShowFile(const QString& path);
    // Save as "Speichern" does it; true when the show is in its file.
    bool saveShow();

private:
    // Writes the show file to path through QSaveFile; on failure shows the
    // message and returns false.
    bool writeShowFile(const QString& path);
    bool saveThroughDialog(const QString& title);
    void setTitleFromPath(const QString& path);
    // What an open puts back when it ends without reading a file: the reload
    // before it resets every slide's fonts and colours.
    struct BeforeOpen
    {
        ShowSnapshot show;
        QString title;
        QString pageText;
        bool modified = false;
    };
    // Puts the show before the reload back, if the last question reloaded.
    void putBackAfterOpen();

    EditorWindow& m_window;
    ShowSession& m_session;
    Platform& m_platform;
    std::optional<BeforeOpen> m_beforeOpen;
};
