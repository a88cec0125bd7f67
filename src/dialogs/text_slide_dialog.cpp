/*
 * Lets the user compose a slide from a title and a subtitle, previews it, and puts it into the
 * show as a slide with a picture on disk. Form_Load prepares the dialog for a new slide, editSlide
 * for an existing one; one of them must run first, since the constructor leaves the values and the
 * commit button's text unset. Both fill the controls through showSettings, and settings() reads
 * them back for the preview and the commit. The three colours live in members, because their
 * buttons show only a swatch. The commit writes the picture, then changes the show through the
 * session.
 */
#include "text_slide_dialog.h"

#include "document/show_edits.h"
#include "document/show_session.h"
#include "platform/program_title.h"
#include "render/slide_look.h"
#include "render/text_slide_picture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr QSize previewSize(320, 180);

// What the dialog opens with for a new text slide: the settings last
// committed in this run, else white on black in the middle.
TextSlide& lastSettings()
{
    // Created on the first call and kept until the program ends; commit assigns to it through the
    // returned reference.
    static TextSlide settings;
    return settings;
}
// Kept apart from lastSettings, because settings() does not carry the display time.
double lastSeconds = 5;

} // namespace

// Builds the controls first and connects them last, so that filling the boxes does not draw
// previews of a half-built dialog.
TextSlideDialog::TextSlideDialog(ShowSession& session, Platform& platform, QWidget* parent)
    : QDialog(parent, Qt::Dialog), m_session(session), m_platform(platform)
{
    setObjectName(QStringLiteral("TextSlideDialog"));
    setModal(false);

    auto* form = new QFormLayout;
    m_title = new QLineEdit(this);
    m_title->setObjectName(QStringLiteral("textSlideTitle"));
    form->addRow(tr("&Titel:"), m_title);
    m_subtitle = new QLineEdit(this);
    m_subtitle->setObjectName(QStringLiteral("textSlideSubtitle"));
    form->addRow(tr("&Untertitel:"), m_subtitle);

    m_font = new QComboBox(this);
    m_font->setObjectName(QStringLiteral("textSlideFont"));
    m_font->addItems(m_platform.fontFamilies());
    m_size = new QSpinBox(this);
    m_size->setObjectName(QStringLiteral("textSlideSize"));
    // setValue moves a size outside this range to the nearer end, so that is also what a commit
    // would write.
    m_size->setRange(8, 200);
    m_size->setSuffix(tr(" pt"));
    m_bold = new QCheckBox(tr("&Fett"), this);
    m_bold->setObjectName(QStringLiteral("textSlideBold"));
    auto* fontRow = new QHBoxLayout;
    fontRow->addWidget(m_font, 1);
    fontRow->addWidget(m_size);
    fontRow->addWidget(m_bold);
    auto* fontLabel = new QLabel(tr("&Schriftart:"), this);
    fontLabel->setBuddy(m_font);
    form->addRow(fontLabel, fontRow);

    m_textColorButton = new QPushButton(tr("Te&xtfarbe..."), this);
    m_textColorButton->setObjectName(QStringLiteral("textSlideTextColor"));
    m_backColorButton = new QPushButton(tr("&Hintergrund..."), this);
    m_backColorButton->setObjectName(QStringLiteral("textSlideBackColor"));
    auto* colourRow = new QHBoxLayout;
    colourRow->addWidget(m_textColorButton);
    colourRow->addWidget(m_backColorButton);
    form->addRow(tr("Farben:"), colourRow);

    m_gradient = new QCheckBox(tr("Farb&verlauf nach unten"), this);
    m_gradient->setObjectName(QStringLiteral("textSlideGradient"));
    m_gradientColorButton = new QPushButton(tr("Farbe u&nten..."), this);
    m_gradientColorButton->setObjectName(QStringLiteral("textSlideGradientColor"));
    auto* gradientRow = new QHBoxLayout;
    gradientRow->addWidget(m_gradient);
    gradientRow->addWidget(m_gradientColorButton);
    form->addRow(QString(), gradientRow);

    m_place = new QComboBox(this);
    m_place->setObjectName(QStringLiteral("textSlidePlace"));
    m_place->addItem(tr("Oben"), int(TextSlide::Place::Top));
    m_place->addItem(tr("Mitte"), int(TextSlide::Place::Middle));
    m_place->addItem(tr("Unten"), int(TextSlide::Place::Bottom));
    form->addRow(tr("&Platz:"), m_place);

    m_seconds = new QDoubleSpinBox(this);
    m_seconds->setObjectName(QStringLiteral("textSlideSeconds"));
    m_seconds->setRange(0, 3600);
    m_seconds->setDecimals(1);
    m_seconds->setSingleStep(0.5);
    m_seconds->setSuffix(tr(" s"));
    form->addRow(tr("&Anzeigedauer:"), m_seconds);

    m_preview = new QLabel(this);
    m_preview->setObjectName(QStringLiteral("textSlidePreview"));
    m_preview->setFixedSize(previewSize);
    m_preview->setAlignment(Qt::AlignCenter);

    m_commit = new QPushButton(this);
    m_commit->setObjectName(QStringLiteral("textSlideCommit"));
    m_commit->setDefault(true);
    m_cancel = new QPushButton(tr("Abbrechen"), this);
    m_cancel->setObjectName(QStringLiteral("textSlideCancel"));
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(m_commit, QDialogButtonBox::AcceptRole);
    buttons->addButton(m_cancel, QDialogButtonBox::RejectRole);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_preview, 0, Qt::AlignHCenter);
    layout->addWidget(buttons);

    // The member goes in by reference, so chooseColor stores the choice directly in it.
    connect(m_textColorButton, &QPushButton::clicked, this,
            [this] { chooseColor(m_textColor, m_textColorButton); });
    connect(m_backColorButton, &QPushButton::clicked, this,
            [this] { chooseColor(m_backColor, m_backColorButton); });
    connect(m_gradientColorButton, &QPushButton::clicked, this,
            [this] { chooseColor(m_gradientColor, m_gradientColorButton); });
    // The commit hangs on the click, not on the button box's accepted signal, so a refused commit
    // leaves the dialog open with its input.
    connect(m_commit, &QPushButton::clicked, this, &TextSlideDialog::commit);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::close);
    for (QLineEdit* edit : {m_title, m_subtitle})
        connect(edit, &QLineEdit::textChanged, this, &TextSlideDialog::updatePreview);
    for (QComboBox* box : {m_font, m_place})
        connect(box, &QComboBox::currentIndexChanged, this, &TextSlideDialog::updatePreview);
    connect(m_size, &QSpinBox::valueChanged, this, &TextSlideDialog::updatePreview);
    connect(m_bold, &QCheckBox::toggled, this, &TextSlideDialog::updatePreview);
    connect(m_gradient, &QCheckBox::toggled, this, [this](bool on) {
        m_gradientColorButton->setEnabled(on);
        updatePreview();
    });
}

