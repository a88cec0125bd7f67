#pragma once

#include <QDialog>

class Platform;
class PictureView;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The about box: title, version, thanks, a notice and the release note. It
// holds no state of its own; closing it unloads it, and the next opening
// loads it afresh.
class AboutBox : public QDialog
{
    Q_OBJECT

public:
    explicit AboutBox(Platform& platform, QWidget* parent = nullptr);

    // Runs when the box is opened while not open: the window title and the
    // two labels.
    bool load() { return Form_Load(); }

    // Escape and the close box act as "OK".
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    bool Form_Load();
    void cmdOK_Click();
    void cmdSysInfo_Click();
    void picIcon_Click();

    PictureView* picIcon = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QPlainTextEdit* Text1 = nullptr;
    QFrame* Line1_0 = nullptr; // grey
    QFrame* Line1_1 = nullptr; // white, below it
    QLabel* lblDisclaimer = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdSysInfo = nullptr;

    Platform& m_platform;
};
