// The editor window: its controls, menus, top bar, status bar and the
// commands that start the other windows.
#include "main_window.h"
#include "editor_actions.h"
#include "editor_file_commands.h"
#include "editor_page_view.h"
#include "mnemonics.h"
#include "page_frame.h"
#include "page_look.h"
#include "preview_strip.h"
#include "recent_menu.h"
#include "svg_pictures.h"

#include "document/conversions.h"
#include "document/document.h"
#include "document/show_session.h"
#include "document/text_slide.h"
#include "drop_classification.h"
#include "platform/held_keys.h"
#include "platform/picture_loader.h"
#include "platform/picture_view.h"
#include "platform/window_geometry.h"

#include <QAction>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

// Q_INIT_RESOURCE declares a function at global scope and does not work inside a namespace, so
// this wrapper stays outside the unnamed namespace below.
static void initialiseEditorResources()
{
    Q_INIT_RESOURCE(editor);
}

namespace {
// The window's design size without the menu bar: the width the top bar is made with, and the least
// size Form_Load gives a window that has no stored geometry.
constexpr int clientWidth = 735;
constexpr int clientHeight = 507;
// Both the height of the top bar and the offset at which the page frame begins. The resize branch
// of eventFilter uses it for the two together, so they cannot overlap or leave a gap.
constexpr int topBarHeight = 44;
constexpr int statusBarHeight = 20;
// In page pixels, not window pixels; resetControls puts the picture here and copies the same four
// numbers into m_picture.
const QRect pictureDesignPlace(280, 160, 153, 97);
const QPoint captionDesignPlace(480, 288);
// The editor's size, place and state between runs.
const QString geometryKey = QStringLiteral("editor/geometry");
// The folder pictures were last chosen in, shared with the picture browser.
const QString pictureFolderKey = QStringLiteral("pictures/lastFolder");

// "open" becomes ":/editor/icons/open.svg". The path can be read once initialiseEditorResources
// has run.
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

// The opener is moved into m_open before the body runs, so everything in the body and in the build
// methods has to go through m_open; the parameter is empty-handed by then.
EditorWindow::EditorWindow(ShowSession& session, Platform& platform, EditorOpener opener,
                           QWidget* parent)
    : QMainWindow(parent), m_session(session), m_platform(platform), m_open(std::move(opener))
{
    // Both helpers come before the controls because the later steps lean on them: the button
    // handlers call m_files, and resetControls calls m_pageView to size the caption.
    m_files = std::make_unique<EditorFileCommands>(*this, session, platform);
    m_pageView = std::make_unique<EditorPageView>(*this, session, platform);
    // The window's long-standing name, which tests and scripts look for.
    setObjectName(QStringLiteral("frmMain"));
    // Has to precede buildControls, which loads the button icons from these resources.
    initialiseEditorResources();
    setTitle(programTitle());
    // Pictures and shows can be dragged in from the file manager.
    setAcceptDrops(true);
    // The program's icon; the window simply has none when it is missing.
    if (const QString icon = QStringLiteral(":/icons/kormel.svg"); QFile::exists(icon))
        setWindowIcon(QIcon(icon));
    // The order matters. resetControls writes to widgets that the three build steps create, the
    // status text among them, and nameControls reads the quick tips that buildControls has stored.
    buildControls();
    buildMenus();
    buildStatusBar();
    resetControls();
    enableStripDragging();
    nameControls();
    // The signal reports later changes; a session that is already modified when the window is made
    // is covered by the call after it.
    connect(&m_session, &ShowSession::modifiedChanged, this, &QWidget::setWindowModified);
    setWindowModified(m_session.isModified());
}

// Cuts the application-wide focusChanged connection made in nameControls. Its handler compares
// page widgets and may end a picture move in the session, so it must not run while those widgets
// are being deleted.
EditorWindow::~EditorWindow()
{
    // The focus moves while the widgets are taken down, when this window
    // is no longer one.
    disconnect(m_focusWatch);
}

// Builds from the bottom up, since later siblings lie above earlier ones: first the page with
// picture and caption, then the frame that shows it, then the bar and the page box. The layout is
// done by hand in eventFilter, not by a Qt layout.
void EditorWindow::buildControls()
{
    // The client area holds the top bar and, below it, the page scaled to
    // the room there; the page itself is as large as the show's screen.
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("client"));
    // The filter sees the client area's Resize events, from which the top bar and the page frame
    // get their sizes.
    m_client->installEventFilter(this);
    setCentralWidget(m_client);

