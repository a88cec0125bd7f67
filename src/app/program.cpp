/*
 * Makes the editor and the other windows on demand and connects them by callbacks and signals
 * around one show session and one picture decoder. begin() either starts the editor or plays a
 * show; both go through makeEditor() first, because the window makers use m_editor as parent or
 * signal target. Windows opened through showWindow() sit in QPointer slots that empty themselves
 * on deletion, and m_openingOrder keeps their order so that closing and destruction run newest
 * first. Music, phone remote and presenter screen are tied to the player: showForm3() and
 * makeForm3() start or attach them, and the player's showClosed signal winds down music and
 * remote.
 */
#include "program.h"

#include "about/about_box.h"
#include "app/command_line.h"
#include "app/translations.h"
#include "dialogs/font_dialog.h"
#include "dialogs/slide_dialog.h"
#include "dialogs/text_slide_dialog.h"
#include "document/recovery_copies.h"
#include "document/recovery_store.h"
#include "document/show_edits.h"
#include "document/slide_motion.h"
#include "editor/main_window.h"
#include "editor/recent_shows.h"
#include "editor/slide_sorter.h"
#include "export/commands/exporters.h"
#include "export/export_menu.h"
#include "export/export_window.h"
#include "export/frames/show_frames.h"
#include "export/pack/show_bundle.h"
#include "export/video_export_window.h"
#include "export/web/web_export_window.h"
#include "framing/framing_keeper.h"
#include "import/drop_import.h"
#include "import/import_window.h"
#include "import/picture_browser.h"
#include "import/picture_import.h"
#include "motion_framing.h"
#include "platform/platform.h"
#include "player/mpris_service.h"
#include "player/music_fitting.h"
#include "player/music_playback.h"
#include "player/player.h"
#include "player/presenter_window.h"
#include "player/remote_link.h"
#include "player/remote_window.h"
#include "player/screen_choice.h"
#include "render/decode_ahead.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTimer>

#include <cstdio>

// Keeps only a reference to the platform, as does the decoding callback below, so the platform has
// to outlive this object; main() declares it first for that reason.
Program::Program(Platform& platform) : m_platform(platform)
{
    // The resources live in a static library, whose unreferenced objects the
    // linker would drop.
    Q_INIT_RESOURCE(app);
    chooseMotionByFraming();
    m_session.setScreen(m_platform.screenSizePixels());

    // About six full-screen frames of the primary screen, in device pixels.
    qreal ratio = 1;
    // Without a primary screen the ratio stays 1 and the platform's size is used unscaled.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        ratio = screen->devicePixelRatio();
    // Multiplying a QSize rounds each side: 1280 x 720 at ratio 1.5 gives a cache budget for 1920
    // x 1080.
    const QSize screenPixels = m_platform.screenSizePixels() * ratio;
    // Workers decode through the platform, whose picture loading touches no
    // GUI object.
    m_pictures = std::make_unique<DecodeAhead>(
        [&platform](const QString& path, QSize size) { return platform.loadPicture(path, size); },
        PictureCache::budgetForScreen(screenPixels));
    // What was asked for the show before is no longer wanted.
    QObject::connect(&m_session, &ShowSession::showReplaced, m_pictures.get(),
                     [this] { m_pictures->startNewGeneration(); });
    m_framing = std::make_unique<FramingKeeper>(m_session);
}

// The order here is deliberate: recovery copy, other windows from newest to oldest, then the
// editor. Entries whose window is already gone are null, and deleting null does nothing.
Program::~Program()
{
    // Ending cleanly: the show was saved, or its changes were let go.
    if (m_recovery)
        m_recovery->store().remove();
    // Other windows refer to the editor and the document: they go first.
    for (auto it = m_openingOrder.rbegin(); it != m_openingOrder.rend(); ++it)
        delete it->data();
    // Reset by hand: in the members' reverse order of declaration m_musicFitting, m_remote and
    // m_music would go before the editor whose connections and callbacks use them. reset() clears
    // the pointer before it deletes, so callbacks that test m_editor see null from then on.
    m_editor.reset();
}

