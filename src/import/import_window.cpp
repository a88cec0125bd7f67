/*
 * Collects picture paths in a list, takes the settings for them and turns the list into slides.
 * Command4_Click copies both into a local PictureImport and stays in that call until the import
 * ends, while events go on being handled; clicks, closing and even the destruction of the window
 * can therefore happen inside it. m_import points to the job during that time and marks the window
 * as busy: closeEvent uses it to stop the job and to put off the window's deletion, which
 * Command4_Click then makes up for.
 */
#include "import_window.h"

#include "dialogs/slide_rules.h"
#include "dialogs/up_down.h"
#include "document/conversions.h"
#include "document/show_session.h"
#include "import_ahead.h"
#include "picture_import.h"
#include "platform/picture_view.h"
#include "platform/platform.h"
#include "platform/program_title.h"
#include "platform/text_room.h"
#include "platform/window_geometry.h"
#include "render/transition.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>

#include <optional>

#include <algorithm>

namespace {
// The client area of the window, 6570 × 5805 twips.
constexpr QSize clientSize(438, 387);

// The seconds typed as the milliseconds the slides keep.
QString durationMilliseconds(const QString& seconds)
{
    // Text for which the conversion gives no value counts as 0, so a mistyped duration does not
    // keep the import from starting.
    return plainForm(double(millisecondsFromSecondsText(seconds).value_or(0)));
}
} // namespace

ImportWindow::ImportWindow(ShowSession& session, Platform& platform, Opener opener, QWidget* parent)
    : QWidget(parent), m_session(session), m_platform(platform), m_open(std::move(opener))
{
    // The window's long-standing name, which tests and scripts look for.
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(tr("Bilder importieren"));
    // The slots use the controls without checking for null, so this comes before anything that
    // could call them.
    buildControls();
    // Esc is "Abbrechen", so the window closes by keyboard alone.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &ImportWindow::Command5_Click);
}

ImportWindow::~ImportWindow() = default;