    // Made without a parent because the page frame shows it as a window of its own, scaled, while
    // its own coordinates stay those of the show's screen.
    page = new QWidget;
    page->setObjectName(QStringLiteral("page"));
    // Lets the page paint its palette's Window colour, which is what resetControls sets.
    page->setAutoFillBackground(true);
    page->setMouseTracking(true);
    page->installEventFilter(this);
    // A held page key or F4 turns and removes as fast as the page is drawn.
    new HeldKeys(this);
    // Read before anything colours the page. It serves as the colour to return to in resetControls
    // and as the fixed colour of the controls.
    m_initialBackground = page->palette().color(QPalette::Window);
    // Reloads the picture for a new page scale once the scale has rested for 100 ms. Each change
    // restarts the timer, so ten scale changes 20 ms apart while a window edge is dragged cause
    // one reload, not ten.
    m_pictureAtScale = new QTimer(this);
    m_pictureAtScale->setSingleShot(true);
    m_pictureAtScale->setInterval(100);
    connect(m_pictureAtScale, &QTimer::timeout, this, [this] { m_pageView->reloadPagePicture(); });

    // Picture and caption are made first so that every other control lies
    // above them.
    Image1 = new PictureView(page);
    Image1->setObjectName(QStringLiteral("Image1"));
    // Without this, a press the picture does not accept would go on to the page, where eventFilter
    // would treat it as a click on the empty page and place the picture again.
    Image1->setAttribute(Qt::WA_NoMousePropagation);
    connect(Image1, &PictureView::pressed, this,
            [this](QPoint offset, Qt::MouseButton) { Image1_MouseDown(offset); });

    text = new QLabel(page);
    text->setObjectName(QStringLiteral("text"));
    // A caption containing something like <b> is shown as typed; the label's automatic mode could
    // take it for rich text.
    text->setTextFormat(Qt::PlainText);
    text->setAttribute(Qt::WA_NoMousePropagation);

    // Embedded once its controls are made: children made later on a shown
    // page would start hidden.
    m_pageFrame = new PageFrame(page, m_client);
    m_pageFrame->setPageSize(m_platform.screenSizePixels());
    m_pageFrame->setMouseTracking(true);
    m_pageFrame->viewport()->setMouseTracking(true);
    // The no-argument start is picked because QTimer::start is overloaded; on a running timer it
    // begins the wait anew.
    connect(m_pageFrame, &PageFrame::pageScaleChanged, m_pictureAtScale,
            qOverload<>(&QTimer::start));

    tbToolBar = new QWidget(m_client);
    tbToolBar->setObjectName(QStringLiteral("tbToolBar"));
    tbToolBar->setGeometry(0, 0, clientWidth, topBarHeight);
    tbToolBar->setAutoFillBackground(true);
    tbToolBar->setMouseTracking(true);
    tbToolBar->setAttribute(Qt::WA_NoMousePropagation);
    tbToolBar->installEventFilter(this);

    // Makes one icon button with its tip. Mouse tracking is needed for the tip: without it Qt
    // sends MouseMove only while a button is held, and eventFilter would not learn that the
    // pointer is over the control.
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
    Command6->setObjectName(QStringLiteral("Command6"));
    Command8 =
        button(tbToolBar, {72, 8, 33, 33}, "save", barIcon, tr("Quick Tipp: Datei speichern"));
    Command8->setObjectName(QStringLiteral("Command8"));
    Command1 =
        button(tbToolBar, {136, 8, 33, 33}, "add", barIcon, tr("Quick Tipp: Dia hinzufügen"));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command3 =
        button(tbToolBar, {192, 8, 33, 33}, "play", barIcon, tr("Quick Tipp: Diashow starten"));
    Command3->setObjectName(QStringLiteral("Command3"));
    Command5 =
        button(tbToolBar, {248, 8, 41, 33}, "centre", barIcon, tr("Quick Tipp: Dia Zentrieren"));
    Command5->setObjectName(QStringLiteral("Command5"));
    Check1 =
        button(tbToolBar, {312, 8, 41, 33}, "preview", barIcon, tr("Quick Tipp: Dia Vorschau"));
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setCheckable(true);