// A second call makes no second editor, but it does run load() again.
void Program::start()
{
    makeEditor();
    m_editor->load();
}

// Makes the editor once and fills its opener with callbacks into this object; later calls do
// nothing. play() needs it as well, since the editor opens the show file and shows the music
// notices.
void Program::makeEditor()
{
    if (!m_editor) {
        EditorOpener opener;
        opener.slideDialog = [this] { showForm1(); };
        // The position is passed on only when the dialog really opened; showForm1() gives null
        // when load() refuses.
        opener.insertSlideDialog = [this](int after) {
            if (SlideDialog* dialog = showForm1())
                dialog->setInsertAfter(after);
        };
        opener.textSlideDialog = [this](int page) { showTextSlideDialog(page); };
        opener.sorter = [this] { showSorter(); };
        opener.remote = [this] { showRemote(); };
        opener.player = [this] { showForm3(); };
        opener.import = [this] { showForm4(); };
        opener.exportWindow = [this] { showForm5(); };
        // The registry's exports after "Exportieren"; the folder copy is
        // that entry itself, and the video and the web page have windows of
        // their own.
        for (const auto& exporter : standardExporters().all()) {
            const QString name = exporter->name();
            // Copies the pointer out of the loop's reference, because the entry is chosen long
            // after the loop has ended.
            std::function<void()> run = [this, exporter] { exportFromMenu(*exporter); };
            if (name == u"folder")
                continue;
            if (name == u"video")
                run = [this] { showVideoExport(); };
            else if (name == u"web")
                run = [this] { showWebExport(); };
            opener.exports.push_back({name, exporter->menuText(), std::move(run)});
        }
        opener.about = [this] { showAbout(); };
        opener.closeOtherWindows = [this] { closeOtherWindows(); };
        opener.quit = [this] { quit(); };
        opener.importPictures = [this](const QStringList& pictures, const QStringList& notPictures,
                                       const std::function<void(double)>& progress) {
            // The import object is a temporary that lives until run() returns. Its callbacks ask
            // for the current state each time, so a quit or a change of pixel ratio during a long
            // import is noticed.
            DropImport(m_session, m_platform, m_pictures.get(),
                       {[this] { return isQuitting(); }, [this] { return m_editor->isVisible(); },
                        [this] { return m_editor->shownPixelRatio(); },
                        [this] { m_editor->centrePicture(); }})
                .run(pictures, notPictures, progress);
        };
        m_editor = std::make_unique<EditorWindow>(m_session, m_platform, std::move(opener));
        m_editor->setPictures(m_pictures.get());
        EditorWindow* editor = m_editor.get();
        m_musicFitting = std::make_unique<MusicFitting>(m_session, [this](const QString& text) {
            if (m_editor)
                m_editor->showNotice(text);
        });
        // The editor is sender and context of these connections, so they end with it.
        QObject::connect(editor, &EditorWindow::musicFitRequested, editor,
                         [this] { m_musicFitting->fit(); });
        QObject::connect(editor, &EditorWindow::showScreenChosen, editor,
                         [this](const QString& name) { chooseShowScreen(name); });
        // Both signals have the same type, so one loop connects them. The application outlives the
        // editor; the editor as context cuts the connections when it goes.
        for (auto signal : {&QGuiApplication::screenAdded, &QGuiApplication::screenRemoved})
            QObject::connect(qApp, signal, editor, [this] { offerShowScreens(); });
        // The signals report only changes, so the list is filled once by hand.
        offerShowScreens();
        QObject::connect(editor, &EditorWindow::presenterViewChosen, editor,
                         [this](bool on) { choosePresenterView(on); });
        editor->setPresenterView(presenterViewOn());
        QObject::connect(editor, &EditorWindow::languageChosen, editor,
                         [this](const QString& code) { chooseLanguage(code); });
        offerLanguages();
    }
}

