// The editor's file commands: new show, open, save, save as, remove slide.
#include "main_window.h"

#include "app/program.h"

void frmMain::mnuFileNew_Click() {}
void frmMain::mnuFileOpen_Click() {}
void frmMain::mnuFileSave_Click() {}
void frmMain::mnuFileSaveAs_Click() {}
void frmMain::Diaentfernen_Click() {}

bool frmMain::writeShowFile(const QString&)
{
    return false;
}

void frmMain::setTitleFromPath(const QString& path)
{
    setWindowTitle(QStringLiteral("Kormel [") + path + u']');
}