    const QSize arrowIcon(14, 14);
    // The two arrows and the page box are children of the client area, not of the bar, though they
    // lie within its 44 pixels. Being made after the bar, they are drawn above it.
    Command2 =
        button(m_client, {464, 8, 33, 17}, "back", arrowIcon, tr("Quick Tipp: Seite zurück"));
    Command2->setObjectName(QStringLiteral("Command2"));
    Text1 = new QLineEdit(m_client);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(512, 8, 33, 19);
    Text1->setMouseTracking(true);
    Text1->setAttribute(Qt::WA_NoMousePropagation);
    Text1->installEventFilter(this);
    // Files dropped on the page box go to the window like anywhere else.
    Text1->setAcceptDrops(false);
    // Installs the event filter a second time, which is harmless: Qt keeps one entry per filter
    // object and moves it to the front.
    setQuickTip(Text1, tr("Quick Tipp: Doppelklicken um zu Seite 1 zu kommen"));
    Command4 =
        button(m_client, {560, 8, 33, 17}, "forward", arrowIcon, tr("Quick Tipp: Seite vor"));
    Command4->setObjectName(QStringLiteral("Command4"));

    connect(Command6, &QPushButton::clicked, this, [this] { m_files->mnuFileOpen_Click(); });
    connect(Command8, &QPushButton::clicked, this, [this] { m_files->mnuFileSave_Click(); });
    connect(Command1, &QPushButton::clicked, this, &EditorWindow::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &EditorWindow::Command3_Click);
    connect(Command5, &QPushButton::clicked, this, &EditorWindow::Command5_Click);
    connect(Check1, &QPushButton::toggled, this, &EditorWindow::Check1_Click);
    connect(Command2, &QPushButton::clicked, this, &EditorWindow::Command2_Click);
    connect(Command4, &QPushButton::clicked, this, &EditorWindow::Command4_Click);
    // Every change of the page box sets the page; writing the text it already
    // holds is no change and redraws nothing.
    connect(Text1, &QLineEdit::textChanged, &m_session, &ShowSession::setPageText);
    // Closes the circle from box to session and back: typing calls setPageText, the session
    // reports pageChanged, and showSessionPage draws the page. It ends there because
    // showSessionPage leaves a matching box alone and blocks the box's signals when it does write.
    connect(&m_session, &ShowSession::pageChanged, this, &EditorWindow::showSessionPage);

    // The controls keep the toolkit's colours whatever colour the page gets.
    for (QWidget* control : {tbToolBar, static_cast<QWidget*>(Command2),
                             static_cast<QWidget*>(Text1), static_cast<QWidget*>(Command4)})
        setWidgetColor(control, QPalette::Window, m_initialBackground);

    buildStartHints();
    buildStrip();
}

// What an empty show shows on its page: how to begin, each way a click.
void EditorWindow::buildStartHints()
{
    // A child of the client area rather than of the page, so the hints keep their size when the
    // page is scaled down.
    m_startHints = new QFrame(m_client);
    m_startHints->setObjectName(QStringLiteral("startHints"));
    m_startHints->setFrameShape(QFrame::StyledPanel);
    m_startHints->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(m_startHints);
    layout->setContentsMargins(24, 18, 24, 18);
    auto* heading = new QLabel(tr("So beginnt eine Dia-Show:"), m_startHints);
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    // A 10 point font becomes 13 points.
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.3);
    heading->setFont(headingFont);
    layout->addWidget(heading);
    // Adds a flat button to the layout at the moment of the call, so the order of the calls, with
    // the drop label between them, is the order on the panel.
    auto entry = [this, layout](const char* name, const QString& caption,
                                const std::function<void()>& handler) {
        auto* b = new QPushButton(caption, m_startHints);
        b->setObjectName(QLatin1String(name));
        b->setFlat(true);
        b->setCursor(Qt::PointingHandCursor);
        b->setStyleSheet(QStringLiteral("text-align: left; padding: 6px;"));
        connect(b, &QPushButton::clicked, this, handler);
        layout->addWidget(b);
    };
    entry("hintAddPictures", tr("Bilder hinzufügen... – Fotos auswählen, jedes wird ein Dia"),
          [this] { addPictures_Click(); });
    entry("hintImport", tr("Ordner importieren... – viele Bilder auf einmal"),
          [this] { importe_Click(); });
    auto* drop = new QLabel(tr("Oder Bilder aus dem Dateimanager hierher ziehen."), m_startHints);
    drop->setObjectName(QStringLiteral("hintDrop"));
    drop->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(drop);
    entry("hintOpen", tr("Dia-Show öffnen..."), [this] { m_files->mnuFileOpen_Click(); });
    // A signal added to this list needs the same signature as the others, or the type of the
    // braced list cannot be deduced.
    for (auto signal : {&ShowSession::showReplaced, &ShowSession::pageChanged})
        connect(&m_session, signal, this, &EditorWindow::updateStartHints);
    connect(&m_session, &ShowSession::slidesChanged, this, &EditorWindow::updateStartHints);
}