// Gives 1 when the show cannot play, which main() returns as exit status. An empty optional sends
// main() on to the event loop, also in the editor case when the named show was not opened.
std::optional<int> Program::begin(const StartRequest& request)
{
    if (request.action == StartAction::Play) {
        const bool playing = request.remote ? play(request.show, request.remote->address,
                                                   request.remote->port, request.automaticMotion)
                                            : play(request.show, request.automaticMotion);
        return playing ? std::nullopt : std::optional(1);
    }
    start();
    // A show restored meanwhile is offered saving before the named one
    // replaces it.
    if (!request.show.isEmpty() && m_editor->mayReplaceShow())
        m_editor->openShowFile(request.show);
    return std::nullopt;
}

bool Program::play(const QString& showFile, bool automaticMotion)
{
    // An empty address stands for no remote; the port 0 is then not looked at.
    return play(showFile, QString(), 0, automaticMotion);
}

// Each step may end the attempt with false. The remote is started before the player, so an address
// that cannot be used is reported before any player window opens; makeForm3() then finds m_remote
// and attaches it to the new player.
bool Program::play(const QString& showFile, const QString& remoteAddress, quint16 remotePort,
                   bool automaticMotion)
{
    makeEditor();
    // The slots as the editor's start prepares them, without showing it.
    document().initialiseSlots();
    QString toOpen = showFile;
    // A packed show plays from a folder of its own that goes with the program.
    if (ShowBundle::isBundle(showFile)) {
        // Held as a member because QTemporaryDir deletes its folder when it is destroyed, and the
        // show is played out of that folder. The destructor's body deletes the windows and the
        // editor before the members go, so the folder outlasts them.
        m_unpackedForPlay = std::make_unique<QTemporaryDir>();
        // If the folder could not be made, the result carries only its error text, so the check
        // below handles both failures.
        const ShowBundle::Unpacked unpacked =
            m_unpackedForPlay->isValid()
                ? ShowBundle::unpack(showFile, m_unpackedForPlay->path())
                : ShowBundle::Unpacked{{}, m_unpackedForPlay->errorString()};
        if (!unpacked.ok()) {
            m_platform.showMessage(tr("Die gepackte Show konnte nicht geöffnet werden:") + u'\n' +
                                       showFile + u'\n' + unpacked.error,
                                   MessageIcon::Stop, title());
            return false;
        }
        toOpen = unpacked.showFile;
    }
    if (!m_editor->openShowFile(toOpen))
        return false;
    // The show is only played, never saved: the motion given here is the
    // player's alone.
    if (automaticMotion)
        moveEveryStillSlide(document());
    // The temporary folder goes with the program: its show is no recent one.
    if (m_unpackedForPlay)
        RecentShows(m_platform.settings()).remove(toOpen);
    // Set after the show is open, so that playing begins at slide 1 whatever page the session held
    // before.
    m_session.setPageText(QStringLiteral("1"));
    if (!remoteAddress.isEmpty()) {
        // start() answers with a text that describes the problem; an empty text means success.
        const QString problem = remote().start({remoteAddress}, remotePort);
        if (!problem.isEmpty()) {
            m_platform.showMessage(problem, MessageIcon::Exclamation, title());
            return false;
        }
        for (const QString& page : remote().pageAddresses())
            std::fputs(qPrintable(tr("Fernbedienung: %1").arg(page) + u'\n'), stderr);
        // Flushed so that a script waiting for the address gets it before the show begins, even
        // where the stream is buffered.
        std::fflush(stderr);
    }
    // Null means that the player's load() refused the slide; showWindow() has then already
    // discarded the window.
    PlayerWindow* player = showForm3();
    if (!player) {
        m_platform.showMessage(
            tr("Die Show „%1“ hat kein erstes Dia, das vorgeführt werden könnte.").arg(showFile),
            MessageIcon::Exclamation, title());
        return false;
    }
    // However the player ends (X, Esc, after the last slide), the program
    // ends with it.
    QObject::connect(player, &QObject::destroyed, player, [this] { quit(); });
    return true;
}

