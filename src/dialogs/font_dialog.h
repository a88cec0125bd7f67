#pragma once

#include <QDialog>

class Platform;
class ShowSession;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;

// The caption font dialog: sets the font of the slot the slide dialog will
// commit, and previews it in the slide dialog's caption box.
class FontDialog : public QDialog
{
    Q_OBJECT

public:
    // The parent is the editor's window like the slide dialog's, not the
    // slide dialog: it may stay open when that one closes.
    FontDialog(ShowSession& session, Platform& platform, QWidget* parent);

    static constexpr int clientWidth = 269;
    static constexpr int clientHeight = 134;

    // Opening: the lists, then the target slot's font name and size.
    bool load() { return Form_Load(); }

signals:
    // The confirmed family and styles, for the slide dialog's caption box.
    void captionFontChosen(const QString& family, bool bold, bool italic, bool underline);

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    bool Form_Load();
    void Command1_Click();
    void Command2_Click();

    QComboBox* cmbFontName = nullptr;
    QComboBox* cmbFontSize = nullptr;
    QGroupBox* Frame1 = nullptr;
    QCheckBox* fett = nullptr;
    QCheckBox* kursiv = nullptr;
    QCheckBox* unterstrichen = nullptr;
    QPushButton* Command1 = nullptr; // confirm
    QPushButton* Command2 = nullptr; // cancel

    ShowSession& m_session;
    Platform& m_platform;
};