void EditorWindow::updateStartHints()
{
    m_startHints->setVisible(m_session.document().isEmpty());
    // The size has to be settled before the move, which centres by it. With a frame at (0, 44) of
    // 800 by 600 and hints of 300 by 200, the centres are (399, 343) and (149, 99), so the hints
    // go to (250, 244).
    m_startHints->adjustSize();
    const QRect room = m_pageFrame->geometry();
    m_startHints->move(room.center() - m_startHints->rect().center());
    m_startHints->raise();
    // Raised last so that the hints, just brought to the front, do not cover it.
    Picture1->raise();
}

// "Bilder hinzufügen...": pictures chosen in the file dialog become slides
// after the last one, as the import makes them, in one undo step.
void EditorWindow::addPictures_Click()
{
    QSettings& settings = m_platform.settings();
    // The starting folder is the first that exists of the remembered one, the system's pictures
    // folder and the home folder. The remembered one may have been deleted or sat on a drive that
    // is gone.
    QString folder = settings.value(pictureFolderKey).toString();
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // The system's answer is checked too, as it can be empty or name a folder that was not created
    // yet.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    const QStringList chosen = m_platform.openPicturesDialog(
        tr("Bilder hinzufügen"), tr("Bilder (%1)").arg(PictureLoader::patterns().join(u' ')),
        folder);
    // Leaving the dialog without a choice returns before the setting is written, so the remembered
    // folder stays as it was.
    if (chosen.isEmpty())
        return;
    // The first file stands for the whole choice: its folder is the one remembered.
    settings.setValue(pictureFolderKey, QFileInfo(chosen.first()).absolutePath());
    // Dressed as a drop of pictures, so that the menu entry and the file manager share one way of
    // making slides.
    DropRequest request;
    request.kind = DropRequest::Kind::ImportPictures;
    request.pictures = chosen;
    importDroppedPictures(request);
}