// The slide dialog and the font dialog belong to the editor's window, so
// they stay in front of it without blocking it.
SlideDialog* Program::makeForm1()
{
    auto* window = new SlideDialog(
        m_session, m_platform, [this] { showForm2(); }, m_editor.get());
    QObject::connect(window, &SlideDialog::slideLookPreviewed, m_editor.get(),
                     &EditorWindow::previewSlideLook);
    QObject::connect(window, &SlideDialog::centringRequested, m_editor.get(),
                     &EditorWindow::centrePicture);
    return window;
}

FontDialog* Program::makeForm2()
{
    auto* window = new FontDialog(m_session, m_platform, m_editor.get());
    // form1() is asked when a font is chosen, not when this dialog is made. A slide dialog
    // reopened meanwhile is found, and with none open the choice has no effect.
    QObject::connect(window, &FontDialog::captionFontChosen, window,
                     [this](const QString& family, bool bold, bool italic, bool underline) {
                         if (SlideDialog* slideDialog = form1())
                             slideDialog->previewCaptionFont(family, bold, italic, underline);
                     });
    return window;
}

PlayerWindow* Program::makeForm3()
{
    // A default QSettings finds its file by the organisation and application names, so
    // nameProgram() in main.cpp has to run first.
    const QSettings settings;
    auto* window = new PlayerWindow(m_session, m_platform, showScreen(settings));
    // Given before the maker returns, because showWindow() calls load() next and shows the window
    // after that.
    window->setPictures(m_pictures.get());
    // Media keys and desktop widgets step the show while the player is open.
    auto* mpris = new MprisService(window->controller(), m_session, window);
    mpris->onRaise = [window] {
        window->raise();
        window->activateWindow();
    };
    // The phones step this show; the remote stops when it ends.
    if (m_remote)
        m_remote->follow(&window->controller());
    QObject::connect(window, &PlayerWindow::showClosed, window, [this] {
        if (m_remote) {
            m_remote->follow(nullptr);
            m_remote->stop();
        }
        // Asks m_music and not music(), which would load the media framework only to stop it.
        if (m_music)
            m_music->stop();
        // The old text returns only while the music's notice still stands. If the status read "A"
        // and then the music notice, it reads "A" again; if another notice "B" came in between,
        // "B" stays. An empty m_musicNotice means no music was announced for this show.
        if (m_editor && !m_musicNotice.isEmpty() && m_editor->noticeText() == m_musicNotice)
            m_editor->showNotice(m_statusBeforeMusic);
        m_musicNotice.clear();
    });
    return window;
}

// Remote and player may come in either order: a player already open is attached here, one opened
// later attaches itself in makeForm3().
RemoteLink& Program::remote()
{
    if (!m_remote) {
        m_remote = std::make_unique<RemoteLink>(m_session, m_platform);
        if (PlayerWindow* player = form3())
            m_remote->follow(&player->controller());
    }
    return *m_remote;
}

// The module is loaded here, when the user first asks for the remote.
RemoteWindow* Program::showRemote()
{
    // Tests for null and not for visibility, unlike showWindow(): a remote window that is merely
    // hidden is shown again instead of being made a second time. New ones still enter
    // m_openingOrder, so closeOtherWindows() and the destructor reach them.
    if (!m_remoteWindow) {
        QString problem;
        RemoteFactory* factory = remoteFactory(&problem);
        m_remoteWindow = new RemoteWindow(remote(), factory, problem, m_editor.get());
        std::erase_if(m_openingOrder, [](const QPointer<QWidget>& w) { return w.isNull(); });
        m_openingOrder.emplace_back(m_remoteWindow.data());
    }
    m_remoteWindow->show();
    m_remoteWindow->raise();
    m_remoteWindow->activateWindow();
    return m_remoteWindow;
}

// Made on first use: the media framework loads only for a show that plays.
MusicPlayback& Program::music()
{
    if (!m_music) {
        m_music = createMusicPlayback();
        // The destructor resets the editor before m_music goes, so a late notice can arrive when
        // there is no editor left; hence the test.
        m_music->onNotice = [this](const QString& text) {
            if (m_editor)
                m_editor->showNotice(text);
        };
    }
    return *m_music;
}

