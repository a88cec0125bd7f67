// The editor window: its controls, menus, top bar, status bar and the
// commands that start the other windows.
#include "main_window.h"
#include "page_look.h"
#include "preview_strip.h"
#include "svg_pictures.h"

#include "document/conversions.h"
#include "document/document.h"
#include "document/show_session.h"
#include "platform/held_keys.h"
#include "platform/picture_view.h"
#include "platform/window_geometry.h"

#include <QAction>
#include <QCloseEvent>
#include <QDateTime>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTimer>

static void initialiseEditorResources()
{
    Q_INIT_RESOURCE(editor);
}

namespace {
constexpr int clientWidth = 735;
constexpr int clientHeight = 507;
constexpr int topBarHeight = 44;
constexpr int statusBarHeight = 20;
const QRect pictureDesignPlace(280, 160, 153, 97);
const QPoint captionDesignPlace(480, 288);

QString iconPath(const char* name)
{
    return QStringLiteral(":/editor/icons/%1.svg").arg(QLatin1String(name));
}

QFont captionStartFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(14);
    font.setBold(true);
    return font;
}
} // namespace

EditorWindow::EditorWindow(ShowSession& session, Platform& platform, EditorOpener opener,
                           QWidget* parent)
    : QMainWindow(parent), m_session(session), m_platform(platform), m_open(std::move(opener))
{
    // The window's long-standing name, which tests and scripts look for.
    setObjectName(QStringLiteral("frmMain"));
    initialiseEditorResources();
    setTitle(programTitle());
    // Pictures and shows can be dragged in from the file manager.
    setAcceptDrops(true);
    // The program's icon; the window simply has none when it is missing.
    if (const QString icon = QStringLiteral(":/icons/kormel.svg"); QFile::exists(icon))
        setWindowIcon(QIcon(icon));
    buildControls();
    buildMenus();
    buildStatusBar();
    resetControls();
    enableStripDragging();
    connect(&m_session, &ShowSession::modifiedChanged, this, &QWidget::setWindowModified);
    setWindowModified(m_session.isModified());
}

EditorWindow::~EditorWindow() = default;