void EditorWindow::buildMenus()
{
    // Keeps the order of m_open.exports, on which the pairing by index further down depends.
    QList<QPair<QString, QString>> exports;
    for (const EditorOpener::ExportEntry& entry : m_open.exports)
        exports.append({entry.name, entry.text});
    // The callback receives the file menu and puts the recent shows into it. That menu gets two
    // questions to ask of this window: whether the current show may be replaced, and to open a
    // given path.
    m_actions = std::make_unique<EditorActions>(menuBar(), exports, [this](QMenu* file) {
        m_recent = new RecentShowsMenu(file, m_platform,
                                       {[this] { return mayReplaceShow(); },
                                        [this](const QString& path) { return openShowFile(path); }},
                                       this);
        return m_recent->menu();
    });
    connect(m_actions->mnuFileNew, &QAction::triggered, this,
            [this] { m_files->mnuFileNew_Click(); });
    connect(m_actions->mnuFileOpen, &QAction::triggered, this,
            [this] { m_files->mnuFileOpen_Click(); });
    connect(m_actions->findMissingAction, &QAction::triggered, this,
            &EditorWindow::findMissingPictures_Click);
    connect(m_actions->mnuFileSave, &QAction::triggered, this,
            [this] { m_files->mnuFileSave_Click(); });
    connect(m_actions->mnuFileSaveAs, &QAction::triggered, this,
            [this] { m_files->mnuFileSaveAs_Click(); });
    connect(m_actions->importe, &QAction::triggered, this, &EditorWindow::importe_Click);
    connect(m_actions->mnuFileProperties, &QAction::triggered, this,
            &EditorWindow::mnuFileProperties_Click);
    connect(m_actions->mnuFileExit, &QAction::triggered, this, &EditorWindow::mnuFileExit_Click);
    connect(m_actions->undoAction, &QAction::triggered, this, &EditorWindow::undo_Click);
    connect(m_actions->redoAction, &QAction::triggered, this, &EditorWindow::redo_Click);
    connect(m_actions->adddia, &QAction::triggered, this, &EditorWindow::Command1_Click);
    connect(m_actions->addPicturesAction, &QAction::triggered, this,
            [this] { addPictures_Click(); });
    connect(m_actions->bearbtn, &QAction::triggered, this, &EditorWindow::bearbtn_Click);
    connect(m_actions->Diaentfernen, &QAction::triggered, this,
            [this] { m_files->Diaentfernen_Click(); });
    connect(m_actions->DaiZentrieren, &QAction::triggered, this, &EditorWindow::Command5_Click);
    connect(m_actions->moveForwardAction, &QAction::triggered, this,
            &EditorWindow::moveForward_Click);
    connect(m_actions->moveBackwardAction, &QAction::triggered, this,
            &EditorWindow::moveBackward_Click);
    connect(m_actions->insertHereAction, &QAction::triggered, this,
            &EditorWindow::insertHere_Click);
    connect(m_actions->textSlideAction, &QAction::triggered, this,
            &EditorWindow::insertTextSlide_Click);
    connect(m_actions->duplicateAction, &QAction::triggered, this, &EditorWindow::duplicate_Click);
    // Despite its name this action starts the show, by the same handler as the play button.
    connect(m_actions->mnuViewRefresh, &QAction::triggered, this, &EditorWindow::Command3_Click);
    connect(m_actions->sorterAction, &QAction::triggered, this, &EditorWindow::sorter_Click);
    connect(m_actions->remoteAction, &QAction::triggered, this, &EditorWindow::remote_Click);
    connect(m_actions->wholePageAction, &QAction::triggered, this, &EditorWindow::wholePage_Click);
    connect(m_actions->actualSizeAction, &QAction::triggered, this,
            &EditorWindow::actualSize_Click);
    connect(m_actions->mnuViewMusic, &QAction::triggered, this, &EditorWindow::mnuViewMusic_Click);
    connect(m_actions->mnuViewNoMusic, &QAction::triggered, this,
            &EditorWindow::mnuViewNoMusic_Click);
    connect(m_actions->mnuViewFitMusic, &QAction::triggered, this,
            &EditorWindow::mnuViewFitMusic_Click);
    connect(m_actions->mnuHelpAbout, &QAction::triggered, this, &EditorWindow::mnuHelpAbout_Click);
    // Export action i runs entry i of m_open.exports, so both lists must stay in the same order
    // and of the same length. The function is copied into the handler, and an entry without one
    // does nothing when chosen.
    for (qsizetype i = 0; i < m_actions->exportActions.size(); ++i)
        connect(m_actions->exportActions[i], &QAction::triggered, this,
                [run = m_open.exports[std::size_t(i)].run] {
                    if (run)
                        run();
                });
    connect(m_actions->presenterViewAction, &QAction::triggered, this,
            &EditorWindow::presenterViewChosen);
    connect(&m_session, &ShowSession::historyChanged, this, &EditorWindow::updateHistoryActions);
    // The signal speaks only of later changes, so the first state of undo and redo is set here.
    updateHistoryActions();
}

void EditorWindow::buildStatusBar()
{
    sbStatusBar = new QStatusBar(this);
    sbStatusBar->setObjectName(QStringLiteral("sbStatusBar"));
    // Form_Load adds this same constant when it works out how much window the page needs.
    sbStatusBar->setFixedHeight(statusBarHeight);
    sbStatusBar->setSizeGripEnabled(true);
    statusText = new QLabel;
    statusText->setObjectName(QStringLiteral("statusText"));
    statusDate = new QLabel;
    statusDate->setObjectName(QStringLiteral("statusDate"));
    statusTime = new QLabel;
    statusTime->setObjectName(QStringLiteral("statusTime"));
    for (QLabel* panel : {statusText, statusDate, statusTime})
        panel->setContentsMargins(4, 0, 4, 0);
    // The stretch factor gives this panel the width the others leave, so long tips have room while
    // length, date and time stay at the right.
    sbStatusBar->addWidget(statusText, 1);
    statusLength = new QLabel;
    statusLength->setObjectName(QStringLiteral("statusLength"));
    statusLength->setContentsMargins(4, 0, 4, 0);
    sbStatusBar->addPermanentWidget(statusLength);
    sbStatusBar->addPermanentWidget(statusDate);
    sbStatusBar->addPermanentWidget(statusTime);
    setStatusBar(sbStatusBar);

    for (auto signal : {&ShowSession::pageChanged, &ShowSession::showReplaced})
        connect(&m_session, signal, this, &EditorWindow::updateLength);
    connect(&m_session, &ShowSession::slidesChanged, this, &EditorWindow::updateLength);
    updateLength();

    // Single-shot because updateClock works out a fresh wait each time; the call below shows the
    // time at once and starts the chain.
    m_clock = new QTimer(this);
    m_clock->setSingleShot(true);
    connect(m_clock, &QTimer::timeout, this, &EditorWindow::updateClock);
    updateClock();
}