void Program::startMusic()
{
    // A show without music needs no media framework, unless an earlier
    // show's fade-out is to be cut off.
    if (isNoMusic(m_session.musicPath()) && !m_music)
        return;
    if (music().start(m_session.musicPath(), m_session.showFolder())) {
        // Has to be read before showNotice() below overwrites it.
        m_statusBeforeMusic = m_editor->noticeText();
        m_musicNotice = QCoreApplication::translate("Program", "Es spielt die Musik %1")
                            .arg(QDir::toNativeSeparators(music().playingFile()));
        m_editor->showNotice(m_musicNotice);
    }
}

// Rebuilds the whole list from the screens present now and the stored choice. It runs when the
// editor is made, when a screen comes or goes and after a new choice.
void Program::offerShowScreens()
{
    QList<QPair<QString, QString>> screens;
    for (const ScreenEntry& entry : listScreens())
        screens.append({entry.name, entry.label()});
    const QSettings settings;
    m_editor->setShowScreens(screens, rememberedScreenName(settings));
}

// Only stores the name; makeForm3() reads it when the next player is made.
void Program::chooseShowScreen(const QString& name)
{
    // offerShowScreens() reads through a QSettings of its own. Within one process such objects
    // share their values at once, so it already sees the new name.
    QSettings settings;
    rememberScreenName(settings, name);
    offerShowScreens();
}

namespace {
const QString presenterViewKey = QStringLiteral("player/presenterView");
}

void Program::choosePresenterView(bool on)
{
    m_platform.settings().setValue(presenterViewKey, on);
}

// Off until the user has chosen it once. openPresenter() asks at each opening of the player, so a
// change counts from the next show on.
bool Program::presenterViewOn()
{
    return m_platform.settings().value(presenterViewKey, false).toBool();
}

// Called once the player is shown, because the search for a second screen starts from the one the
// player is on. With no screen beside it, the show simply runs without a presenter.
void Program::openPresenter(PlayerWindow& player)
{
    if (!presenterViewOn())
        return;
    QScreen* beside = PresenterWindow::screenBeside(player.screen());
    if (!beside)
        return;
    auto* window = new PresenterWindow(player, m_session, m_platform, beside, m_pictures.get());
    window->setAttribute(Qt::WA_DeleteOnClose);
    m_presenter = window;
    window->show();
    // The speaker's keys go to the speaker's screen; the player's work too.
    window->raise();
    window->activateWindow();
}

PresenterWindow* Program::presenter() const
{
    return openOrNull(m_presenter);
}

void Program::offerLanguages()
{
    QList<QPair<QString, QString>> languages;
    for (const InterfaceLanguageInfo& info : interfaceLanguages())
        languages.append({info.code, info.name});
    const std::optional<InterfaceLanguage> chosen = chosenInterfaceLanguage(m_platform.settings());
    // An empty code tells the editor that nothing has been chosen; the interface then follows the
    // desktop's language.
    m_editor->setLanguages(languages, chosen ? languageInfo(*chosen).code : QString());
}

void Program::chooseLanguage(const QString& code)
{
    // main() installs the translations before any window is made, so the texts on show keep their
    // language and only the setting changes.
    chooseInterfaceLanguage(m_platform.settings(), languageOfCode(code));
    m_editor->showNotice(QCoreApplication::translate(
        "Program", "Die gewählte Sprache gilt ab dem nächsten Start von Kormel."));
}

ImportWindow* Program::makeForm4()
{
    auto* window = new ImportWindow(m_session, m_platform,
                                    {[this] { showForm6(); }, [this] { return isQuitting(); },
                                     [this] { return m_editor->shownPixelRatio(); }});
    QObject::connect(window, &ImportWindow::centringRequested, m_editor.get(),
                     &EditorWindow::centrePicture);
    window->setPictures(m_pictures.get());
    return window;
}

ExportWindow* Program::makeForm5()
{
    // The quit flag is handed over as a question, not as a value, because the user may quit while
    // the export is running.
    return new ExportWindow(m_session, m_platform, [this] { return isQuitting(); });
}