// Every control has its place in twips, as in the window's design; the
// window keeps its size.
void ImportWindow::buildControls()
{
    // A pixel is 15 twips here: 6570 / 15 = 438 and 5805 / 15 = 387. This is only the starting
    // size; the end of this method fixes a wider one when a translation needs it.
    setFixedSize(clientSize);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->setGeometry(twips(120, 120, 6330, 4920));
    auto* tab = new QWidget;
    SSTab1->addTab(tab, tr("Bilder importieren"));

    auto* listLabel = new QLabel(tr("Bilder:"), tab);
    listLabel->setGeometry(twips(120, 90, 3600, 240));
    List1 = new QListWidget(tab);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setGeometry(twips(120, 360, 3720, 2790));
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    // Long paths keep their beginning and their file name in view.
    List1->setTextElideMode(Qt::ElideMiddle);
    List1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The signal follows the keyboard as well as the mouse. It comes with a null item when the
    // list loses its current entry, and the preview is then left alone.
    connect(List1, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (item)
            List1_Click();
    });
    Command2 = new QPushButton(tr("Bild entfernen"), tab);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(twips(120, 3240, 1800, 390));
    connect(Command2, &QPushButton::clicked, this, &ImportWindow::Command2_Click);
    Command1 = new QPushButton(tr("Bild(er) hinzufügen"), tab);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(twips(2010, 3240, 1830, 390));
    connect(Command1, &QPushButton::clicked, this, &ImportWindow::Command1_Click);
    // Every imported picture's caption is its date, filled in from the
    // photo wherever it is shown.
    m_captionFromDate = new QCheckBox(tr("Bildunterschrift aus Aufnahmedatum"), tab);
    m_captionFromDate->setObjectName(QStringLiteral("captionFromDate"));
    m_captionFromDate->setGeometry(twips(120, 3690, 3720, 300));

    auto* preview = new QGroupBox(tr("Vorschau"), tab);
    preview->setGeometry(twips(3960, 30, 2220, 1530));
    Image1 = new PictureView(preview);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(twips(120, 270, 1980, 1125));

    auto* settings = new QGroupBox(tr("Einstellungen"), tab);
    settings->setGeometry(twips(3960, 1620, 2220, 2400));
    auto* colorLabel = new QLabel(tr("Hintergrundfarbe:"), settings);
    colorLabel->setGeometry(twips(90, 270, 2100, 240));
    const ImportSettings defaults = ImportSettings::windowDefaults();
    Text1 = new QLineEdit(defaults.backColor, settings);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(twips(120, 540, 1440, 330));
    Command3 = new QPushButton(QStringLiteral("[...]"), settings);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setGeometry(twips(1620, 540, 480, 330));
    connect(Command3, &QPushButton::clicked, this, &ImportWindow::Command3_Click);
    auto* durationLabel = new QLabel(tr("Anzeige-Dauer (in s)"), settings);
    durationLabel->setGeometry(twips(90, 1020, 2100, 240));
    Text4 = new QLineEdit(defaults.duration, settings);
    Text4->setObjectName(QStringLiteral("Text4"));
    Text4->setGeometry(twips(120, 1290, 1440, 330));
    // Steps of 100 ms within 0 … 1000000, as in the slide dialog.
    auto* upDown = new UpDown(Text4, 0, displaySecondsMaximum, displaySecondsStep, settings);
    upDown->setGeometry(twips(1560, 1290, 270, 330));
    UpDown1Up = upDown->upButton();
    UpDown1Up->setObjectName(QStringLiteral("UpDown1Up"));
    UpDown1Down = upDown->downButton();
    UpDown1Down->setObjectName(QStringLiteral("UpDown1Down"));
    auto* transitionLabel = new QLabel(tr("Übergang:"), settings);
    transitionLabel->setGeometry(twips(90, 1740, 2100, 240));
    Combo1 = new QComboBox(settings);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    // Shown in the interface's language, stored as the show file's word.
    for (const QString& word : transitionWords())
        Combo1->addItem(transitionDisplayName(word), word);
    Combo1->setGeometry(twips(120, 2010, 1980, 330));

    // Second tab: how the imported pictures move.
    auto* motionTab = new QWidget;
    SSTab1->addTab(motionTab, tr("Bewegung"));
    auto* motionLabel = new QLabel(tr("Bewegung aller importierten Bilder:"), motionTab);
    motionLabel->setGeometry(twips(120, 180, 5900, 240));
    m_motionMode = new QComboBox(motionTab);
    m_motionMode->setObjectName(QStringLiteral("motionMode"));
    // The mode travels as an int in the item's data and Command4_Click casts it back, so neither
    // the order of the entries nor their translated texts matter.
    m_motionMode->addItem(tr("Keine"), int(SlideMotion::Mode::None));
    m_motionMode->addItem(tr("Automatisch"), int(SlideMotion::Mode::Automatic));
    m_motionMode->setGeometry(twips(120, 480, 2400, 330));
    motionLabel->setBuddy(m_motionMode);
    auto* motionHint = new QLabel(
        tr("„Automatisch“ bewegt jedes Bild langsam auf die Gesichter zu, in Bildern ohne "
           "Gesichter auf den Teil mit den meisten Einzelheiten. Eigene Rahmen setzen Sie "
           "danach im Dia-Dialog unter „Bewegung“."),
        motionTab);
    motionHint->setWordWrap(true);
    motionHint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    motionHint->setGeometry(twips(120, 960, 5900, 1500));

    pb = new QProgressBar(tab);
    pb->setObjectName(QStringLiteral("pb"));
    pb->setGeometry(twips(120, 4080, 6060, 240));
    pb->setRange(0, 100);
    pb->setValue(0);

    Command5 = new QPushButton(tr("Abbrechen"), this);
    Command5->setObjectName(QStringLiteral("Command5"));
    Command5->setGeometry(twips(3150, 5190, 1590, 450));
    connect(Command5, &QPushButton::clicked, this, &ImportWindow::Command5_Click);
    Command4 = new QPushButton(tr("Bilder einfügen"), this);
    Command4->setObjectName(QStringLiteral("Command4"));
    Command4->setGeometry(twips(4860, 5190, 1590, 450));
    Command4->setDefault(true);
    connect(Command4, &QPushButton::clicked, this, &ImportWindow::Command4_Click);

    // What a screen reader says for the controls without a text of their own.
    listLabel->setBuddy(List1);
    List1->setAccessibleName(listLabel->text());
    colorLabel->setBuddy(Text1);
    durationLabel->setBuddy(Text4);
    transitionLabel->setBuddy(Combo1);
    Command3->setAccessibleName(tr("Farbe wählen"));
    Image1->setAccessibleName(tr("Vorschau"));
    pb->setAccessibleName(tr("Fortschritt"));

    // Words longer than the German ones get room: the list's column widens
    // for its two buttons, the settings column for its labels, and the
    // window with both. In German nothing moves.
    const int listExtra = std::max(missingTextWidth(Command2) + missingTextWidth(Command1),
                                   missingTextWidth(m_captionFromDate));
    // These labels stand one below the other, so the largest shortage is enough for all three. The
    // two buttons above share a row, so their shortages add up.
    int settingsExtra = 0;
    for (QLabel* label : {colorLabel, durationLabel, transitionLabel})
        settingsExtra = std::max(settingsExtra, missingTextWidth(label));
    // With listExtra 30 and settingsExtra 20, the list column grows by 30, the two group boxes
    // move right by 30 and grow by 20, the tabs and the progress bar grow by 50, the bottom
    // buttons move right by 50, and the window becomes 438 + 50 = 488 pixels wide.
    if (listExtra > 0 || settingsExtra > 0) {
        fitTextsInRow({Command2, Command1});
        for (QWidget* control : {static_cast<QWidget*>(listLabel), static_cast<QWidget*>(List1),
                                 static_cast<QWidget*>(m_captionFromDate)})
            control->resize(control->width() + listExtra, control->height());
        for (QWidget* column : {preview, settings}) {
            column->move(column->x() + listExtra, column->y());
            column->resize(column->width() + settingsExtra, column->height());
        }
        // The labels are children of the settings box and have moved with it, so they only need
        // the width.
        for (QLabel* label : {colorLabel, durationLabel, transitionLabel})
            label->resize(label->width() + settingsExtra, label->height());
        const int extra = listExtra + settingsExtra;
        for (QWidget* control : {static_cast<QWidget*>(SSTab1), static_cast<QWidget*>(pb)})
            control->resize(control->width() + extra, control->height());
        for (QWidget* control : {Command5, Command4})
            control->move(control->x() + extra, control->y());
        setFixedSize(clientSize + QSize(extra, 0));
    }
    fitTextsInRow({Command5, Command4}, nullptr, RowRoom::Before);
}