// Date and time panels, brought up to date at every full minute.
void EditorWindow::updateClock()
{
    const QDateTime now = QDateTime::currentDateTime();
    // In the system locale's short forms, the year always with four digits
    // (a German desktop reads 21.12.2026, an American one 12/21/2026).
    const QLocale locale = QLocale::system();
    QString dateFormat = locale.dateFormat(QLocale::ShortFormat);
    // The check comes first because "yyyy" contains "yy" twice and would grow to eight letters.
    // "dd.MM.yy" becomes "dd.MM.yyyy", and "dd.MM.yyyy" is left as it is.
    if (!dateFormat.contains(QStringLiteral("yyyy")))
        dateFormat.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    statusDate->setText(locale.toString(now.date(), dateFormat));
    statusTime->setText(locale.toString(now.time(), QLocale::ShortFormat));
    // At 12:30:45.200 this is 45200, so the next call is due in 60000 - 45200 + 50 = 14850 ms,
    // just past 12:31. Since every call measures again, delays do not add up, and a timer that
    // fires early merely sets another short wait.
    const int intoMinute = now.time().second() * 1000 + now.time().msec();
    m_clock->start(60000 - intoMinute + 50);
}

// The slide's display time and the show's length, in seconds and minutes.
void EditorWindow::updateLength()
{
    const Document& document = m_session.document();
    if (document.isEmpty()) {
        statusLength->clear();
        return;
    }
    const QString total = lengthText(showLength(document));
    const std::optional<int> page = currentPage();
    // Stays null when the page box names no occupied slide; the panel then shows the length of the
    // show alone.
    const DiaRecord* dia = page && document.isOccupied(*page) ? document.Dias(*page) : nullptr;
    // Duration is held in milliseconds: 4500 is handed on as 4.5 seconds.
    statusLength->setText(dia ? tr("Dia: %1 s · Dia-Show: %2 min")
                                    .arg(plainForm(double(dia->Duration) / 1000, 7), total)
                              : tr("Dia-Show: %1 min").arg(total));
}

// Stores the tip under its control and watches the control, so that eventFilter can show the tip
// on hover. nameControls reuses the same texts as descriptions for screen readers, so it has to
// run after the tips are set.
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
        // Session and box are both set to "1" with their signals held back, so they agree without
        // showSessionPage being called. Setting just one would leave the next comparison in
        // showSessionPage with two different texts.
        m_session.setPageText(QStringLiteral("1"));
        const QSignalBlocker blocker(Text1);
        Text1->setText(QStringLiteral("1"));
    }
    Image1->clear();
    Image1->setGeometry(pictureDesignPlace);
    // The picture's place as floating-point numbers, set together with the widget's whole-pixel
    // geometry so that the two start out equal.
    m_picture = {float(pictureDesignPlace.x()), float(pictureDesignPlace.y()),
                 float(pictureDesignPlace.width()), float(pictureDesignPlace.height())};
    text->clear();
    text->hide();
    text->setFont(captionStartFont());
    setWidgetColor(text, QPalette::WindowText, Qt::white);
    text->move(captionDesignPlace);
    // Comes after the text and font are set, because the size is taken from them.
    m_pageView->sizeCaptionToText();
    {
        // Unchecking would otherwise run Check1_Click through the toggled signal; the strip is
        // hidden directly below instead.
        const QSignalBlocker blocker(Check1);
        Check1->setChecked(false);
    }
    Picture1->hide();
    // Counts from 1, as the other loops over the thumbnails do; index 0 is not touched.
    for (int i = 1; i <= 14; ++i)
        Image2[size_t(i)]->clear();
    setWidgetColor(page, QPalette::Window, m_initialBackground);
    // The first start says nothing yet: the page shows how to begin.
    statusText->clear();
    updateStartHints();
}

void EditorWindow::Form_Load()
{
    m_session.document().initialiseSlots();
    // A window already on screen, as after reload, keeps its size and place. Otherwise the stored
    // geometry is used, and restoreGeometry returns false for a missing or unreadable value, which
    // leads to the sizes below.
    if (!isVisible() && !restoreGeometry(m_platform.settings().value(geometryKey).toByteArray())) {
        // The first start: large enough to see the page, centred on the
        // screen, never smaller than the window's design size.
        QSize start(clientWidth, clientHeight + menuBar()->sizeHint().height());
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QSize room = screen->availableGeometry().size() * 0.9;
            // For a 1920 by 1080 page and a 22 pixel menu bar this is 1920 by 1166. With 1920 by
            // 1040 available, room is 1728 by 936, and that becomes the size.
            const QSize wanted = pageSize() + QSize(0, topBarHeight + statusBarHeight +
                                                           menuBar()->sizeHint().height());
            // Limited to the room first and widened to the design size afterwards, so the design
            // size wins on a small screen: with a room of 720 by 540 the window is still 735 wide.
            start = start.expandedTo(wanted.boundedTo(room));
            resize(start);
            // After the resize, because the centring uses the new size.
            move(centredOn(screen->availableGeometry(), size()));
        } else {
            resize(start);
        }
    }
    show();
}