// The browser's choice goes to the import list while that is open.
PictureBrowser* Program::makeForm6()
{
    auto* window = new PictureBrowser(m_platform);
    QObject::connect(window, &PictureBrowser::picturesChosen, window,
                     [this](const QStringList& paths) {
                         // Looked up at the moment of the choice: if the import window has closed
                         // meanwhile, the paths are dropped.
                         if (ImportWindow* importWindow = form4())
                             importWindow->addPictures(paths);
                     });
    return window;
}

TextSlideDialog* Program::makeTextSlideDialog()
{
    return new TextSlideDialog(m_session, m_platform, m_editor.get());
}

// A page above 0 opens that slide for editing, so 3 leads to editSlide(3); 0 prepares a new slide.
// load() is called here because showWindow() runs it only for a new window: a dialog still open on
// slide 3 would otherwise keep that slide's contents when a new one is asked for.
void Program::showTextSlideDialog(int page)
{
    TextSlideDialog* dialog = showWindow(m_textSlideDialog, &Program::makeTextSlideDialog);
    if (dialog && page > 0)
        dialog->editSlide(page);
    else if (dialog)
        dialog->load();
}

TextSlideDialog* Program::textSlideDialog() const
{
    return openOrNull(m_textSlideDialog);
}

AboutBox* Program::makeAbout()
{
    return new AboutBox(m_platform);
}

VideoShow Program::currentVideoShow()
{
    // A copy, so that setting the screen below leaves the session's show untouched.
    Show exported = m_session.show();
    exported.setScreen(m_platform.screenSizePixels());
    const QString folder = m_session.showFolder();
    // Shared ownership lets the composer keep using the frames after this function has returned.
    auto frames = std::make_shared<const ShowFrames>(exported, folder);
    VideoShow show;
    show.slides = frames->timelineSlides();
    show.compose = videoFrameComposer(frames);
    show.screenSize = exported.screen();
    show.musicPath = showMusicFile(exported, folder);
    show.missingPictures = frames->missingPictures();
    show.showFiles = filesOfTheShow(exported, m_session.fileName(), folder);
    // Beside the show file, under its name.
    const QString current = m_session.fileName();
    if (!current.isEmpty()) {
        const QFileInfo file(current);
        // completeBaseName() cuts only the last suffix: /shows/sea.trip.abc suggests
        // /shows/sea.trip.mp4. A show without a file name gets no suggestion.
        show.suggestedFile =
            file.absoluteDir().filePath(file.completeBaseName() + QStringLiteral(".mp4"));
    }
    return show;
}

VideoExportWindow* Program::makeVideoExport()
{
    auto* window = new VideoExportWindow(m_platform, currentVideoShow());
    // The show can be edited while the window is open; through this callback the window can fetch
    // its present state instead of the one it was made with.
    window->setShowSource([this] { return currentVideoShow(); });
    return window;
}

WebExportWindow* Program::makeWebExport()
{
    return new WebExportWindow(m_session, m_platform, [this] { return isQuitting(); });
}

// A closed window is deleted only later, so for a while its slot is set although the window is
// hidden; the visibility test covers that gap. A window still inside load() is not visible yet
// either and so does not count as open.
template <typename Window> Window* Program::openOrNull(const QPointer<Window>& slot)
{
    return slot && slot->isVisible() ? slot.data() : nullptr;
}

SlideDialog* Program::form1() const
{
    return openOrNull(m_form1);
}
FontDialog* Program::form2() const
{
    return openOrNull(m_form2);
}
PlayerWindow* Program::form3() const
{
    return openOrNull(m_form3);
}
ImportWindow* Program::form4() const
{
    return openOrNull(m_form4);
}
ExportWindow* Program::form5() const
{
    return openOrNull(m_form5);
}
PictureBrowser* Program::form6() const
{
    return openOrNull(m_form6);
}
AboutBox* Program::about() const
{
    return openOrNull(m_about);
}
VideoExportWindow* Program::videoExport() const
{
    return openOrNull(m_videoExport);
}
WebExportWindow* Program::webExport() const
{
    return openOrNull(m_webExport);
}

