/*
 * Lets the user choose family, size and styles for a caption and stores them in the slot that
 * targetSlot() names for the session's page. The constructor only builds the fixed layout;
 * Form_Load() must follow to fill the lists and show the slot's present font. Command1_Click()
 * checks the size before it writes anything, then either replaces the slide in the show through
 * the session or writes straight into the document's record. After that it emits
 * captionFontChosen() and closes.
 */
#include "font_dialog.h"

#include "document/conversions.h"
#include "document/show_edits.h"
#include "document/show_session.h"
#include "platform/platform.h"
#include "platform/program_title.h"
#include "platform/window_geometry.h"
#include "slide_rules.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {
// The style is passed as a pointer to one of QFont's setters, such as QFont::setBold, so one
// helper serves all three boxes. The position is relative to the parent, here the group box.
QCheckBox* styleBox(const QString& caption, QWidget* parent, int top, void (QFont::*style)(bool))
{
    auto* box = new QCheckBox(caption, parent);
    // Each caption shows the style it switches on.
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    (font.*style)(true);
    // The widget keeps its own copy of the font, so the style has to be set before this call.
    box->setFont(font);
    box->setGeometry(10, top, 150, 20);
    return box;
}
} // namespace

FontDialog::FontDialog(ShowSession& session, Platform& platform, QWidget* parent)
    : QDialog(parent), m_session(session), m_platform(platform)
{
    // The window's long-standing name, which tests and scripts look for.
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(tr("Schriftart wählen"));
    // CustomizeWindowHint drops the default decorations; only the title and the close button named
    // here remain.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(clientWidth, clientHeight);

    cmbFontName = new QComboBox(this);
    cmbFontName->setObjectName(QStringLiteral("cmbFontName"));
    // A family or size that is not in the list can be typed. NoInsert keeps such a text out of the
    // list when Enter is pressed.
    cmbFontName->setEditable(true);
    cmbFontName->setInsertPolicy(QComboBox::NoInsert);
    cmbFontName->setGeometry(8, 8, 184, 24);
    cmbFontSize = new QComboBox(this);
    cmbFontSize->setObjectName(QStringLiteral("cmbFontSize"));
    cmbFontSize->setEditable(true);
    cmbFontSize->setInsertPolicy(QComboBox::NoInsert);
    cmbFontSize->setGeometry(198, 8, 63, 24);

    Frame1 = new QGroupBox(tr("Optionen"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(8, 38, 170, 88);
    fett = styleBox(tr("Fett"), Frame1, 20, &QFont::setBold);
    fett->setObjectName(QStringLiteral("fett"));
    kursiv = styleBox(tr("Kursiv"), Frame1, 41, &QFont::setItalic);
    kursiv->setObjectName(QStringLiteral("kursiv"));
    unterstrichen = styleBox(tr("Unterstrichen"), Frame1, 62, &QFont::setUnderline);
    unterstrichen->setObjectName(QStringLiteral("unterstrichen"));

    Command1 = new QPushButton(tr("Ok"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(186, 44, 75, 28);
    Command2 = new QPushButton(tr("Abbrechen"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(186, 78, 75, 28);
    // Buttons in a QDialog are auto-default, and one with the focus would take over Enter. With
    // that off, Enter means Ok even while "Abbrechen" has the focus.
    for (QPushButton* button : {Command1, Command2})
        button->setAutoDefault(false);
    // Enter confirms the font, as in any font dialog.
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &FontDialog::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &FontDialog::Command2_Click);
}

bool FontDialog::Form_Load()
{
    // Centred on the screen, and so on the slide dialog it was opened from.
    move(centredOn(m_platform.screenSizePixels(), size()));

    cmbFontName->addItems(m_platform.fontFamilies());
    cmbFontName->setCurrentIndex(0);
    // The sizes run 8, 10, 12 up to 72, so index 1 preselects 10.
    for (int size = 8; size <= 72; size += 2)
        cmbFontSize->addItem(plainForm(size));
    cmbFontSize->setCurrentIndex(1);

    const Document& document = m_session.document();
    const auto slot = targetSlot(document, m_session.page());
    // This comes after the lists are filled, because choosing an index overwrites the edit text.
    // setEditText() also shows a family or size the lists do not have.
    if (const DiaTextRecord* caption = slot ? document.DiaTexts(*slot) : nullptr) {
        cmbFontName->setEditText(caption->FontName);
        cmbFontSize->setEditText(plainForm(double(caption->FontSize), 7));
    }
    return true;
}

void FontDialog::Command1_Click()
{
    Document& document = m_session.document();
    // The slot is looked up anew instead of being kept from Form_Load(): the session's page may
    // have changed while the dialog was open.
    const auto slot = targetSlot(document, m_session.page());
    DiaTextRecord* caption = slot ? document.DiaTexts(*slot) : nullptr;
    // No slot to hold a font (the show is full, or the page has none): the
    // slide dialog's commit tells the user why.
    if (!caption) {
        close();
        return;
    }
    // The text must be a number and the number must fit a Single. If either step fails, nothing is
    // written and the dialog stays open for a correction.
    const auto number = strictConversion(cmbFontSize->currentText());
    const auto size = number ? toSingle(*number) : std::nullopt;
    if (!size) {
        m_platform.showMessage(tr("Bitte geben Sie eine gültige Schriftgröße ein!"),
                               MessageIcon::Stop, programTitle());
        return;
    }

    // Both branches below use this, so a slide's caption and the bare slot get the same fields.
    const auto chooseFont = [&](DiaTextRecord& chosen) {
        chosen.FontName = cmbFontName->currentText();
        chosen.FontSize = *size;
        const QString on = QStringLiteral("True");
        if (fett->isChecked())
            chosen.FontBold = on;
        if (kursiv->isChecked())
            chosen.FontItalic = on;
        if (unterstrichen->isChecked())
            chosen.FontUnderline = on;
    };
    if (const Slide* slide = m_session.show().slide(*slot)) {
        // The change is made on a copy and reaches the show only through apply(). If
        // replaceSlide() gives nothing, the show stays as it was.
        Slide chosen = *slide;
        chooseFont(chosen.editCaption());
        if (const auto edited = ShowEdits::replaceSlide(m_session.show(), *slot, chosen))
            m_session.apply(tr("Schriftart"), edited->show, *slot);
    } else {
        // The slot behind the show keeps the font for the slide the slide
        // dialog puts there.
        chooseFont(*caption);
    }

    emit captionFontChosen(cmbFontName->currentText(), fett->isChecked(),
                           flagValue(caption->FontItalic).value_or(true),
                           flagValue(caption->FontUnderline).value_or(true));
    close();
}

void FontDialog::Command2_Click()
{
    close();
}

void FontDialog::reject()
{
    // QDialog calls reject() for Escape, and its own version only hides the window. close() sends
    // a close event, so Escape ends the dialog the same way as "Abbrechen" and the title bar's
    // button.
    close();
}

void FontDialog::closeEvent(QCloseEvent* event)
{
    // Closing stores nothing; QDialog's own handling would only hide.
    event->accept();
}
