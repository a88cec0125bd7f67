#pragma once

#include <QDialog>

#include <functional>

class Platform;
class ShowSession;
class FolderList;
class QComboBox;
class QLabel;
class QPushButton;

// "Als Webseite exportieren": the folder is chosen as in the show export
// (drive, folder list, "Ordner erstellen"); "Exportieren" writes the page
// there in the exports' one progress window, whose "Abbrechen" stops it on
// the way.
class WebExportWindow : public QDialog
{
    Q_OBJECT

public:
    // isQuitting tells whether the program is ending: the export lets events
    // run between its files.
    WebExportWindow(ShowSession& session, Platform& platform, std::function<bool()> isQuitting,
                    QWidget* parent = nullptr);

    // Runs when the window is opened while not open.
    bool load() { return Form_Load(); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool Form_Load();
    QComboBox* Drive1 = nullptr;
    FolderList* Dir1 = nullptr;      // its open folder receives the page
    QPushButton* Command1 = nullptr; // "Ordner erstellen"
    QPushButton* Command3 = nullptr; // "Abbrechen"
    QPushButton* Command4 = nullptr; // "Exportieren"
    void Drive1_Change();
    void Command1_Click();
    void Command3_Click();
    void Command4_Click();

    void selectDriveOf(const QString& folder);

    ShowSession& m_session;
    Platform& m_platform;
    std::function<bool()> m_isQuitting;
    bool m_exporting = false;
    bool m_cancelled = false;
};