void EditorWindow::buildControls()
{
    page = new QWidget(this);
    page->setAutoFillBackground(true);
    page->setMouseTracking(true);
    page->installEventFilter(this);
    // A held page key or F4 turns and removes as fast as the page is drawn.
    new HeldKeys(this);
    setCentralWidget(page);
    m_initialBackground = page->palette().color(QPalette::Window);

    // Picture and caption are made first so that every other control lies
    // above them.
    Image1 = new PictureView(page);
    Image1->setAttribute(Qt::WA_NoMousePropagation);
    connect(Image1, &PictureView::pressed, this,
            [this](QPoint offset, Qt::MouseButton) { Image1_MouseDown(offset); });

    text = new QLabel(page);
    text->setTextFormat(Qt::PlainText);
    text->setAttribute(Qt::WA_NoMousePropagation);

    tbToolBar = new QWidget(page);
    tbToolBar->setGeometry(0, 0, clientWidth, topBarHeight);
    tbToolBar->setAutoFillBackground(true);
    tbToolBar->setMouseTracking(true);
    tbToolBar->setAttribute(Qt::WA_NoMousePropagation);
    tbToolBar->installEventFilter(this);

    auto button = [this](QWidget* parent, const QRect& place, const char* icon, QSize iconSize,
                         const QString& tip) {
        auto* b = new QPushButton(parent);
        b->setGeometry(place);
        b->setIcon(SvgPictures::icon(iconPath(icon), iconSize));
        b->setIconSize(iconSize);
        b->setMouseTracking(true);
        b->setAttribute(Qt::WA_NoMousePropagation);
        setQuickTip(b, tip);
        return b;
    };
    const QSize barIcon(24, 24);
    Command6 = button(tbToolBar, {8, 8, 41, 33}, "open", barIcon, tr("Quick Tipp: Datei öffnen"));
    Command8 =
        button(tbToolBar, {72, 8, 33, 33}, "save", barIcon, tr("Quick Tipp: Datei speichern"));
    Command1 =
        button(tbToolBar, {136, 8, 33, 33}, "add", barIcon, tr("Quick Tipp: Dia hinzufügen"));
    Command3 =
        button(tbToolBar, {192, 8, 33, 33}, "play", barIcon, tr("Quick Tipp: Diashow starten"));
    Command5 =
        button(tbToolBar, {248, 8, 41, 33}, "centre", barIcon, tr("Quick Tipp: Dia Zentrieren"));
    Check1 =
        button(tbToolBar, {312, 8, 41, 33}, "preview", barIcon, tr("Quick Tipp: Dia Vorschau"));
    Check1->setCheckable(true);

    const QSize arrowIcon(14, 14);
    Command2 = button(page, {464, 8, 33, 17}, "back", arrowIcon, tr("Quick Tipp: Seite zurück"));
    Text1 = new QLineEdit(page);
    Text1->setGeometry(512, 8, 33, 19);
    Text1->setMouseTracking(true);
    Text1->setAttribute(Qt::WA_NoMousePropagation);
    Text1->installEventFilter(this);
    // Files dropped on the page box go to the window like anywhere else.
    Text1->setAcceptDrops(false);
    setQuickTip(Text1, tr("Quick Tipp: Doppelklicken um zu Seite 1 zu kommen"));
    Command4 = button(page, {560, 8, 33, 17}, "forward", arrowIcon, tr("Quick Tipp: Seite vor"));

    connect(Command6, &QPushButton::clicked, this, &EditorWindow::mnuFileOpen_Click);
    connect(Command8, &QPushButton::clicked, this, &EditorWindow::mnuFileSave_Click);
    connect(Command1, &QPushButton::clicked, this, &EditorWindow::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &EditorWindow::Command3_Click);
    connect(Command5, &QPushButton::clicked, this, &EditorWindow::Command5_Click);
    connect(Check1, &QPushButton::toggled, this, &EditorWindow::Check1_Click);
    connect(Command2, &QPushButton::clicked, this, &EditorWindow::Command2_Click);
    connect(Command4, &QPushButton::clicked, this, &EditorWindow::Command4_Click);
    // Every change of the page box sets the page; writing the text it already
    // holds is no change and redraws nothing.
    connect(Text1, &QLineEdit::textChanged, &m_session, &ShowSession::setPageText);
    connect(&m_session, &ShowSession::pageChanged, this, &EditorWindow::showSessionPage);

    // The controls keep the toolkit's colours whatever colour the page gets.
    for (QWidget* control : {tbToolBar, static_cast<QWidget*>(Command2),
                             static_cast<QWidget*>(Text1), static_cast<QWidget*>(Command4)})
        setWidgetColor(control, QPalette::Window, m_initialBackground);

    buildStrip();
}

