// The editor window's menus and their actions, built in one place: every
// text, shortcut, status tip and object name. The window connects them. The
// texts keep the window's translation context: they are its menus.
#include "editor_actions.h"
#include "mnemonics.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

// Builds the whole menu bar in one pass and leaves the menus and actions in public members for the
// window to connect. Qt lists entries in the order they are added, so the order of the statements
// is the layout, and addRecent runs midway to put its submenu in its place. Captions and tips are
// looked up once, here, in the context EditorWindow, so a translator must be installed before the
// constructor runs. The mnemonics come last, when the captions are in place. Both bar and
// addRecent are used unchecked and must be valid.
EditorActions::EditorActions(QMenuBar* bar, const QList<QPair<QString, QString>>& exports,
                             const std::function<QMenu*(QMenu* file)>& addRecent)
{
    // The menu owns the action it adds, so nothing here has to delete it. An empty key sequence
    // leaves the action without a shortcut. Callers translate the caption themselves, which keeps
    // each literal inside a translate call, where Qt's extraction tool finds it.
    auto action = [](QMenu* menu, const QString& caption, const QKeySequence& shortcut) {
        QAction* a = menu->addAction(caption);
        a->setShortcut(shortcut);
        return a;
    };

    // The ampersand marks the Alt key and is part of the lookup text: a changed source text no
    // longer matches its existing translations until they are updated too.
    mnuFile = bar->addMenu(QCoreApplication::translate("EditorWindow", "&Datei"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuFileNew = action(mnuFile, QCoreApplication::translate("EditorWindow", "&Neu"),
                        QKeySequence(Qt::CTRL | Qt::Key_N));
    mnuFileNew->setObjectName(QStringLiteral("mnuFileNew"));
    mnuFileOpen = action(mnuFile, QCoreApplication::translate("EditorWindow", "Ö&ffnen..."),
                         QKeySequence(Qt::CTRL | Qt::Key_O));
    mnuFileOpen->setObjectName(QStringLiteral("mnuFileOpen"));
    // The returned pointer is stored as it comes and gets no object name here, unlike the menus
    // this constructor creates itself.
    mnuFileRecent = addRecent(mnuFile);
    findMissingAction =
        action(mnuFile, QCoreApplication::translate("EditorWindow", "Fehlende Bilder suchen..."),
               QKeySequence());
    // Here the object name differs from the member's name; a lookup by name has to use
    // findMissingPictures.
    findMissingAction->setObjectName(QStringLiteral("findMissingPictures"));
    mnuFile->addSeparator();
    mnuFileSave = action(mnuFile, QCoreApplication::translate("EditorWindow", "&Speichern"),
                         QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuFileSave->setObjectName(QStringLiteral("mnuFileSave"));
    mnuFileSaveAs =
        action(mnuFile, QCoreApplication::translate("EditorWindow", "Speichern &unter..."),
               QKeySequence(Qt::CTRL | Qt::Key_A));
    mnuFileSaveAs->setObjectName(QStringLiteral("mnuFileSaveAs"));
    mnuFile->addSeparator();
    importe = action(mnuFile, QCoreApplication::translate("EditorWindow", "Importieren"),
                     QKeySequence(Qt::CTRL | Qt::Key_I));
    importe->setObjectName(QStringLiteral("importe"));
    mnuFileProperties = action(mnuFile, QCoreApplication::translate("EditorWindow", "Exportieren"),
                               QKeySequence(Qt::CTRL | Qt::Key_G));
    mnuFileProperties->setObjectName(QStringLiteral("mnuFileProperties"));
    // The texts arrive ready to show and are not translated again. A pair named pdf would give the
    // object name export-pdf, so the names must differ for a lookup to be unique. exportActions
    // grows in step with exports: the action at index 2 belongs to the third pair. Without pairs
    // the loop adds nothing.
    for (const auto& [name, text] : exports) {
        QAction* chosen = mnuFile->addAction(text);
        chosen->setObjectName(QStringLiteral("export-") + name);
        exportActions << chosen;
    }
    mnuFile->addSeparator();
    // Added after the exports and a separator, so it stays the last entry however many exports are
    // passed in.
    mnuFileExit = action(mnuFile, QCoreApplication::translate("EditorWindow", "&Beenden"),
                         QKeySequence(Qt::CTRL | Qt::Key_E));
    mnuFileExit->setObjectName(QStringLiteral("mnuFileExit"));

    // This is the menu titled "Bearbeiten"; code that finds it by object name needs Eigenschaftn,
    // spelled exactly so.
    Eigenschaftn = bar->addMenu(QCoreApplication::translate("EditorWindow", "Bearbeiten"));
    Eigenschaftn->setObjectName(QStringLiteral("Eigenschaftn"));
    // Ctrl+Z centres the picture, so undo takes the older second undo key.
    undoAction = action(Eigenschaftn, QCoreApplication::translate("EditorWindow", "Rückgängig"),
                        QKeySequence(Qt::ALT | Qt::Key_Backspace));
    undoAction->setObjectName(QStringLiteral("undoAction"));
    undoAction->setStatusTip(QCoreApplication::translate(
        "EditorWindow", "Macht die letzte Änderung der Dia-Show rückgängig"));
    redoAction = action(Eigenschaftn, QCoreApplication::translate("EditorWindow", "Wiederholen"),
                        QKeySequence(Qt::CTRL | Qt::Key_Y));
    redoAction->setObjectName(QStringLiteral("redoAction"));
    // setShortcuts replaces the shortcut given above instead of adding to it, so Ctrl+Y is named
    // again. As the first in the list it stays the primary one, which the menu shows; Ctrl+Shift+Z
    // works beside it.
    redoAction->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    redoAction->setStatusTip(QCoreApplication::translate(
        "EditorWindow", "Stellt die rückgängig gemachte Änderung wieder her"));
    Eigenschaftn->addSeparator();
    adddia = action(Eigenschaftn, QCoreApplication::translate("EditorWindow", "Dia hinzufügen"),
                    QKeySequence(Qt::Key_F2));
    adddia->setObjectName(QStringLiteral("adddia"));
    addPicturesAction =
        action(Eigenschaftn, QCoreApplication::translate("EditorWindow", "Bilder hinzufügen..."),
               QKeySequence(Qt::CTRL | Qt::Key_B));
    addPicturesAction->setObjectName(QStringLiteral("addPicturesAction"));
    addPicturesAction->setStatusTip(
        QCoreApplication::translate("EditorWindow", "Macht aus ausgewählten Bildern neue Dias"));
    bearbtn = action(Eigenschaftn, QCoreApplication::translate("EditorWindow", "Dia bearbeiten"),
                     QKeySequence(Qt::Key_F3));
    bearbtn->setObjectName(QStringLiteral("bearbtn"));
    Diaentfernen =
        action(Eigenschaftn, QCoreApplication::translate("EditorWindow", "Dia entfernen"),
               QKeySequence(Qt::Key_F4));
    Diaentfernen->setObjectName(QStringLiteral("Diaentfernen"));
    // Giving Ctrl+Z to a second action in the same window would make the shortcut ambiguous, and
    // Qt then triggers neither of them.
    DaiZentrieren =
        action(Eigenschaftn, QCoreApplication::translate("EditorWindow", "Dia zentrieren"),
               QKeySequence(Qt::CTRL | Qt::Key_Z));
    DaiZentrieren->setObjectName(QStringLiteral("DaiZentrieren"));
    Eigenschaftn->addSeparator();
    moveForwardAction =
        action(Eigenschaftn, QCoreApplication::translate("EditorWindow", "Dia nach vorne"),
               QKeySequence(Qt::CTRL | Qt::Key_PageUp));
    moveForwardAction->setObjectName(QStringLiteral("moveForwardAction"));
    moveForwardAction->setStatusTip(
        QCoreApplication::translate("EditorWindow", "Rückt das Dia eine Stelle nach vorne"));
    moveBackwardAction =
        action(Eigenschaftn, QCoreApplication::translate("EditorWindow", "Dia nach hinten"),
               QKeySequence(Qt::CTRL | Qt::Key_PageDown));
    moveBackwardAction->setObjectName(QStringLiteral("moveBackwardAction"));
    moveBackwardAction->setStatusTip(
        QCoreApplication::translate("EditorWindow", "Rückt das Dia eine Stelle nach hinten"));
    // Shares F2 with adddia and differs only by Shift, so changing either key means looking at
    // both.
    insertHereAction = action(
        Eigenschaftn, QCoreApplication::translate("EditorWindow", "Neues Dia hier einfügen..."),
        QKeySequence(Qt::SHIFT | Qt::Key_F2));
    insertHereAction->setObjectName(QStringLiteral("insertHereAction"));
    insertHereAction->setStatusTip(QCoreApplication::translate(
        "EditorWindow", "Fügt ein neues Dia nach dem angezeigten Dia ein"));
    textSlideAction =
        action(Eigenschaftn, QCoreApplication::translate("EditorWindow", "Textdia einfügen..."),
               QKeySequence());
    textSlideAction->setObjectName(QStringLiteral("textSlideAction"));
    textSlideAction->setStatusTip(QCoreApplication::translate(
        "EditorWindow", "Fügt ein Dia nur mit Text an, etwa einen Titel"));
    duplicateAction =
        action(Eigenschaftn, QCoreApplication::translate("EditorWindow", "Dia duplizieren"),
               QKeySequence(Qt::CTRL | Qt::Key_D));
    duplicateAction->setObjectName(QStringLiteral("duplicateAction"));
    duplicateAction->setStatusTip(QCoreApplication::translate(
        "EditorWindow", "Fügt eine Kopie des Dias direkt nach ihm ein"));

    mnuView = bar->addMenu(QCoreApplication::translate("EditorWindow", "&Ansicht"));
    mnuView->setObjectName(QStringLiteral("mnuView"));
    mnuViewRefresh =
        action(mnuView, QCoreApplication::translate("EditorWindow", "Dia-Show starten"),
               QKeySequence(Qt::Key_F5));
    mnuViewRefresh->setObjectName(QStringLiteral("mnuViewRefresh"));
    sorterAction = action(mnuView, QCoreApplication::translate("EditorWindow", "Übersicht"),
                          QKeySequence(Qt::Key_F6));
    sorterAction->setObjectName(QStringLiteral("sorterAction"));
    sorterAction->setStatusTip(
        QCoreApplication::translate("EditorWindow", "Zeigt alle Dias auf einen Blick"));
    remoteAction = action(mnuView, QCoreApplication::translate("EditorWindow", "Fernbedienung..."),
                          QKeySequence());
    remoteAction->setObjectName(QStringLiteral("remoteAction"));
    remoteAction->setStatusTip(QCoreApplication::translate(
        "EditorWindow", "Steuert die Vorführung von einem Telefon aus"));
    mnuView->addSeparator();
    wholePageAction = action(mnuView, QCoreApplication::translate("EditorWindow", "Ganze Seite"),
                             QKeySequence(Qt::CTRL | Qt::Key_0));
    wholePageAction->setObjectName(QStringLiteral("wholePageAction"));
    wholePageAction->setStatusTip(
        QCoreApplication::translate("EditorWindow", "Zeigt die ganze Seite im Fenster"));
    actualSizeAction = action(mnuView, QCoreApplication::translate("EditorWindow", "Originalgröße"),
                              QKeySequence(Qt::CTRL | Qt::Key_1));
    actualSizeAction->setObjectName(QStringLiteral("actualSizeAction"));
    actualSizeAction->setStatusTip(QCoreApplication::translate(
        "EditorWindow", "Zeigt die Seite in ihrer wahren Größe (100 %)"));
    // No action group is set up here, so nothing in this constructor unchecks one of the two when
    // the other gets checked.
    for (QAction* zoom : {wholePageAction, actualSizeAction})
        zoom->setCheckable(true);
    // The mark is set before the window can connect to the action, so the toggled signal it causes
    // reaches no handler of the window: it shows the starting state but does not zoom the page.
    wholePageAction->setChecked(true);
    mnuView->addSeparator();
    mnuViewScreen =
        mnuView->addMenu(QCoreApplication::translate("EditorWindow", "Bildschirm für die Show"));
    mnuViewScreen->setObjectName(QStringLiteral("mnuViewScreen"));
    // A submenu appears in its parent through its menuAction, so hiding that removes the entry.
    // Calling setVisible on the QMenu would act on the popup itself instead. The submenu is still
    // empty at this point.
    mnuViewScreen->menuAction()->setVisible(false);
    presenterViewAction =
        mnuView->addAction(QCoreApplication::translate("EditorWindow", "Referentenansicht"));
    presenterViewAction->setObjectName(QStringLiteral("presenterViewAction"));
    // A checkable action starts unchecked, so the presenter view is off until something after the
    // constructor checks it.
    presenterViewAction->setCheckable(true);
    presenterViewAction->setStatusTip(QCoreApplication::translate(
        "EditorWindow",
        "Zeigt bei zwei Bildschirmen auf dem anderen das Dia, das nächste, die Notizen und "
        "die Zeiten"));
    // Created empty to fix its place in the menu; the constructor adds no languages to it.
    mnuViewLanguage = mnuView->addMenu(QCoreApplication::translate("EditorWindow", "&Sprache"));
    mnuViewLanguage->setObjectName(QStringLiteral("mnuViewLanguage"));
    mnuView->addSeparator();
    // The three music actions start enabled whether or not a show has music, as no show is known
    // here.
    mnuViewMusic = action(mnuView, QCoreApplication::translate("EditorWindow", "Musik wählen..."),
                          QKeySequence());
    mnuViewMusic->setObjectName(QStringLiteral("mnuViewMusic"));
    mnuViewNoMusic = action(mnuView, QCoreApplication::translate("EditorWindow", "Musik entfernen"),
                            QKeySequence());
    mnuViewNoMusic->setObjectName(QStringLiteral("mnuViewNoMusic"));
    mnuViewFitMusic = action(
        mnuView, QCoreApplication::translate("EditorWindow", "Anzeigedauer an Musik anpassen"),
        QKeySequence());
    mnuViewFitMusic->setObjectName(QStringLiteral("mnuViewFitMusic"));

    mnuHelp = bar->addMenu(QCoreApplication::translate("EditorWindow", "&?"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    // The trailing blank belongs to the lookup text: trimming it makes another source string,
    // which existing translations do not match.
    mnuHelpAbout =
        action(mnuHelp, QCoreApplication::translate("EditorWindow", "Inf&o "), QKeySequence());
    mnuHelpAbout->setObjectName(QStringLiteral("mnuHelpAbout"));

    // Gets only the bar, so it can reach just what hangs there by now. An entry added above this
    // call is covered; one added to a menu later is not part of this pass.
    giveMnemonics(bar);
    // findChildren searches all levels, so the submenus for the screen and the language are passed
    // on too, not just the menus standing in the bar itself.
    for (QMenu* menu : bar->findChildren<QMenu*>())
        keepMnemonics(menu);
}

QList<QMenu*> EditorActions::menus() const
{
    // The order is written out by hand and has to follow the addMenu calls on the bar: a new top
    // menu needs an entry here as well. Submenus are left out. The pointers stay owned by the bar
    // and are valid only as long as it lives.
    return {mnuFile, Eigenschaftn, mnuView, mnuHelp};
}