bool TextSlideDialog::Form_Load()
{
    // Clearing m_editing is what makes the commit append a slide instead of looking for one to
    // replace.
    m_page = 0;
    m_editing.reset();
    setWindowTitle(tr("Textdia einfügen"));
    m_commit->setText(tr("Textdia &einfügen"));
    showSettings(lastSettings(), lastSeconds);
    return true;
}

bool TextSlideDialog::editSlide(int page)
{
    // A page without a slide and a slide that is no text slide are both refused before anything in
    // the dialog changes.
    const Slide* slide = m_session.show().slide(page);
    const std::optional<TextSlide> text = slide ? textSlideOf(*slide) : std::nullopt;
    if (!text)
        return false;
    m_page = page;
    // A copy, not the pointer: the show can change while the dialog is open, and commit compares
    // against this state to find the slide again.
    m_editing = *slide;
    setWindowTitle(tr("Textdia bearbeiten"));
    m_commit->setText(tr("Ü&bernehmen"));
    // Stored in milliseconds and shown in seconds: 2500 gives 2.5. A negative duration is shown as
    // 0.
    showSettings(*text, std::max(0.0, double(slide->dia().Duration) / 1000));
    return true;
}

void TextSlideDialog::showSettings(const TextSlide& text, double seconds)
{
    m_title->setText(text.title);
    m_subtitle->setText(text.subtitle);
    // The search ignores case. A family missing on this computer is added to the list, so that
    // editing the slide does not silently give it another font. An empty family selects nothing.
    int font = m_font->findText(text.fontFamily, Qt::MatchFixedString);
    if (font < 0 && !text.fontFamily.isEmpty()) {
        m_font->addItem(text.fontFamily);
        font = m_font->count() - 1;
    }
    m_font->setCurrentIndex(font);
    m_size->setValue(text.titlePoints);
    m_bold->setChecked(text.bold);
    m_textColor = text.textColor;
    m_backColor = text.backColor;
    m_gradient->setChecked(text.gradientColor.has_value());
    // Set here as well, because toggled is not sent when the check box already had this state.
    m_gradientColorButton->setEnabled(text.gradientColor.has_value());
    if (text.gradientColor)
        m_gradientColor = *text.gradientColor;
    m_place->setCurrentIndex(m_place->findData(int(text.place)));
    m_seconds->setValue(seconds);
    showColor(m_textColorButton, m_textColor);
    showColor(m_backColorButton, m_backColor);
    showColor(m_gradientColorButton, m_gradientColor);
    // Called explicitly, since the colours are plain members and send no signal; earlier previews
    // drawn by the setters above may still show old ones.
    updatePreview();
    m_title->setFocus();
}