void EditorWindow::buildMenus()
{
    auto action = [this](QMenu* menu, const QString& caption, const QKeySequence& shortcut,
                         void (EditorWindow::*handler)()) {
        QAction* a = menu->addAction(caption);
        a->setShortcut(shortcut);
        connect(a, &QAction::triggered, this, handler);
        return a;
    };

    mnuFile = menuBar()->addMenu(tr("&Datei"));
    mnuFileNew = action(mnuFile, tr("&Neu"), QKeySequence(Qt::CTRL | Qt::Key_N),
                        &EditorWindow::mnuFileNew_Click);
    mnuFileOpen = action(mnuFile, tr("Ö&ffnen..."), QKeySequence(Qt::CTRL | Qt::Key_O),
                         &EditorWindow::mnuFileOpen_Click);
    buildRecentMenu();
    mnuFile->addSeparator();
    mnuFileSave = action(mnuFile, tr("&Speichern"), QKeySequence(Qt::CTRL | Qt::Key_S),
                         &EditorWindow::mnuFileSave_Click);
    mnuFileSaveAs = action(mnuFile, tr("Speichern &unter..."), QKeySequence(Qt::CTRL | Qt::Key_A),
                           &EditorWindow::mnuFileSaveAs_Click);
    mnuFile->addSeparator();
    importe = action(mnuFile, tr("Importieren"), QKeySequence(Qt::CTRL | Qt::Key_I),
                     &EditorWindow::importe_Click);
    mnuFileProperties = action(mnuFile, tr("Exportieren"), QKeySequence(Qt::CTRL | Qt::Key_G),
                               &EditorWindow::mnuFileProperties_Click);
    for (const EditorOpener::ExportEntry& entry : m_open.exports) {
        QAction* chosen = mnuFile->addAction(entry.text);
        chosen->setObjectName(QStringLiteral("export-") + entry.name);
        connect(chosen, &QAction::triggered, this, [run = entry.run] {
            if (run)
                run();
        });
    }
    mnuFile->addSeparator();
    mnuFileExit = action(mnuFile, tr("&Beenden"), QKeySequence(Qt::CTRL | Qt::Key_E),
                         &EditorWindow::mnuFileExit_Click);

    Eigenschaftn = menuBar()->addMenu(tr("Bearbeiten"));
    // Ctrl+Z centres the picture, so undo takes the older second undo key.
    undoAction = action(Eigenschaftn, tr("Rückgängig"), QKeySequence(Qt::ALT | Qt::Key_Backspace),
                        &EditorWindow::undo_Click);
    undoAction->setStatusTip(tr("Macht die letzte Änderung der Dia-Show rückgängig"));
    redoAction = action(Eigenschaftn, tr("Wiederholen"), QKeySequence(Qt::CTRL | Qt::Key_Y),
                        &EditorWindow::redo_Click);
    redoAction->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    redoAction->setStatusTip(tr("Stellt die rückgängig gemachte Änderung wieder her"));
    connect(&m_session, &ShowSession::historyChanged, this, &EditorWindow::updateHistoryActions);
    updateHistoryActions();
    Eigenschaftn->addSeparator();
    adddia = action(Eigenschaftn, tr("Dia hinzufügen"), QKeySequence(Qt::Key_F2),
                    &EditorWindow::Command1_Click);
    bearbtn = action(Eigenschaftn, tr("Dia bearbeiten"), QKeySequence(Qt::Key_F3),
                     &EditorWindow::bearbtn_Click);
    Diaentfernen = action(Eigenschaftn, tr("Dia entfernen"), QKeySequence(Qt::Key_F4),
                          &EditorWindow::Diaentfernen_Click);
    DaiZentrieren = action(Eigenschaftn, tr("Dia zentrieren"), QKeySequence(Qt::CTRL | Qt::Key_Z),
                           &EditorWindow::Command5_Click);
    Eigenschaftn->addSeparator();
    moveForwardAction =
        action(Eigenschaftn, tr("Dia nach vorne"), QKeySequence(Qt::CTRL | Qt::Key_PageUp),
               &EditorWindow::moveForward_Click);
    moveForwardAction->setStatusTip(tr("Rückt das Dia eine Stelle nach vorne"));
    moveBackwardAction =
        action(Eigenschaftn, tr("Dia nach hinten"), QKeySequence(Qt::CTRL | Qt::Key_PageDown),
               &EditorWindow::moveBackward_Click);
    moveBackwardAction->setStatusTip(tr("Rückt das Dia eine Stelle nach hinten"));
    insertHereAction =
        action(Eigenschaftn, tr("Neues Dia hier einfügen..."), QKeySequence(Qt::SHIFT | Qt::Key_F2),
               &EditorWindow::insertHere_Click);
    insertHereAction->setStatusTip(tr("Fügt ein neues Dia nach dem angezeigten Dia ein"));
    duplicateAction = action(Eigenschaftn, tr("Dia duplizieren"),
                             QKeySequence(Qt::CTRL | Qt::Key_D), &EditorWindow::duplicate_Click);
    duplicateAction->setStatusTip(tr("Fügt eine Kopie des Dias direkt nach ihm ein"));

    mnuView = menuBar()->addMenu(tr("&Ansicht"));
    mnuViewRefresh = action(mnuView, tr("Dia-Show starten"), QKeySequence(Qt::Key_F5),
                            &EditorWindow::Command3_Click);
    sorterAction =
        action(mnuView, tr("Übersicht"), QKeySequence(Qt::Key_F6), &EditorWindow::sorter_Click);
    sorterAction->setStatusTip(tr("Zeigt alle Dias auf einen Blick"));
    mnuViewScreen = mnuView->addMenu(tr("Bildschirm für die Show"));
    mnuViewScreen->menuAction()->setVisible(false);
    mnuView->addSeparator();
    mnuViewMusic =
        action(mnuView, tr("Musik wählen..."), QKeySequence(), &EditorWindow::mnuViewMusic_Click);
    mnuViewNoMusic =
        action(mnuView, tr("Musik entfernen"), QKeySequence(), &EditorWindow::mnuViewNoMusic_Click);
    mnuViewFitMusic = action(mnuView, tr("Anzeigedauer an Musik anpassen"), QKeySequence(),
                             &EditorWindow::mnuViewFitMusic_Click);

    mnuHelp = menuBar()->addMenu(tr("&?"));
    mnuHelpAbout = action(mnuHelp, tr("Inf&o "), QKeySequence(), &EditorWindow::mnuHelpAbout_Click);
}