bool ImportWindow::Form_Load()
{
    // size() is the fixed size from buildControls, with the room for longer words already in it.
    move(centredOn(m_platform.screenSizePixels(), size()));
    return true;
}

void ImportWindow::Command1_Click()
{
    m_open.pictureBrowser();
}

// Removes the selected entry; the preview keeps what it shows.
void ImportWindow::Command2_Click()
{
    // Taking out the current entry makes the list choose a neighbour as the current one. Without
    // the blocker that would reach List1_Click and load the neighbour's picture into the preview.
    const QSignalBlocker blocker(List1);
    for (int row = 0; row < List1->count(); ++row) {
        if (List1->item(row)->isSelected()) {
            // takeItem hands the item over to the caller, so it has to be deleted here.
            delete List1->takeItem(row);
            List1->clearSelection();
            // Leaves no entry chosen, so another click on the button removes nothing until the
            // user selects again. Returning at once is enough, as the list allows a single
            // selection, and the loop never goes on over shifted rows.
            List1->setCurrentItem(nullptr);
            return;
        }
    }
}

void ImportWindow::Command3_Click()
{
    // Text that gives no number, or a number that is no colour, opens the dialog at 0. When the
    // dialog returns no colour, the field keeps its text.
    const auto current = rounded<qint64>(leadingNumberValue(Text1->text()));
    const qint64 preset = current && colorFromNumber(*current) ? *current : 0;
    if (const auto chosen = m_platform.chooseColor(preset))
        Text1->setText(QString::number(*chosen));
}

