#pragma once

#include "document/document.h"
#include "document/show_session.h"
#include "platform/program_title.h"

#include <QCoreApplication>
#include <QPointer>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct StartRequest;

class DecodeAhead;
class FramingKeeper;
class Platform;
class EditorWindow;
class SlideDialog;
class FontDialog;
class PlayerWindow;
class PresenterWindow;
class ImportWindow;
class ExportWindow;
class PictureBrowser;
class AboutBox;
class TextSlideDialog;
class VideoExportWindow;
class WebExportWindow;
struct VideoShow;
class MusicFitting;
class MusicPlayback;
class SlideSorter;
class RecoveryCopies;
class Exporter;
class QTimer;
class RemoteLink;
class RemoteWindow;

// The running program: the show session, the platform services and the one
// instance of each window. It wires the windows together; a window gets only
// the session, the platform and the openers of the windows it opens.
class Program
{
    Q_DECLARE_TR_FUNCTIONS(Program)

public:
    explicit Program(Platform& platform);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // The program's name: the editor's title and the title of its message
    // boxes.
    static QString title() { return programTitle(); }

    ShowSession& session() { return m_session; }
    Document& document() { return m_session.document(); }
    Platform& platform() { return m_platform; }
    // The decoded pictures the windows share, and their decoding ahead.
    DecodeAhead& pictures() { return *m_pictures; }

    // The editor window; created, loaded and shown by start().
    void start();
    EditorWindow& editor() { return *m_editor; }

    // What the command line asked for, once the window system is up:
    //   Edit: the editor, with the show opened when one is named (a show that
    //         cannot be read says so, and the show stays empty);
    //   Play: the show plays full screen from slide 1 without the editor, and
    //         the program ends when the player closes.
    // Returns the exit code when there is nothing to run (a show to play that
    // cannot be read or has nothing to show), else std::nullopt: the event
    // loop runs. Help, version, mistakes and the exports are not its part.
    std::optional<int> begin(const StartRequest& request);
    // `kormel --play SHOW [--remote ADDRESS:PORT] [--motion auto]`; false
    // when it cannot play (after saying why). With a remote, its page's
    // address with the code goes to standard error.
    bool play(const QString& showFile, bool automaticMotion = false);
    bool play(const QString& showFile, const QString& remoteAddress, quint16 remotePort,
              bool automaticMotion = false);

    // Each window exists once: the first call creates it and runs its
    // load(), later calls only bring it to the front. A load() that
    // returns false (the player on an empty slot) closes the window again at
    // once, and the result is nullptr.
    SlideDialog* showForm1();
    FontDialog* showForm2();
    PlayerWindow* showForm3();
    ImportWindow* showForm4();
    ExportWindow* showForm5();
    PictureBrowser* showForm6();
    AboutBox* showAbout();
    // "Textdia einfügen..." (page 0) and "Dia bearbeiten" on a text slide.
    void showTextSlideDialog(int page);
    // "Als Video exportieren..." and "Als Webseite exportieren...": windows
    // like the others.
    VideoExportWindow* showVideoExport();
    WebExportWindow* showWebExport();
    // An export without a window of its own ("Als PDF exportieren..."): the
    // file dialog, then the one progress window; a second call while one
    // runs does nothing.
    void exportFromMenu(const Exporter& exporter);
    // "Übersicht", wired to the session: it shows what the show holds now,
    // and its moves and removals are undoable changes of the show.
    SlideSorter* showSorter();
    // "Fernbedienung...": the phone remote's window.
    RemoteWindow* showRemote();
    // The phone remote, made on first use; off until started.
    RemoteLink& remote();

    // The open instance, or nullptr. A window counts as open while it is
    // shown; one that has closed is gone even before Qt deletes it.
    SlideDialog* form1() const;
    FontDialog* form2() const;
    PlayerWindow* form3() const;
    // The presenter screen beside the playing show, or nullptr.
    PresenterWindow* presenter() const;
    ImportWindow* form4() const;
    ExportWindow* form5() const;
    PictureBrowser* form6() const;
    AboutBox* about() const;
    TextSlideDialog* textSlideDialog() const;
    VideoExportWindow* videoExport() const;
    WebExportWindow* webExport() const;