TextSlide TextSlideDialog::settings() const
{
    TextSlide text;
    text.title = m_title->text();
    text.subtitle = m_subtitle->text();
    text.fontFamily = m_font->currentText();
    text.titlePoints = m_size->value();
    text.bold = m_bold->isChecked();
    text.textColor = m_textColor;
    text.backColor = m_backColor;
    // Without the tick the text slide has no second colour, but m_gradientColor stays, so ticking
    // the box again brings it back.
    if (m_gradient->isChecked())
        text.gradientColor = m_gradientColor;
    text.place = TextSlide::Place(m_place->currentData().toInt());
    return text;
}

void TextSlideDialog::showColor(QPushButton* button, qint64 number)
{
    QPixmap swatch(16, 16);
    // A number that is no colour is shown as black.
    swatch.fill(colorOf(number).value_or(Qt::black));
    button->setIcon(QIcon(swatch));
}

// The colour dialog, starting at `colour`; a choice is shown on `button`
// and in the preview.
void TextSlideDialog::chooseColor(qint64& colour, QPushButton* button)
{
    // Without a choice the colour, its swatch and the preview stay as they are.
    if (const std::optional<qint64> chosen = m_platform.chooseColor(colour)) {
        colour = *chosen;
        showColor(button, colour);
        updatePreview();
    }
}

// The look at the show's screen, shrunk into the preview: what the page
// and the player will show.
void TextSlideDialog::updatePreview()
{
    // A show without a screen size uses the real screen's. commit chooses the same way, so preview
    // and written picture agree.
    QSize screen = m_session.show().screen();
    if (screen.isEmpty())
        screen = m_platform.screenSizePixels();
    // Drawn at full size and then shrunk, so text and spacing keep their proportions. A screen of
    // 1024 x 768 becomes 240 x 180 within the 320 x 180 preview.
    const QImage look = textSlideImage(settings(), screen);
    m_preview->setPixmap(QPixmap::fromImage(
        look.scaled(previewSize, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

// The slide is written as a picture first: only a slide whose picture is on
// disk enters the show.
void TextSlideDialog::commit()
{
    // Read once, so that the file name, the picture and the slide all come from the same settings.
    const TextSlide text = settings();
    // A title of spaces alone counts as empty; otherwise the text is kept as typed, spaces
    // included.
    if (text.title.trimmed().isEmpty()) {
        m_platform.showMessage(tr("Bitte geben Sie einen Titel ein."), MessageIcon::Exclamation,
                               programTitle());
        m_title->setFocus();
        return;
    }
    const Show& show = m_session.show();
    QSize screen = show.screen();
    if (screen.isEmpty())
        screen = m_platform.screenSizePixels();
    const QString path =
        QDir(textSlidePictureFolder()).filePath(textSlidePictureName(text, screen));
    // On failure the show has not been touched, and the dialog stays open for another try.
    if (const auto failure = writeTextSlidePicture(text, screen, path)) {
        m_platform.showMessage(tr("Das Bild des Textdias konnte nicht gespeichert werden:") +
                                   u'\n' + failure->path + u'\n' + failure->reason,
                               MessageIcon::Stop, programTitle());
        return;
    }

    // The dialog does not block the editor: the slide it opened on is sought
    // where it is now; moved it is still found, changed or removed it is not
    // overwritten, and the text becomes a new slide instead.
    int page = 0;
    if (m_editing) {
        // Finds the first slide equal to the remembered one, wherever it has moved; page stays 0
        // when there is none.
        for (int i = 1; i <= show.count() && page == 0; ++i)
            if (*show.slide(i) == *m_editing)
                page = i;
        // The original page wins over an equal slide elsewhere: with identical slides on pages 2
        // and 5 and the dialog opened on 5, the loop finds 2 and this sets it back to 5.
        if (m_page <= show.count() && *show.slide(m_page) == *m_editing)
            page = m_page;
    }
    const Slide* before = page > 0 ? show.slide(page) : nullptr;
    Slide slide;
    if (before) {
        // Starting from the existing slide keeps what this dialog does not show.
        slide = *before;
    } else {
        slide.editDia().Effect = QStringLiteral("Kein");
    }
    // Rounded to whole milliseconds, since a product such as 0.1 x 1000 need not be exact in
    // binary: 2.5 gives 2500.
    slide.editDia().Duration = float(std::round(m_seconds->value() * 1000));
    slide = withTextSlide(slide, text, screen, path);

    const std::optional<ShowEdits::Edited> edited = before
                                                        ? ShowEdits::replaceSlide(show, page, slide)
                                                        : ShowEdits::appendSlides(show, {slide});
    // Nothing has been applied at this point, so the dialog simply stays open.
    if (!edited)
        return;
    const ShowEdits::Edited result = *edited;
    // Only a new slide sets the starting values for the next one; editing an old slide leaves them
    // alone.
    if (!before) {
        lastSettings() = text;
        lastSeconds = m_seconds->value();
    }
    // `show` and `before` refer to the session's present show, so they are not used after this
    // call.
    m_session.apply(before ? tr("Textdia bearbeiten") : tr("Textdia einfügen"), result.show,
                    result.page);
    // Turned to only after apply, because an appended slide's page does not exist before.
    m_session.turnTo(result.page);
    close();
}
