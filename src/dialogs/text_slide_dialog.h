#pragma once

#include "document/text_slide.h"
#include "platform/platform.h"

#include <QDialog>

#include <optional>

class ShowSession;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

// "Textdia einfügen...": a slide of text only. Opened for a new text slide
// it adds one after the last slide; opened on a text slide it changes that
// one. Either is one undoable step. The slide's picture (its look) is
// written into the user's data folder at once, so that an unsaved show
// shows it; saving writes it beside the show file as well.
class TextSlideDialog : public QDialog
{
    Q_OBJECT

public:
    TextSlideDialog(ShowSession& session, Platform& platform, QWidget* parent);

    // The dialog for a new text slide, with the last settings.
    bool load() { return Form_Load(); }
    // The dialog on the text slide of `page`; false when that is none.
    bool editSlide(int page);

    // The settings as the controls hold them now.
    TextSlide settings() const;

private:
    bool Form_Load();
    void showSettings(const TextSlide& text, double seconds);
    void chooseColor(qint64& colour, QPushButton* button);
    void updatePreview();
    void commit();
    void showColor(QPushButton* button, qint64 number);

    ShowSession& m_session;
    Platform& m_platform;
    int m_page = 0;                 // the slide being changed; 0 for a new one
    std::optional<Slide> m_editing; // that slide as the dialog opened on it
    qint64 m_textColor = 0xFFFFFF;
    qint64 m_backColor = 0;
    qint64 m_gradientColor = 0x7F3F00;

    QLineEdit* m_title = nullptr;
    QLineEdit* m_subtitle = nullptr;
    QComboBox* m_font = nullptr;
    QSpinBox* m_size = nullptr;
    QCheckBox* m_bold = nullptr;
    QPushButton* m_textColorButton = nullptr;
    QPushButton* m_backColorButton = nullptr;
    QCheckBox* m_gradient = nullptr;
    QPushButton* m_gradientColorButton = nullptr;
    QComboBox* m_place = nullptr;
    QDoubleSpinBox* m_seconds = nullptr;
    QLabel* m_preview = nullptr;
    QPushButton* m_commit = nullptr;
    QPushButton* m_cancel = nullptr;
};
