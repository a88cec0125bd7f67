#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <functional>

class QAction;
class QMenu;
class QMenuBar;

// The editor window's menus "Datei", "Bearbeiten", "Ansicht" and "?" with
// every action in them: their texts, shortcuts, status tips and object
// names. It only builds them; the window connects each action to its
// command. The menus belong to the menu bar.
class EditorActions
{
public:
    // Builds the menus on bar. `exports` are the other exports as (name,
    // text) pairs, listed after "Exportieren" in this order; `addRecent`
    // adds the submenu of the recent shows to "Datei" after "Öffnen..." and
    // returns it.
    EditorActions(QMenuBar* bar, const QList<QPair<QString, QString>>& exports,
                  const std::function<QMenu*(QMenu* file)>& addRecent);

    // The four menus of the menu bar, in its order.
    QList<QMenu*> menus() const;

    QMenu* mnuFile = nullptr;
    QAction* mnuFileNew = nullptr;
    QAction* mnuFileOpen = nullptr;
    QMenu* mnuFileRecent = nullptr;       // "Zuletzt geöffnet"
    QAction* findMissingAction = nullptr; // "Fehlende Bilder suchen..."
    QAction* mnuFileSave = nullptr;
    QAction* mnuFileSaveAs = nullptr;
    QAction* importe = nullptr;
    QAction* mnuFileProperties = nullptr; // "Exportieren": opens the export, not properties
    QList<QAction*> exportActions;        // the other exports, in the order given
    QAction* mnuFileExit = nullptr;
    QMenu* Eigenschaftn = nullptr;
    QAction* undoAction = nullptr;
    QAction* redoAction = nullptr;
    QAction* adddia = nullptr;
    QAction* addPicturesAction = nullptr; // "Bilder hinzufügen..."
    QAction* bearbtn = nullptr;
    QAction* Diaentfernen = nullptr;
    QAction* DaiZentrieren = nullptr;
    QAction* moveForwardAction = nullptr;  // "Dia nach vorne"
    QAction* moveBackwardAction = nullptr; // "Dia nach hinten"
    QAction* insertHereAction = nullptr;
    QAction* textSlideAction = nullptr; // "Textdia einfügen..."
    QAction* duplicateAction = nullptr;
    QMenu* mnuView = nullptr;
    QAction* mnuViewRefresh = nullptr; // "Dia-Show starten": starts the show, refreshes nothing
    QAction* sorterAction = nullptr;
    QAction* remoteAction = nullptr;
    QAction* wholePageAction = nullptr;     // "Ganze Seite"
    QAction* actualSizeAction = nullptr;    // "Originalgröße"
    QMenu* mnuViewScreen = nullptr;         // "Bildschirm für die Show", with more than one screen
    QAction* presenterViewAction = nullptr; // "Referentenansicht"
    QMenu* mnuViewLanguage = nullptr;       // "Sprache"
    QAction* mnuViewMusic = nullptr;
    QAction* mnuViewNoMusic = nullptr;
    QAction* mnuViewFitMusic = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* mnuHelpAbout = nullptr;
};