void EditorWindow::buildStatusBar()
{
    sbStatusBar = new QStatusBar(this);
    sbStatusBar->setFixedHeight(statusBarHeight);
    sbStatusBar->setSizeGripEnabled(true);
    statusText = new QLabel;
    statusDate = new QLabel;
    statusTime = new QLabel;
    for (QLabel* panel : {statusText, statusDate, statusTime})
        panel->setContentsMargins(4, 0, 4, 0);
    sbStatusBar->addWidget(statusText, 1);
    sbStatusBar->addPermanentWidget(statusDate);
    sbStatusBar->addPermanentWidget(statusTime);
    setStatusBar(sbStatusBar);

    m_clock = new QTimer(this);
    m_clock->setSingleShot(true);
    connect(m_clock, &QTimer::timeout, this, &EditorWindow::updateClock);
    updateClock();
}

// Date and time panels, brought up to date at every full minute.
void EditorWindow::updateClock()
{
    const QDateTime now = QDateTime::currentDateTime();
    statusDate->setText(now.toString(QStringLiteral("dd.MM.yyyy")));
    statusTime->setText(now.toString(QStringLiteral("HH:mm")));
    const int intoMinute = now.time().second() * 1000 + now.time().msec();
    m_clock->start(60000 - intoMinute + 50);
}

void EditorWindow::setQuickTip(QObject* control, const QString& tip)
{
    m_quickTips.insert(control, tip);
    control->installEventFilter(this);
}

// Every control back to how the window starts. Nothing here runs a handler:
// a reload shows the start state, not page 1.
void EditorWindow::resetControls()
{
    setTitle(programTitle());
    m_session.setDialogChoice({});
    {
        // The start state, not page 1: nothing is drawn.
        const QSignalBlocker sessionBlocker(&m_session);
        m_session.setPageText(QStringLiteral("1"));
        const QSignalBlocker blocker(Text1);
        Text1->setText(QStringLiteral("1"));
    }
    Image1->clear();
    Image1->setGeometry(pictureDesignPlace);
    m_picture = {float(pictureDesignPlace.x()), float(pictureDesignPlace.y()),
                 float(pictureDesignPlace.width()), float(pictureDesignPlace.height())};
    text->clear();
    text->hide();
    text->setFont(captionStartFont());
    setWidgetColor(text, QPalette::WindowText, Qt::white);
    text->move(captionDesignPlace);
    sizeCaptionToText();
    {
        const QSignalBlocker blocker(Check1);
        Check1->setChecked(false);
    }
    Picture1->hide();
    for (int i = 1; i <= 14; ++i)
        Image2[size_t(i)]->clear();
    setWidgetColor(page, QPalette::Window, m_initialBackground);
    statusText->setText(tr("Status"));
}