// The one way in for windows with a slot. A window already open is only raised; otherwise make
// builds it, it is registered, load() runs, and it is shown only if load() agrees. Callers have to
// expect null.
template <typename Window>
Window* Program::showWindow(QPointer<Window>& slot, Window* (Program::*make)())
{
    if (!openOrNull(slot)) {
        Window* window = (this->*make)();
        window->setAttribute(Qt::WA_DeleteOnClose);
        // May replace a window that has closed but still awaits its deletion; that one is deleted
        // on its own and no longer concerns the slot.
        slot = window;
        // Drops entries of deleted windows, so the list does not grow with each reopening.
        std::erase_if(m_openingOrder, [](const QPointer<QWidget>& w) { return w.isNull(); });
        m_openingOrder.emplace_back(window);
        if (!window->load()) {
            // The slot is emptied at once, while the window goes when the event loop next runs.
            // Its entry in m_openingOrder turns null by itself and is dropped later.
            slot = nullptr;
            window->deleteLater();
            return nullptr;
        }
    }
    slot->show();
    slot->raise();
    slot->activateWindow();
    return slot;
}

SlideDialog* Program::showForm1()
{
    return showWindow(m_form1, &Program::makeForm1);
}

FontDialog* Program::showForm2()
{
    return showWindow(m_form2, &Program::makeForm2);
}

PlayerWindow* Program::showForm3()
{
    // Taken before showWindow(), after which the player is open in either case. Without it,
    // raising a running show would start its music again and open another presenter.
    const bool wasOpen = form3() != nullptr;
    PlayerWindow* player = showWindow(m_form3, &Program::makeForm3);
    if (player && !wasOpen) {
        startMusic();
        openPresenter(*player);
    }
    return player;
}

ImportWindow* Program::showForm4()
{
    return showWindow(m_form4, &Program::makeForm4);
}

ExportWindow* Program::showForm5()
{
    return showWindow(m_form5, &Program::makeForm5);
}

PictureBrowser* Program::showForm6()
{
    return showWindow(m_form6, &Program::makeForm6);
}

AboutBox* Program::showAbout()
{
    return showWindow(m_about, &Program::makeAbout);
}

VideoExportWindow* Program::showVideoExport()
{
    return showWindow(m_videoExport, &Program::makeVideoExport);
}

WebExportWindow* Program::showWebExport()
{
    return showWindow(m_webExport, &Program::makeWebExport);
}

void Program::exportFromMenu(const Exporter& exporter)
{
    // The progress lets events run; the menu may be chosen again.
    if (m_menuExporting)
        return;
    // The leading :: below selects the free function of the same name; without it, the name would
    // resolve to this method.
    m_menuExporting = true;
    ::exportFromMenu(
        exporter, m_session, m_platform, [this] { return isQuitting(); }, m_editor.get());
    m_menuExporting = false;
}

void Program::closeOtherWindows()
{
    // Windows may open or close others while closing: walk a copy.
    const std::vector<QPointer<QWidget>> order = m_openingOrder;
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        // Closing one window may delete another; its QPointer in the copy then reads null and is
        // skipped.
        if (QWidget* window = it->data())
            window->close();
    }
    // Windows with WA_DeleteOnClose are deleted after a delay, so those closed just now may still
    // be listed; they drop out the next time the list is tidied.
    std::erase_if(m_openingOrder, [](const QPointer<QWidget>& w) { return w.isNull(); });
}

void Program::quit()
{
    // Set before anything is closed, so that work woken by the closing already sees isQuitting()
    // as true.
    m_quitting = true;
    // A video being written stops and leaves nothing behind.
    if (VideoExportWindow* window = videoExport())
        window->close();
    // Cuts the music off without the fade-out that stop() gives when a player closes. As there,
    // m_music is used directly so that nothing is created just to be stopped.
    if (m_music)
        m_music->stopNow();
    // Ends the event loop in main(), which then returns; the destructor runs and removes the
    // recovery copy.
    QCoreApplication::exit(0);
}