    // The show as the video export takes it at this moment: composed by the
    // slide renderer on this screen, pictures and music sought as the player
    // seeks them.
    VideoShow currentVideoShow();

    // The show's music: started when the player opens, faded out when it
    // closes. It outlives the player so the fade-out is heard to its end.
    MusicPlayback& music();
    SlideSorter* sorter() const;

    // While the show is modified, a copy of it is written every `interval`
    // ms to a recovery place in `folder`; it is removed when the show is
    // saved or the program ends cleanly. Without this call nothing is kept.
    void keepRecoveryCopies(const QString& folder, int intervalMs = 60000);
    // Writes the copy now (the timer does it while the show is modified).
    void writeRecoveryCopy();
    // Offers a copy that a program which did not end cleanly left behind:
    // "Ja" opens it as a modified, unnamed show, "Nein" deletes it. True
    // when it was opened.
    bool offerRecovery();

    // The editor's unload: closes every other open window, the most recently
    // opened first. Each window's own close handling runs.
    void closeOtherWindows();

    // "&Beenden": ends the program at once, without any unload handling.
    // Long work that lets events run checks isQuitting() afterwards.
    void quit();
    bool isQuitting() const { return m_quitting; }

private:
    template <typename Window>
    Window* showWindow(QPointer<Window>& slot, Window* (Program::*make)());
    template <typename Window> static Window* openOrNull(const QPointer<Window>& slot);
    // Each window as it is made, with what it is given and wired to.
    SlideDialog* makeForm1();
    FontDialog* makeForm2();
    PlayerWindow* makeForm3();
    ImportWindow* makeForm4();
    ExportWindow* makeForm5();
    PictureBrowser* makeForm6();
    AboutBox* makeAbout();
    TextSlideDialog* makeTextSlideDialog();
    VideoExportWindow* makeVideoExport();
    WebExportWindow* makeWebExport();
    void makeEditor();
    void startMusic();
    // The screens "Bildschirm für die Show" lists, with the remembered one.
    void offerShowScreens();
    void chooseShowScreen(const QString& name);
    // "Referentenansicht", kept in the settings.
    void choosePresenterView(bool on);
    bool presenterViewOn();
    // With the presenter view on and a screen beside the show's, the
    // presenter screen opens there with the player.
    void openPresenter(PlayerWindow& player);
    // The languages "Sprache" lists, with the chosen one, kept in the settings.
    void offerLanguages();
    void chooseLanguage(const QString& code);
    SlideSorter* makeSorter();

    Platform& m_platform;
    ShowSession m_session;
    // Before the windows, so it outlives every window that asks it.
    std::unique_ptr<DecodeAhead> m_pictures;
    // The frames of the slides that move automatically, kept true to their pictures.
    std::unique_ptr<FramingKeeper> m_framing;
    std::unique_ptr<EditorWindow> m_editor;
    // Where `--play` unpacked a packed show; removed when the program ends.
    std::unique_ptr<QTemporaryDir> m_unpackedForPlay;
    QPointer<SlideDialog> m_form1;
    QPointer<FontDialog> m_form2;
    QPointer<PlayerWindow> m_form3;
    QPointer<PresenterWindow> m_presenter;
    QPointer<ImportWindow> m_form4;
    QPointer<ExportWindow> m_form5;
    QPointer<PictureBrowser> m_form6;
    QPointer<AboutBox> m_about;
    QPointer<TextSlideDialog> m_textSlideDialog;
    QPointer<VideoExportWindow> m_videoExport;
    QPointer<WebExportWindow> m_webExport;
    bool m_menuExporting = false;
    QPointer<SlideSorter> m_sorter;
    std::unique_ptr<RecoveryCopies> m_recovery;
    std::vector<QPointer<QWidget>> m_openingOrder;
    bool m_quitting = false;
    std::unique_ptr<MusicPlayback> m_music;
    // The status bar's text before the music's notice replaced it, given
    // back when the show ends while the notice still stands.
    QString m_statusBeforeMusic;
    QString m_musicNotice;
    std::unique_ptr<MusicFitting> m_musicFitting;
    std::unique_ptr<RemoteLink> m_remote;
    QPointer<RemoteWindow> m_remoteWindow;
};