void EditorWindow::Form_Load()
{
    m_session.document().initialiseSlots();
    if (!isVisible()) {
        // The client area below the menu bar, centred on the screen.
        resize(clientWidth, clientHeight + menuBar()->sizeHint().height());
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            move(centredOn(screen->availableGeometry(), size()));
    }
    show();
}

void EditorWindow::Form_Unload()
{
    m_open.closeOtherWindows();
}

void EditorWindow::reload()
{
    Form_Unload();
    resetControls();
    Form_Load();
}

void EditorWindow::showSessionPage()
{
    if (Text1->text() != m_session.pageText()) {
        const QSignalBlocker blocker(Text1);
        Text1->setText(m_session.pageText());
    }
    Text1_Change();
}

QString EditorWindow::cdFileName() const
{
    return m_session.dialogChoice().fullPath;
}

QString EditorWindow::cdFileTitle() const
{
    return m_session.dialogChoice().bareName;
}

QString EditorWindow::showFolder() const
{
    return m_session.showFolder();
}

void EditorWindow::rememberDialogChoice(const FileChoice& choice)
{
    m_session.setDialogChoice(choice);
}

void EditorWindow::mnuFileExit_Click()
{
    if (mayCloseShow())
        m_open.quit();
}

void EditorWindow::importe_Click()
{
    m_open.import();
}

void EditorWindow::mnuFileProperties_Click()
{
    m_open.exportWindow();
}

void EditorWindow::mnuHelpAbout_Click()
{
    m_open.about();
}

// Opens the slide dialog for adding and turns to the show's last slide
// while it is open.
void EditorWindow::Command1_Click()
{
    m_open.slideDialog();
    const qint16 count = m_session.document().DiaCount;
    if (count > 0)
        m_session.setPageText(strForm(count));
}

// Opens the slide dialog on the current slide, when there is a page and a
// show.
void EditorWindow::bearbtn_Click()
{
    Document& document = m_session.document();
    if (currentPageValue() == 0 || !currentPage() || document.isEmpty())
        return;
    document.EditMode = QStringLiteral("BA");
    m_open.slideDialog();
}

void EditorWindow::Command3_Click()
{
    // A player that cannot open (an empty page) simply does not appear.
    m_open.player();
}

void EditorWindow::closeEvent(QCloseEvent* event)
{
    if (!mayCloseShow()) {
        event->ignore();
        return;
    }
    Form_Unload();
    event->accept();
}

void EditorWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    Form_Resize();
}

bool EditorWindow::isMenuShortcut(const QKeyEvent* event) const
{
    const QKeySequence pressed(event->keyCombination());
    for (const QMenu* menu : {mnuFile, Eigenschaftn, mnuView, mnuHelp}) {
        for (const QAction* action : menu->actions()) {
            for (const QKeySequence& shortcut : action->shortcuts())
                if (shortcut.matches(pressed) == QKeySequence::ExactMatch)
                    return true;
        }
    }
    return false;
}

bool EditorWindow::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // The page box would otherwise keep Ctrl+Z, Ctrl+A, Ctrl+E and the
        // undo and redo keys for its own editing.
        if (watched == Text1 && isMenuShortcut(static_cast<QKeyEvent*>(event))) {
            event->ignore();
            return true;
        }
        break;
    case QEvent::MouseButtonDblClick:
        if (watched == Text1)
            Text1_DblClick();
        break;
    case QEvent::MouseButtonPress:
        if (watched == page) {
            Form_MouseDown(static_cast<QMouseEvent*>(event)->position());
            return true;
        }
        break;
    case QEvent::MouseMove:
        if (watched == page || watched == tbToolBar)
            statusText->setText(tr("Quick Tipp: Kein Objekt ausgewählt"));
        else if (const auto tip = m_quickTips.constFind(watched); tip != m_quickTips.cend()) {
            statusText->setText(*tip);
        }
        break;
    case QEvent::Resize:
        if (watched == page)
            tbToolBar->resize(page->width(), topBarHeight);
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}
