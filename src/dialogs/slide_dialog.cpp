#include "slide_dialog.h"

#include "arrangement_tab.h"

#include "document/conversions.h"
#include "document/show_edits.h"
#include "document/show_session.h"
#include "document/slide_notes.h"
#include "document/slide_order.h"
#include "platform/picture_view.h"
#include "platform/program_title.h"
#include "platform/text_room.h"
#include "platform/window_geometry.h"
#include "render/picture_source.h"
#include "render/slide_look.h"
#include "render/transition.h"
#include "slide_rules.h"
#include "up_down.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// The top a new slide's picture gets.
constexpr float newSlideTop = 45;

// The placeholder of the placement box. A slide committed while it shows is
// stored with the German words, so the show file is the same whatever
// language the editor speaks.
const char placementPlaceholderSource[] =
    QT_TRANSLATE_NOOP("SlideDialog", "Bitte Ausrichtung wählen!!");

QString placementPlaceholder()
{
    return QCoreApplication::translate("SlideDialog", placementPlaceholderSource);
}

// The four placement words a show file stores, shown in the interface's
// language. The box is editable: a word typed that is none of them is stored
// as typed.
const char* const placementWords[] = {
    QT_TRANSLATE_NOOP("SlideDialog", "Links"),
    QT_TRANSLATE_NOOP("SlideDialog", "Rechts"),
    QT_TRANSLATE_NOOP("SlideDialog", "Oben"),
    QT_TRANSLATE_NOOP("SlideDialog", "Unten"),
};

QString shownPlacement(const QString& stored)
{
    if (stored == QString::fromUtf8(placementPlaceholderSource))
        return placementPlaceholder();
    for (const char* word : placementWords)
        if (stored == QLatin1String(word))
            return QCoreApplication::translate("SlideDialog", word);
    return stored;
}

QString storedPlacement(const QString& shown)
{
    if (shown == placementPlaceholder())
        return QString::fromUtf8(placementPlaceholderSource);
    for (const char* word : placementWords)
        if (shown == QCoreApplication::translate("SlideDialog", word))
            return QString::fromLatin1(word);
    return shown;
}

QPushButton* button(const QString& caption, QWidget* parent, const QRect& place)
{
    auto* b = new QPushButton(caption, parent);
    // Enter in a text box must not commit or cancel the slide.
    b->setAutoDefault(false);
    b->setGeometry(place);
    return b;
}

QLabel* label(const QString& caption, QWidget* parent, const QRect& place)
{
    auto* l = new QLabel(caption, parent);
    l->setGeometry(place);
    return l;
}

QLineEdit* textBox(QWidget* parent, const QRect& place)
{
    auto* t = new QLineEdit(parent);
    t->setGeometry(place);
    return t;
}

QFrame* separator(QWidget* parent, int top)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(8, top, 386, 9);
    return line;
}

std::optional<float> singleFrom(std::optional<double> value)
{
    return value ? toSingle(*value) : std::nullopt;
}
} // namespace