void ImportWindow::Command4_Click()
{
    // The event loop turns during an import, so this slot could be entered again. A second job
    // would overwrite m_import, and closeEvent could no longer stop the first.
    if (m_import)
        return;
    // A snapshot: paths added to the list while events run do not join this import, and the job
    // and the reading ahead count their indexes over the same entries.
    QStringList entries;
    for (int row = 0; row < List1->count(); ++row)
        entries << List1->item(row)->text();

    // Events run between pictures: this window, the editor and the program's
    // state may all change meanwhile, so each is checked again every time.
    Platform& platform = m_platform;
    ShowSession& session = m_session;
    const std::function<bool()> isQuitting = m_open.isQuitting;
    // Becomes null when the window is destroyed. The callbacks below capture it instead of this,
    // and test it before they touch a member.
    const QPointer<ImportWindow> self(this);
    // The controls are read once, here. The text fields and boxes stay enabled during the import,
    // but changing them then has no effect on it.
    PictureImport job(session, platform,
                      {Text1->text(), durationMilliseconds(Text4->text()),
                       Combo1->currentData().toString(),
                       m_captionFromDate->isChecked() ? QStringLiteral("{Datum}") : QString(),
                       SlideMotion::Mode(m_motionMode->currentData().toInt())},
                      tr("Bilder importieren"));
    // Rounded down, so 66.7 shows as 66 and the bar is full only when the job reports 100.
    job.progressChanged = [self](double percent) {
        if (self)
            self->pb->setValue(floored<int>(percent).value_or(0));
    };
    job.slideFilled = [self, &session](int page) {
        showImportedPage(session, page);
        if (self)
            emit self->centringRequested();
    };
    job.letEventsRun = [self, isQuitting] {
        QCoreApplication::processEvents();
        return self && !isQuitting();
    };
    // Declared after job, so it is destroyed first on each way out of this method. Its destructor
    // drops the work not yet started and waits for the decodes under way, so leaving can take as
    // long as those.
    std::optional<ImportAhead> ahead;
    if (m_pictures) {
        ahead.emplace(*m_pictures, platform, entries, platform.screenSizePixels(),
                      m_open.pagePixelRatio());
        // Asking for a size also moves the reading ahead on. When the cache has room for three
        // pictures ahead, asking for index 4 starts the entries up to index 7, or up to the last
        // one if the list ends sooner.
        job.naturalSizeOf = [&ahead](qsizetype index) { return ahead->naturalSize(index); };
        // While the next entry is still being read, its wait turns the event
        // loop too.
        job.letEventsRun = [self, isQuitting, &ahead] {
            ahead->letEventsRunUntilNextIsReady();
            return self && !isQuitting();
        };
    }

    // Set before the first wait, so that closing the window during it already reaches the job. It
    // points to a local object and must be cleared before this method returns to a window that
    // still exists.
    m_import = &job;
    setImporting(true);
    // The window answers while the first picture is decoded on a worker;
    // Abbrechen meanwhile ends the import before its first slide.
    if (ahead)
        ahead->letEventsRunUntilFirstIsReady();
    if (self && !isQuitting())
        job.run(entries);
    // The window was destroyed while events ran, so no member may be touched from here on, not
    // even to clear m_import.
    if (!self)
        return;
    // Cleared before close() below, because closeEvent would otherwise take the finished job for a
    // running one and put off the deletion again.
    m_import = nullptr;
    if (isQuitting())
        return;
    setImporting(false);

    const QString problems = importProblemMessage(job.unreadable(), job.leftOver());
    close();
    // The window was closed during the import and closeEvent took its delete-on-close attribute
    // away, so close() does not delete it. deleteLater keeps it alive until control is back in the
    // event loop, after this method has ended.
    if (m_deleteAfterImport)
        deleteLater();
    if (!problems.isEmpty())
        platform.showMessage(problems, MessageIcon::Exclamation, programTitle());
}

// Closes the window; during an import that ends it after the current picture.
void ImportWindow::Command5_Click()
{
    // Button and Esc both go through closeEvent, as the title bar's close does, so stopping the
    // job is handled in one place.
    close();
}

void ImportWindow::List1_Click()
{
    const QListWidgetItem* item = List1->currentItem();
    if (!item)
        return;
    // Loaded on the window's thread, for the size of the preview. A file that cannot be loaded
    // empties the preview, so the picture of another entry does not stay beside it.
    if (const auto picture = m_platform.loadPicture(item->text(), Image1->size()))
        Image1->setImage(picture->image);
    else
        Image1->clear();
}

void ImportWindow::addPictures(const QStringList& paths)
{
    // Appends without looking for duplicates: a path added twice is two entries, and the import is
    // given both.
    List1->addItems(paths);
}

void ImportWindow::setImporting(bool importing)
{
    // Command5 is left out on purpose of the rule that it must stay usable: it is the button that
    // stops a running import.
    for (QWidget* control : std::initializer_list<QWidget*>{Command1, Command2, Command3, Command4,
                                                            UpDown1Up, UpDown1Down})
        control->setEnabled(!importing);
}

void ImportWindow::closeEvent(QCloseEvent* event)
{
    if (m_import) {
        m_import->stop();
        // The running import still holds this window: it goes when that ends.
        if (testAttribute(Qt::WA_DeleteOnClose)) {
            // Qt looks at this attribute after closeEvent has returned, so clearing it here is
            // early enough to keep the window. The flag remembers the wish, and a second close
            // during the same import leaves it set.
            setAttribute(Qt::WA_DeleteOnClose, false);
            m_deleteAfterImport = true;
        }
    }
    // Accepted during an import too: the window disappears at once, while the job comes to its end
    // behind it.
    event->accept();
}
