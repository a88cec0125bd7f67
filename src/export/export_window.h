#pragma once

#include "export_plan.h"

#include <QDialog>

#include <functional>

class Platform;
class ShowSession;
class FolderList;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

// The show export into a folder with copies of the pictures.
class ExportWindow : public QDialog
{
    Q_OBJECT

public:
    // isQuitting tells whether the program is ending: the export lets events
    // run between its files.
    ExportWindow(ShowSession& session, Platform& platform, std::function<bool()> isQuitting,
                 QWidget* parent = nullptr);

    // Runs when the window is opened while not open; false closes it again.
    bool load() { return Form_Load(); }

    // The failure message: one line per file, the first 20 of them.
    static QString failureText(const std::vector<ExportFailure>& failures);

private:
    bool Form_Load();
    QFrame* frame = nullptr;
    QLabel* label = nullptr;
    QLineEdit* Text1 = nullptr;      // the show's name
    FolderList* Dir1 = nullptr;      // its open folder is the export folder
    QPushButton* Command1 = nullptr; // "Ordner erstellen"
    QPushButton* Command2 = nullptr; // "Ordner löschen"
    QComboBox* Drive1 = nullptr;
    QPushButton* Command3 = nullptr; // "Abbrechen"
    QPushButton* Command4 = nullptr; // "Exportieren"
    QLabel* Label2 = nullptr;        // notice while copying
    QProgressBar* progress = nullptr;
    void Drive1_Change();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();

    void buildControls();
    // The drive entry that holds the open folder.
    void selectDriveOf(const QString& folder);

    ShowSession& m_session;
    Platform& m_platform;
    std::function<bool()> m_isQuitting;
    bool m_exporting = false;
};