// Both ticks are set by hand, so choosing the entry that is already ticked leaves it ticked.
void EditorWindow::wholePage_Click()
{
    m_pageFrame->setWholePage(true);
    m_actions->wholePageAction->setChecked(true);
    m_actions->actualSizeAction->setChecked(false);
}

void EditorWindow::actualSize_Click()
{
    m_pageFrame->setWholePage(false);
    m_actions->wholePageAction->setChecked(false);
    m_actions->actualSizeAction->setChecked(true);
}

// In the page's own pixels, before scaling; pageScale tells how large it appears.
QSize EditorWindow::pageSize() const
{
    return page->size();
}

double EditorWindow::pageScale() const
{
    return m_pageFrame->pageScale();
}

PageFrame* EditorWindow::pageFrame() const
{
    return m_pageFrame;
}

void EditorWindow::Form_Unload()
{
    m_open.closeOtherWindows();
}

// Closes the other windows before the controls are reset. Form_Load finds this window visible, so
// it stays where the user put it.
void EditorWindow::reload()
{
    Form_Unload();
    resetControls();
    Form_Load();
}

void EditorWindow::showSessionPage()
{
    // When the change came from typing, the texts are equal and the box is not rewritten, which
    // would throw the cursor to the end. When it came from elsewhere, the blocked signal keeps
    // setPageText from being called again.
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

QString EditorWindow::showFolder() const
{
    return m_session.showFolder();
}

// A refusal in mayCloseShow leaves everything as it was. The geometry is stored before quitting,
// as closeEvent does on the other way out.
void EditorWindow::mnuFileExit_Click()
{
    if (!mayCloseShow())
        return;
    rememberGeometry();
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
    // Read after the dialog call. With no slides the page box keeps its text, as there is no last
    // slide to turn to.
    const qint16 count = m_session.document().DiaCount;
    if (count > 0)
        m_session.setPageText(strForm(count));
}

// Opens the slide dialog on the current slide, when there is a page and a
// show.
void EditorWindow::bearbtn_Click()
{
    Document& document = m_session.document();
    // These checks guard the dereferences of currentPage below; without a usable page the command
    // silently does nothing.
    if (currentPageValue() == 0 || !currentPage() || document.isEmpty())
        return;
    // A text slide is edited as text, in the dialog that made it.
    if (const DiaRecord* dia = document.Dias(*currentPage());
        dia && isTextSlide(*dia) && m_open.textSlideDialog) {
        m_open.textSlideDialog(*currentPage());
        return;
    }
    // Set before the dialog opens; Command1_Click opens the same dialog without setting it. A text
    // slide gets here too when the opener brings no textSlideDialog.
    document.EditMode = QStringLiteral("BA");
    m_open.slideDialog();
}

void EditorWindow::Command3_Click()
{
    // The player starts at the page in the page box; a box that names no
    // slide of the show (letters, 0, a page after the last) says so rather
    // than showing nothing.
    const Document& document = m_session.document();
    const std::optional<int> page = currentPage();
    // An empty show skips this check and goes straight to the player. In a show of 12 slides, "13"
    // in the box ends in the message because slide 13 is not occupied.
    if (!document.isEmpty() &&
        (!(currentPageValue() > 0) || !page || !document.isOccupied(*page))) {
        m_platform.showMessage(tr("Die Dia-Show kann hier nicht beginnen: Im Seitenfeld steht "
                                  "„%1“, und dort ist kein Dia. Bitte geben Sie eine Seite "
                                  "von 1 bis %2 ein.")
                                   .arg(Text1->text().trimmed())
                                   .arg(document.occupiedCount()),
                               MessageIcon::Exclamation, programTitle());
        return;
    }
    // A player that cannot open (an empty show) simply does not appear.
    m_open.player();
}

void EditorWindow::rememberGeometry()
{
    m_platform.settings().setValue(geometryKey, saveGeometry());
}

// An ignored close event keeps the window open, so the question comes before anything is stored or
// closed.
void EditorWindow::closeEvent(QCloseEvent* event)
{
    if (!mayCloseShow()) {
        event->ignore();
        return;
    }
    rememberGeometry();
    Form_Unload();
    event->accept();
}

void EditorWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    Form_Resize();
}