SlideDialog::SlideDialog(ShowSession& session, Platform& platform,
                         std::function<void()> openFontDialog, QWidget* parent)
    : QDialog(parent), m_session(session), m_platform(platform),
      m_openFontDialog(std::move(openFontDialog))
{
    // The window's long-standing name, which tests and scripts look for.
    setObjectName(QStringLiteral("Form1"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(clientWidth, clientHeight);
    buildControls();
    setMode(false);
}

void SlideDialog::buildControls()
{
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->setGeometry(6, 6, clientWidth - 12, 332);
    SSTab1->addTab(buildGeneralTab(), tr("Allgemeine Einstellungen"));
    SSTab1->addTab(buildAdvancedTab(), tr("Erweiterte Einstellungen"));
    // What a slide holds beyond the show file (several pictures, notes,
    // motion) has its tabs under one more: five titles do not fit the
    // dialog's width side by side.
    auto* more = new QTabWidget;
    more->setObjectName(QStringLiteral("moreTabs"));
    m_arrangement = new ArrangementTab;
    more->addTab(m_arrangement, tr("Anordnung"));
    more->addTab(buildNotesTab(), tr("Notizen"));
    more->addTab(buildMotionTab(), tr("Bewegung"));
    auto* morePage = new QWidget;
    morePage->setObjectName(QStringLiteral("moreTab"));
    auto* moreLayout = new QVBoxLayout(morePage);
    moreLayout->setContentsMargins(4, 4, 4, 4);
    moreLayout->addWidget(more);
    SSTab1->addTab(morePage, tr("Mehr"));

    Command3 = button(tr("Abbrechen"), this, QRect(218, 346, 94, 28));
    Command3->setObjectName(QStringLiteral("Command3"));
    Command2 = button(QString(), this, QRect(316, 346, 94, 28));
    Command2->setObjectName(QStringLiteral("Command2"));
    connect(Command2, &QPushButton::clicked, this, &SlideDialog::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &SlideDialog::Command3_Click);
}

QWidget* SlideDialog::buildGeneralTab()
{
    auto* tab = new QWidget;

    Text1 = textBox(tab, QRect(8, 10, 272, 24));
    Text1->setObjectName(QStringLiteral("Text1"));
    Command1 = button(tr("Datei auswählen"), tab, QRect(286, 9, 108, 26));
    Command1->setObjectName(QStringLiteral("Command1"));
    connect(Command1, &QPushButton::clicked, this, &SlideDialog::Command1_Click);
    Frame3[1] = separator(tab, 38);
    Frame3[1]->setObjectName(QStringLiteral("Frame3_1"));

    Frame1[0] = new QGroupBox(tr("Vorschau"), tab);
    Frame1[0]->setObjectName(QStringLiteral("Frame1_0"));
    Frame1[0]->setGeometry(8, 48, 166, 150);
    Image1 = new PictureView(Frame1[0]);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(9, 21, 148, 121);

    Frame2 = new QGroupBox(tr("Text"), tab);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setGeometry(182, 48, 212, 150);
    Text3 = new QPlainTextEdit(Frame2);
    Text3->setObjectName(QStringLiteral("Text3"));
    Text3->setGeometry(9, 21, 194, 85);
    Text3->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text3->setTabChangesFocus(true);
    Command12233 = button(tr("Schriftart"), Frame2, QRect(9, 113, 94, 28));
    Command12233->setObjectName(QStringLiteral("Command12233"));
    Command6 = button(tr("Schriftfarbe"), Frame2, QRect(109, 113, 94, 28));
    Command6->setObjectName(QStringLiteral("Command6"));
    connect(Command12233, &QPushButton::clicked, this, &SlideDialog::Command12233_Click);
    connect(Command6, &QPushButton::clicked, this, &SlideDialog::Command6_Click);
    Frame3[3] = separator(tab, 202);
    Frame3[3]->setObjectName(QStringLiteral("Frame3_3"));

    Label1 = label(tr("Höhe:"), tab, QRect(8, 218, 36, 24));
    Label1->setObjectName(QStringLiteral("Label1"));
    höhe = textBox(tab, QRect(44, 218, 50, 24));
    höhe->setObjectName(QStringLiteral("höhe"));
    Label3 = label(tr("Breite:"), tab, QRect(102, 218, 42, 24));
    Label3->setObjectName(QStringLiteral("Label3"));
    breite = textBox(tab, QRect(144, 218, 50, 24));
    breite->setObjectName(QStringLiteral("breite"));
    Label2 = label(tr("Skalierung:"), tab, QRect(204, 218, 68, 24));
    Label2->setObjectName(QStringLiteral("Label2"));
    Slider1 = new QSlider(Qt::Horizontal, tab);
    Slider1->setObjectName(QStringLiteral("Slider1"));
    Slider1->setGeometry(272, 214, 122, 32);
    Slider1->setRange(0, 200);
    Slider1->setValue(0);
    Slider1->setSingleStep(1);
    Slider1->setPageStep(10);
    Slider1->setTickPosition(QSlider::TicksBelow);
    Slider1->setTickInterval(10);
    connect(Slider1, &QSlider::valueChanged, this, [this] { Slider1_Change(); });
    Frame3[4] = separator(tab, 250);
    Frame3[4]->setObjectName(QStringLiteral("Frame3_4"));

    Text2 = textBox(tab, QRect(8, 266, 84, 24));
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setText(QStringLiteral("black"));
    Command4 = button(tr("Farbe wählen"), tab, QRect(98, 265, 96, 26));
    Command4->setObjectName(QStringLiteral("Command4"));
    connect(Command4, &QPushButton::clicked, this, &SlideDialog::Command4_Click);
    Combo1 = new QComboBox(tab);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    for (const char* word : placementWords)
        Combo1->addItem(QCoreApplication::translate("SlideDialog", word));
    Combo1->setCurrentIndex(-1);
    Combo1->setEditText(placementPlaceholder());
    Combo1->lineEdit()->setCursorPosition(0);
    Combo1->setGeometry(200, 266, 194, 24);

    // What a screen reader says for the controls without a text of their own.
    Text1->setAccessibleName(tr("Bilddatei"));
    Image1->setAccessibleName(tr("Vorschau"));
    Text3->setAccessibleName(tr("Text"));
    Label1->setBuddy(höhe);
    Label3->setBuddy(breite);
    Label2->setBuddy(Slider1);
    Text2->setAccessibleName(tr("Hintergrundfarbe"));
    Combo1->setAccessibleName(tr("Ausrichtung"));

    fitTextsInRow({Text1, Command1}, Text1);
    fitTextsInRow({Command12233, Command6});
    fitTextsInRow({Label1, höhe, Label3, breite, Label2, Slider1}, Slider1);
    fitTextsInRow({Text2, Command4, Combo1}, Combo1);
    return tab;
}

QWidget* SlideDialog::buildAdvancedTab()
{
    auto* tab = new QWidget;

    Frame1[1] = new QGroupBox(tr("Erweiterte Einstellungen"), tab);
    Frame1[1]->setObjectName(QStringLiteral("Frame1_1"));
    Frame1[1]->setGeometry(8, 10, 386, 110);
    Check3 = new QCheckBox(tr("Hintergrundfarbe für alle Dias übernehmen"), Frame1[1]);
    Check3->setObjectName(QStringLiteral("Check3"));
    Check3->setGeometry(12, 24, 366, 24);
    Check2 = new QCheckBox(tr("Dias automatisch zentrieren"), Frame1[1]);
    Check2->setObjectName(QStringLiteral("Check2"));
    Check2->setGeometry(12, 50, 366, 24);
    Check1 = new QCheckBox(tr("Anzeige-Dauer automatisch für alle Dias übernehmen"), Frame1[1]);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setGeometry(12, 76, 366, 24);

    Frame4 = new QGroupBox(tr("Anzeige-Dauer"), tab);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    Frame4->setGeometry(8, 130, 386, 66);
    Label4 = label(tr("Anzeigedauer:"), Frame4, QRect(12, 28, 96, 24));
    Label4->setObjectName(QStringLiteral("Label4"));
    Text4 = textBox(Frame4, QRect(108, 28, 96, 24));
    Text4->setObjectName(QStringLiteral("Text4"));
    UpDown1 = new UpDown(Text4, 0, displaySecondsMaximum, displaySecondsStep, Frame4);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    UpDown1->setGeometry(204, 28, 18, 24);
    Label5 = label(tr("Sekunden"), Frame4, QRect(230, 28, 80, 24));
    Label5->setObjectName(QStringLiteral("Label5"));

    Frame5 = new QGroupBox(tr("Übergang"), tab);
    Frame5->setObjectName(QStringLiteral("Frame5"));
    Frame5->setGeometry(8, 206, 386, 66);
    Combo2 = new QComboBox(Frame5);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    // Shown in the interface's language, stored as the show file's word.
    for (const QString& word : transitionWords())
        Combo2->addItem(transitionDisplayName(word), word);
    Combo2->setGeometry(12, 28, 194, 24);
    Check4 = new QCheckBox(forAllSlidesText(), Frame5);
    Check4->setObjectName(QStringLiteral("Check4"));
    Check4->setGeometry(220, 28, 156, 24);

    Label4->setBuddy(Text4);
    Combo2->setAccessibleName(tr("Übergang"));

    fitTextsInRow({Label4, Text4, UpDown1, Label5});
    fitTextsInRow({Combo2, Check4}, Combo2);
    return tab;
}

QWidget* SlideDialog::buildNotesTab()
{
    auto* tab = new QWidget;
    QLabel* hint = label(tr("Nur für Sie: Die Notizen stehen in der Referentenansicht und im PDF "
                            "„Mit Notizen“, nie auf dem Dia."),
                         tab, QRect(8, 8, 386, 60));
    hint->setWordWrap(true);
    m_notes = new QPlainTextEdit(tab);
    m_notes->setObjectName(QStringLiteral("notesEdit"));
    m_notes->setAccessibleName(tr("Notizen"));
    m_notes->setTabChangesFocus(true);
    m_notes->setGeometry(8, 72, 386, 216);
    hint->setBuddy(m_notes);
    return tab;
}

void SlideDialog::showTransitionWord(const QString& word)
{
    int index = Combo2->findData(word, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0) {
        Combo2->addItem(word, word);
        index = Combo2->count() - 1;
    }
    Combo2->setCurrentIndex(index);
}

void SlideDialog::setMode(bool editing)
{
    setWindowTitle(editing ? tr("Seite bearbeiten") : tr("Dia hinzufügen"));
    Command2->setText(editing ? tr("Übernehmen") : tr("Dia einfügen"));
    fitTextsInRow({Command3, Command2}, nullptr, RowRoom::Before);
}

bool SlideDialog::loadPicture(const QString& path)
{
    const auto picture = m_platform.loadPicture(path, Image1->size());
    if (!picture)
        return false;
    Image1->setImage(picture->image);
    if (picture->naturalSize.isValid())
        Image2 = picture->naturalSize;
    motionPictureChosen(path);
    return true;
}

bool SlideDialog::Form_Load()
{
    Document& document = m_session.document();

    move(centredOn(m_platform.screenSizePixels(), size()));

    const std::optional<int> p = m_session.page();
    DiaRecord* dia = p ? document.Dias(*p) : nullptr;
    DiaTextRecord* caption = p ? document.DiaTexts(*p) : nullptr;

    if (document.AutoCenter == QLatin1String("111"))
        Check2->setChecked(true);

    if (document.EditMode != QLatin1String("BA")) {
        m_arrangement->showSlide(DiaRecord());
        if (dia)
            Text2->setText(dia->BackColor);
        m_captionColor = 16777215;
        // The new slide keeps the word its slot holds ("Kein" in a new show).
        if (const auto slot = targetSlot(document, p)) {
            if (const DiaRecord* target = document.Dias(*slot))
                showTransitionWord(target->Effect);
            m_motionPage = *slot;
        }
        return true;
    }

    // Only a slide can be edited: a page beyond the show has nothing to
    // prefill, and a commit there would leave a slide behind a gap.
    if (!caption || !dia->isOccupied()) {
        document.EditMode.clear();
        return false;
    }

    Text1->setText(dia->PicturePath);
    m_arrangement->showSlide(*dia);
    Combo1->setEditText(shownPlacement(caption->Alignment));
    Combo1->lineEdit()->setCursorPosition(0);
    Text3->setPlainText(caption->Text);
    m_notes->setPlainText(notesOf(*dia));
    if (const auto value = pageColorNumber(dia->BackColor))
        m_backgroundColor = *value;
    if (const auto value = captionColorNumber(caption->ForeColor))
        m_captionColor = *value;
    Text4->setText(secondsText(double(dia->Duration)));
    showTransitionWord(dia->Effect);
    setMode(true);
    Text2->setText(dia->BackColor);
    höhe->setText(plainForm(Image2.height()));
    breite->setText(plainForm(Image2.width()));

    if (!loadPicture(Text1->text())) {
        // The picture may have travelled with the show file: seek it there,
        // and keep the stored path unless it is really found.
        const QString beside = PictureSource::besideShow(*dia, m_session.showFolder());
        if (!beside.isEmpty() && loadPicture(beside)) {
            Text1->setText(beside);
            dia->PicturePath = Text1->text();
        }
    }

    showSlideMotion(Slide(*dia, *caption), *p);

    const int before = Slider1->value();
    if (const auto position = rounded<int>(double(dia->Scale)))
        Slider1->setValue(*position);
    if (Slider1->value() == before)
        Slider1_Change();
    return true;
}

void SlideDialog::Command1_Click()
{
    Document& document = m_session.document();
    if (document.LastPictureFolder.isEmpty())
        document.LastPictureFolder = QStringLiteral("C:\\");

    const FileChoice choice =
        m_platform.openFileDialog(tr("Bild auswähllen"), pictureChooserFilter(),
                                  pictureChooserStartFolder(document.LastPictureFolder));
    // A cancelled chooser keeps what it held.
    if (!choice.isEmpty()) {
        m_cmdFileName = choice.fullPath;
        m_cmdFileTitle = choice.bareName;
    }

    Text1->setText(m_cmdFileName);
    document.LastPictureFolder =
        m_cmdFileName.left(std::max<qsizetype>(0, m_cmdFileName.size() - m_cmdFileTitle.size()));

    if (Text1->text().isEmpty())
        return;
    if (!loadPicture(Text1->text())) {
        m_platform.showMessage(tr("Ungültiges Bildformat!"), MessageIcon::Stop, programTitle());
        m_cmdFileName.clear();
        return;
    }
    höhe->setText(plainForm(Image2.height()));
    breite->setText(plainForm(Image2.width()));
    Slider1->setValue(proposedScale());
}

// A new picture is proposed at the scale at which it fits the page below the
// top a new slide gets, with room for its caption; the slider still sets any
// scale. Before a placement is chosen the room is kept below the picture,
// where most captions go.
int SlideDialog::proposedScale() const
{
    const Document& document = m_session.document();
    const std::optional<int> slot = targetSlot(document, m_session.page());
    const DiaTextRecord* caption = slot ? document.DiaTexts(*slot) : nullptr;
    const QFont font = caption ? captionFont(QFont(), *caption) : QFont();
    const QString word = Combo1->currentText();
    const bool placed = word == QLatin1String("Links") || word == QLatin1String("Rechts") ||
                        word == QLatin1String("Oben") || word == QLatin1String("Unten");
    const QSize page = m_platform.screenSizePixels();
    const QSize room = captionRoom(placed ? word : QStringLiteral("Unten"), font, page);
    const QSize area(page.width() - room.width(), page.height() - newSlideTop - room.height());
    return fittingScale(Image2, area);
}

void SlideDialog::Slider1_Change()
{
    const int s = Slider1->value();
    if (!höhe->text().isEmpty())
        if (const auto text = scaledSizeText(s, Image2.height()))
            höhe->setText(*text);
    if (!breite->text().isEmpty())
        if (const auto text = scaledSizeText(s, Image2.width()))
            breite->setText(*text);
}

void SlideDialog::Command4_Click()
{
    if (const auto color = m_platform.chooseColor(m_backgroundColor))
        m_backgroundColor = *color;
    Text2->setText(plainForm(double(m_backgroundColor)));
    // An untouched caption stays readable: white on a dark page, black on a
    // light one.
    if (!m_captionColorChosen)
        m_captionColor = readableCaptionColorNumber(m_backgroundColor);
}

void SlideDialog::Command6_Click()
{
    if (const auto color = m_platform.chooseColor(m_captionColor)) {
        m_captionColor = *color;
        m_captionColorChosen = true;
    }
}

void SlideDialog::Command12233_Click()
{
    m_openFontDialog();
}

bool SlideDialog::refuse(const QString& message, MessageIcon icon)
{
    m_platform.showMessage(message, icon, programTitle());
    return false;
}

// The three checks, in this order; the first that holds is shown.
bool SlideDialog::inputPasses()
{
    const bool captionEmpty = Text3->toPlainText().isEmpty();
    if (Text1->text().isEmpty())
        return refuse(tr("Bitte fügen Sie ein Bild ein!"), MessageIcon::Exclamation);
    if (Combo1->currentText() == placementPlaceholder() && !captionEmpty)
        return refuse(tr("Bitte wählen Sie eine Ausrichtung aus!"), MessageIcon::Exclamation);
    // The chooser values, not the text in Text2.
    if (m_backgroundColor == m_captionColor && !captionEmpty)
        return refuse(tr("Die Schriftfarbe ist gleich der Hintergrundfarbe und kann "
                         "somit nicht gesehen werden!"),
                      MessageIcon::Stop);
    return true;
}

// The show with the committed slide in it, and the slide's page. Adding puts
// the slide on the slot behind the add commands' counter and counts it;
// inserting puts it behind the page chosen; editing replaces the page shown
// now. A show with no room left, or a page without a slide, is refused
// before anything changes.
std::optional<ShowEdits::Edited> SlideDialog::committedShow(const Show& show)
{
    Document& document = m_session.document();
    const bool editing = document.EditMode == QLatin1String("BA");
    if (editing) {
        const std::optional<int> page = m_session.page();
        const Slide* slide = page ? show.slide(*page) : nullptr;
        if (!slide) {
            refuse(tr("Auf dieser Seite ist kein Dia, das bearbeitet werden kann."),
                   MessageIcon::Exclamation);
            return std::nullopt;
        }
        document.EditMode.clear();
        return ShowEdits::replaceSlide(show, *page, slideFromFields(*slide));
    }
    const auto refuseFull = [this] {
        refuse(tr("Die Dia-Show ist voll: Es sind höchstens 10000 Dias möglich."),
               MessageIcon::Exclamation);
    };
    // A new slide starts from the records the next add takes, where the font
    // dialog has put its choice.
    Slide fresh = slideFromFields(m_session.slideToAdd());
    fresh.editDia().Top = newSlideTop;
    if (m_insertAfter) {
        auto inserted = ShowEdits::insertSlide(show, *m_insertAfter, fresh);
        if (!inserted)
            refuseFull();
        return inserted;
    }
    const int slot = int(show.counter()) + 1;
    if (slot > Show::Capacity) {
        refuseFull();
        return std::nullopt;
    }
    // Where the counter has fallen behind the show, the add takes the slot it
    // names, as it always has; past the show the slide goes behind the last.
    if (slot <= show.count()) {
        auto replaced = ShowEdits::replaceSlide(show, slot, fresh);
        replaced->show.setCounter(qint16(slot));
        return replaced;
    }
    auto added = ShowEdits::appendSlides(show, {fresh});
    if (!added)
        refuseFull();
    return added;
}

// The dialog's fields written over `base`.
Slide SlideDialog::slideFromFields(Slide base) const
{
    DiaRecord& dia = base.editDia();
    DiaTextRecord& caption = base.editCaption();
    if (!m_cmdFileTitle.isEmpty())
        dia.PictureName = m_cmdFileTitle;
    dia.Scale = float(Slider1->value());
    dia.PicturePath = Text1->text();
    dia.BackColor = Text2->text();
    if (const auto height = singleFrom(strictConversion(höhe->text())))
        dia.Height = *height;
    if (const auto width = singleFrom(strictConversion(breite->text())))
        dia.Width = *width;
    dia.PictureHeight = float(Image2.height());
    dia.PictureWidth = float(Image2.width());
    caption.Text = Text3->toPlainText();
    caption.ForeColor = plainForm(double(m_captionColor));
    caption.Alignment = storedPlacement(Combo1->currentText());
    dia.Effect = Combo2->currentData().toString();
    if (const auto duration = millisecondsFromSecondsText(Text4->text()))
        dia.Duration = *duration;
    m_arrangement->applyTo(dia);
    setNotes(base, m_notes->toPlainText());
    return base;
}

void SlideDialog::Command2_Click()
{
    if (!inputPasses())
        return;
    // One undo step for everything the commit changes: the slide, the slides
    // an insertion moves, every slide when a value is taken over for all,
    // and the centring that follows.
    const bool editing = m_session.document().EditMode == QLatin1String("BA");
    const QString step = editing         ? tr("Dia bearbeiten")
                         : m_insertAfter ? tr("Dia einfügen")
                                         : tr("Dia hinzufügen");
    const Show show = m_session.show();
    std::optional<ShowEdits::Edited> edited = committedShow(show);
    if (!edited)
        return;
    const int page = edited->page;
    const DiaRecord dia = edited->show.slide(page)->dia();
    const QString backColor = Text2->text();
    Show next = ShowEdits::applyToAll(edited->show, [&](Slide& slide) {
        if (Check1->isChecked())
            slide.editDia().Duration = dia.Duration;
        if (Check3->isChecked())
            slide.editDia().BackColor = backColor;
        if (Check4->isChecked())
            slide.editDia().Effect = dia.Effect;
    });
    next = withChosenMotion(next, page);
    next.setAutoCenter(Check2->isChecked() ? QStringLiteral("111") : QString());

    m_session.beginChange(step, page);
    m_session.apply(step, next, page);
    // "für alle Dias" also reaches the slots behind the show, which the next
    // added slides start from.
    if (Check1->isChecked() || Check3->isChecked() || Check4->isChecked())
        m_session.editSlotsBehindShow([&](DiaRecord& blank) {
            if (Check1->isChecked())
                blank.Duration = dia.Duration;
            if (Check3->isChecked())
                blank.BackColor = backColor;
            if (Check4->isChecked())
                blank.Effect = dia.Effect;
        });
    m_session.setPageText(strForm(page));
    const Slide& committed = *m_session.show().slide(page);
    emit slideLookPreviewed(committed.dia(), committed.caption());
    m_session.refreshPage();
    if (next.autoCenter() == QLatin1String("111"))
        emit centringRequested();
    m_session.endChange(page);

    m_committed = true;
    close();
}

void SlideDialog::setInsertAfter(int after)
{
    m_insertAfter = std::max(after, 0);
}

void SlideDialog::previewCaptionFont(const QString& family, bool bold, bool italic, bool underline)
{
    QFont font = Text3->font();
    font.setFamily(family);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    Text3->setFont(font);
}

void SlideDialog::Command3_Click()
{
    close();
}

void SlideDialog::reject()
{
    close();
}

void SlideDialog::closeEvent(QCloseEvent* event)
{
    // Closing without a commit (the buttons, the close box, the editor's
    // reload) is a cancel: the next opening adds again.
    if (!m_committed)
        m_session.document().EditMode.clear();
    event->accept();
}