// Collects the menu entries that have a shortcut. Separators and entries that open a submenu are
// left out, and submenus are not searched from here.
QList<QAction*> EditorWindow::commandActions() const
{
    QList<QAction*> actions;
    for (const QMenu* menu : m_actions->menus())
        for (QAction* action : menu->actions())
            if (!action->isSeparator() && !action->menu() && !action->shortcuts().isEmpty())
                actions << action;
    return actions;
}

bool EditorWindow::isMenuShortcut(const QKeyEvent* event) const
{
    // Holds the key with its modifiers, so plain Z does not match Ctrl+Z. By asking for an exact
    // match below, a single key press does not count as a shortcut made of several.
    const QKeySequence pressed(event->keyCombination());
    for (const QMenu* menu : m_actions->menus()) {
        for (const QAction* action : menu->actions()) {
            for (const QKeySequence& shortcut : action->shortcuts())
                if (shortcut.matches(pressed) == QKeySequence::ExactMatch)
                    return true;
        }
    }
    return false;
}

// The one filter for the page, client area, bar, page box, picture, thumbnails and every control
// with a tip; the branches tell them apart by the watched object. Returning true stops the event,
// anything else lets the control handle it as well.
bool EditorWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The keyboard goes first: an arrow key used to move the picture or walk the strip must not
    // reach the widget as well.
    if (keyboardEvent(watched, event))
        return true;
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // The page box would otherwise keep Ctrl+Z, Ctrl+A, Ctrl+E and the
        // undo and redo keys for its own editing.
        if (watched == Text1 && isMenuShortcut(static_cast<QKeyEvent*>(event))) {
            // An ignored override tells Qt that the box does not claim the key, so the menu's
            // shortcut runs. Returning true keeps the line edit from seeing the event and
            // accepting it.
            event->ignore();
            return true;
        }
        break;
    case QEvent::MouseButtonDblClick:
        // The event is not used up, so the line edit still does its own double-click handling.
        if (watched == Text1)
            Text1_DblClick();
        break;
    // The position is rounded to whole pixels, so (120.4, 80.6) places the picture at (120, 81).
    // The press ends here and is not handled by the page itself.
    case QEvent::MouseButtonPress:
        if (watched == page) {
            // Through a scaled page a click lands between page pixels; it
            // places the picture at the page pixel under the pointer.
            Form_MouseDown(QPointF(static_cast<QMouseEvent*>(event)->position().toPoint()));
            return true;
        }
        break;
    case QEvent::MouseMove:
        if (watched == page || watched == tbToolBar)
            statusText->setText(tr("Quick Tipp: Kein Objekt ausgewählt"));
        else if (const auto tip = m_quickTips.constFind(watched); tip != m_quickTips.cend()) {
            // A watched object without a tip leaves the last text standing.
            statusText->setText(*tip);
        }
        break;
    case QEvent::Resize:
        if (watched == m_client) {
            // A client area of 735 by 507 gives a bar of 735 by 44 and below it a frame of 735 by
            // 463. In one lower than the bar the height would be negative, so it is held at 0.
            tbToolBar->resize(m_client->width(), topBarHeight);
            m_pageFrame->setGeometry(0, topBarHeight, m_client->width(),
                                     std::max(0, m_client->height() - topBarHeight));
            // After the frame has its new geometry, since the hints are centred on it.
            updateStartHints();
        }
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

// Goes through the recent menu, which was given mayReplaceShow and openShowFile in buildMenus,
// rather than opening the file directly.
void EditorWindow::openRecentShow(const QString& path)
{
    m_recent->open(path);
}

// This and the methods below keep the window as the one address for callers and pass the work on,
// file matters to m_files and the look of the page to m_pageView.
bool EditorWindow::mayReplaceShow()
{
    return m_files->mayReplaceShow();
}

bool EditorWindow::openShowFile(const QString& path)
{
    return m_files->openShowFile(path);
}

bool EditorWindow::setPageBackground(qint64 colorNumber)
{
    return m_pageView->setPageBackground(colorNumber);
}

qreal EditorWindow::shownPixelRatio() const
{
    return m_pageView->shownPixelRatio();
}

void EditorWindow::previewSlideLook(const DiaRecord& dia, const DiaTextRecord& caption)
{
    m_pageView->previewSlideLook(dia, caption);
}
