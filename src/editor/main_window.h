#pragma once

#include "document/layout.h"
#include "document/show_history.h"
#include "platform/platform.h"
#include "platform/program_title.h"

#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QMainWindow>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class DecodeAhead;
class EditorActions;
class EditorFileCommands;
class EditorPageView;
class ShowSession;
class PictureView;
class PageFrame;
class RecentShowsMenu;
struct DropRequest;
class QAction;
class QKeyEvent;
struct DiaRecord;
struct DiaTextRecord;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QStatusBar;
class QTimer;

// The windows the editor opens, and what it asks of the program as a whole.
// The program fills these in; each window exists once.
struct EditorOpener
{
    std::function<void()> slideDialog;
    // The slide dialog in add mode whose commit puts the new slide right
    // after slot `after` rather than at the end.
    std::function<void(int after)> insertSlideDialog;
    // "Textdia einfügen...": the text slide dialog for a new text slide
    // (page 0), or on the text slide of `page`.
    std::function<void(int page)> textSlideDialog;
    // "Übersicht": the slide sorter, opened once and brought to the front.
    std::function<void()> sorter;
    // "Fernbedienung...": the phone remote's window.
    std::function<void()> remote;
    std::function<void()> player;
    std::function<void()> import;
    std::function<void()> exportWindow;
    // The other exports (video, web page, PDF, …), listed after
    // "Exportieren" in this order: the registry's.
    struct ExportEntry
    {
        QString name; // the export's name, the entry's object name "export-NAME"
        QString text; // in the interface's language
        std::function<void()> run;
    };
    std::vector<ExportEntry> exports;
    std::function<void()> about;
    // The editor's unload: every other window closes, the most recently
    // opened first.
    std::function<void()> closeOtherWindows;
    // Ends the program at once.
    std::function<void()> quit;
    // Pictures dropped onto the editor become new slides after the last one,
    // as the bulk import makes them with its window's starting values, and
    // what did not become a slide is listed as the import lists it
    // (`notPictures`: the dropped files that are no pictures). `progress`
    // hears the percentage done. Returns when the import has ended.
    std::function<void(const QStringList& pictures, const QStringList& notPictures,
                       const std::function<void(double percent)>& progress)>
        importPictures;
};

// The editor window: the page view, the commands and navigation, picture
// positioning and the preview strip. The members below are the controls by
// their design names. The page box Text1 is a view of the session's page
// text: its edits set the page, and every page change fills it and redraws.
class EditorWindow : public QMainWindow
{
    Q_OBJECT

public:
    EditorWindow(ShowSession& session, Platform& platform, EditorOpener opener,
                 QWidget* parent = nullptr);
    ~EditorWindow() override;

    // Slot initialisation, then the window is shown.
    void load() { Form_Load(); }

    // The page's size (the show's screen) and the window pixels per page
    // pixel at which it is shown; the device pixels per page pixel.
    QSize pageSize() const;
    double pageScale() const;
    qreal shownPixelRatio() const;
    // The view that shows the page scaled into the window.
    PageFrame* pageFrame() const;

    // Leading-number value of the page box, and that value rounded to a slot
    // number (nullopt when it fits no int).
    double currentPageValue() const;
    std::optional<int> currentPage() const;

    // The page's background from a colour number; false when it is not one.
    bool setPageBackground(qint64 colorNumber);

    // The file dialog cd: the path it returned last (empty after a cancel
    // and after a reload). The show folder, where pictures are sought by
    // their bare name, is the folder of the show file. The session holds both.
    QString cdFileName() const;
    QString showFolder() const;

    // The slide dialog's commit shows the committed slide's look on the page
    // before the page is drawn again: the background, the picture's size and
    // the caption's text, font (from the font it has now) and colour.
    void previewSlideLook(const DiaRecord& dia, const DiaTextRecord& caption);

    // A notice for the status bar's first panel (the show's music, …).
    void showNotice(const QString& text);
    QString noticeText() const;

    // The screens the show can play on, as (name, label) pairs, and the one
    // chosen. With fewer than two the menu "Bildschirm für die Show" is
    // hidden.
    void setShowScreens(const QList<QPair<QString, QString>>& screens, const QString& chosen);
    // "Referentenansicht": checked when the presenter screen is on.
    void setPresenterView(bool on);

    // The languages of "Sprache", as (code, name) pairs, and the one chosen
    // ("" follows the system). A choice takes effect at the next start.
    void setLanguages(const QList<QPair<QString, QString>>& languages, const QString& chosen);
    // The pictures shared with the other windows: the page and the
    // thumbnails come from there, the pages around the one shown are decoded
    // ahead and the strip decodes on all cores. Without it every picture is
    // decoded on the spot.
    void setPictures(DecodeAhead* pictures) { m_pictures = pictures; }

    // The actions of the menus, which other windows of the editor take on
    // so that their keys work there too.
    QList<QAction*> commandActions() const;

    // The reload of new show and open: unload, controls back to their start
    // state, slot initialisation, shown.
    void reload();

    // --- Opening a show, by any way --------------------------------------------

    // The question before another show replaces this one, asked when the show
    // has slides; Yes reloads the editor. False: the user keeps the show.
    // The show as it was before the reload is kept until the next open reads
    // a file: an open that reads nothing puts it back.
    bool mayReplaceShow();
    // Opens the show file at path as "Öffnen..." does once the file is
    // chosen: the whole file is read first, and only a complete read replaces
    // the show; a file that cannot be read says so and the show stays. The
    // menu, the command line, the recent shows and a drop all open through it.
    bool openShowFile(const QString& path);

    // An entry of the submenu: a show that is gone is taken off the list with
    // a notice; any other is opened after the question.
    void openRecentShow(const QString& path);

    // What a drop of `request` does (after it is dropped and the drag has
    // ended): pictures are imported, one show is opened after the question,
    // a refused drop says why.
    void takeDrop(const DropRequest& request);
    // The status bar's progress of pictures being imported from a drop;
    // nullptr before the first drop.
    QProgressBar* dropProgress() const { return m_dropProgress; }

    // Asks whether a changed show is to be saved before it is closed: true
    // when the show may go (saved, not changed, or the user said "Nein").
    bool mayCloseShow();
    // Puts a recovered copy of a show in place of the empty start show: a
    // modified show without a file whose pictures are sought in showFolder
    // as before. False when the copy cannot be read as a show.
    bool openRecoveredShow(const QByteArray& showBytes, const QString& showFolder,
                           const QByteArray& companionBytes = {});
    // The title as it is shown, without the placeholder of the modified mark.
    QString titleText() const;

    // The picture's place and size as the page view and positioning set
    // them, in unrounded pixels (the widget holds them rounded). Follows the
    // widget when another window has moved or resized Image1 directly.
    PictureBox pictureBox() const;

    // The picture centred on the page, as "Dia zentrieren" does it (after a
    // commit or an import with automatic centring).
    void centrePicture() { Command5_Click(); }

signals:
    // "Anzeigedauer an Musik anpassen": the program measures the music.
    void musicFitRequested();
    // A screen of "Bildschirm für die Show" was chosen, by its name.
    void showScreenChosen(const QString& name);
    // "Referentenansicht" switched on or off.
    void presenterViewChosen(bool on);
    // A language of "Sprache" was chosen, by its code; "" follows the system.
    void languageChosen(const QString& code);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Slot initialisation, then the window is shown.
    void Form_Load();
    // Closes every other window of the program.
    void Form_Unload();

    // The page, as large as the show's screen: its pixels are the show's,
    // whatever scale the window shows it at.
    QWidget* page = nullptr;
    QLineEdit* Text1 = nullptr;    // page box
    PictureView* Image1 = nullptr; // the page's picture
    QLabel* text = nullptr;        // the page's caption
    QWidget* tbToolBar = nullptr;
    QPushButton* Command6 = nullptr;       // open
    QPushButton* Command8 = nullptr;       // save
    QPushButton* Command1 = nullptr;       // add a slide
    QPushButton* Command3 = nullptr;       // start the show
    QPushButton* Command5 = nullptr;       // centre
    QPushButton* Check1 = nullptr;         // preview strip toggle (checkable)
    QPushButton* Command2 = nullptr;       // page back
    QPushButton* Command4 = nullptr;       // page forward
    QWidget* Picture1 = nullptr;           // preview strip
    std::array<PictureView*, 15> Image2{}; // thumbnails 1 … 14; [0] unused
    PictureView* Image3 = nullptr;         // the strip's close icon
    QStatusBar* sbStatusBar = nullptr;
    QLabel* statusText = nullptr;   // panel 1
    QLabel* statusLength = nullptr; // the slide's display time and the show's length
    QLabel* statusDate = nullptr;   // panel 2
    QLabel* statusTime = nullptr;   // panel 3
    // The menus and their actions, built in one place; the window connects
    // them to the commands below.
    std::unique_ptr<EditorActions> m_actions;
    // "Neu", "Öffnen...", "Speichern", "Speichern unter...", "Dia entfernen"
    // and the open of a show by any way.
    friend class EditorFileCommands;
    std::unique_ptr<EditorFileCommands> m_files;
    // What draws the page: picture, caption, background.
    friend class EditorPageView;
    std::unique_ptr<EditorPageView> m_pageView;

    void mnuFileExit_Click();
    void importe_Click();
    void mnuFileProperties_Click(); // opens the export
    void mnuHelpAbout_Click();
    void bearbtn_Click();
    void mnuViewMusic_Click();
    void mnuViewNoMusic_Click();
    void mnuViewFitMusic_Click();
    void undo_Click();
    void redo_Click();
    // The slide on view one place towards the start or the end; the page
    // follows it.
    void moveForward_Click();
    void moveBackward_Click();
    void insertHere_Click();
    void insertTextSlide_Click(); // "Textdia einfügen..."
    void duplicate_Click();
    void sorter_Click();
    void remote_Click();
    void addPictures_Click();
    // The page scaled to fit the window, or at 100 % with scroll bars.
    void wholePage_Click();
    void actualSize_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Text1_DblClick();
    void Text1_Change();
    void Check1_Click();
    void Image2_Click(int index);
    void Image3_Click();
    void Form_MouseDown(QPointF point);
    void Image1_MouseDown(QPointF offset);
    void Form_Resize();

    // "Fehlende Bilder suchen...": asks for one folder and relinks every
    // missing picture found in its tree, in one undo step.
    void findMissingPictures_Click();
    // Once a show is open: pictures that moved within the show folder's tree
    // are relinked at once, and the status bar counts those still missing.
    void lookForMissingPictures();
    // A packed show unpacked where the user says (a folder named after it
    // beside it, unless another is chosen); the show file there, or empty
    // when it was cancelled or refused (the reason shown).
    QString unpackForOpening(const QString& bundle);

    void buildControls();
    void buildStartHints();
    // The ways to begin show on an empty show only.
    void updateStartHints();
    // The window's size, place and state, kept for the next run.
    void rememberGeometry();
    // The menus (EditorActions) built and their actions connected.
    void buildMenus();
    // Controls back to their start state (part of reload()).
    void resetControls();
    // The described title plus the placeholder where the modified mark goes.
    void setTitle(const QString& title);
    void updateHistoryActions();
    // Moves the slide on view by delta places and turns the page with it.
    void moveSlideOnView(int delta, const QString& stepText);
    // Refuses a command that would add a slide to a full show.
    bool refuseWhenFull();
    // A thumbnail of the strip dragged onto another moves its slide there.
    void enableStripDragging();
    void moveStripSlide(int from, int to);
    void importDroppedPictures(const DropRequest& request);

    void buildStrip();
    void buildStatusBar();
    void updateClock();
    void updateLength();
    void setQuickTip(QObject* control, const QString& tip);
    bool isMenuShortcut(const QKeyEvent* event) const;

    void thumbnailStep(double pageValue, const QImage& decodedFromPath);
    void loadThumbnail(int index, const QString& path, const QImage& alreadyDecoded = QImage());
    // The strip's fourteen thumbnails, decoded on the workers; returns when
    // all have arrived, the event loop turning meanwhile.
    void loadThumbnailsInParallel();

    // The screen reader's names and the keyboard (keyboard_access.cpp).
    void nameControls();
    void describePage();
    // The picture's and the strip's keys; true when the event was taken.
    bool keyboardEvent(QObject* watched, QEvent* event);
    bool movePictureByKey(const QKeyEvent* event);
    void endPictureMove();
    bool walkStrip(QObject* watched, const QKeyEvent* event);

    // Positioning (positioning.cpp).
    void setPictureLeft(float left);
    void setPictureTop(float top);
    void setPictureWidth(float width);
    void setPictureHeight(float height);
    void movePictureTo(DiaRecord& dia, float left, float top, const QString& stepText);
    // The caption beside the picture by the placement rule of slot page.
    void moveCaption(std::optional<int> page);

    // The page text has changed (or is to be drawn again): the page box
    // shows it and the page is drawn.
    void showSessionPage();

    ShowSession& m_session;
    Platform& m_platform;
    EditorOpener m_open;
    PictureBox m_picture;
    QColor m_initialBackground;
    QHash<QObject*, QString> m_quickTips;
    QTimer* m_clock = nullptr;
    // The arrow keys' move of the picture under way, one undo step.
    QTimer* m_pictureBurst = nullptr;
    // The application's focus changes, heard until the window goes.
    QMetaObject::Connection m_focusWatch;
    bool m_pictureMoving = false;
    QProgressBar* m_dropProgress = nullptr;
    // A drop is waiting to be taken or its pictures are being imported: no
    // other drop is accepted meanwhile.
    bool m_dropBusy = false;
    DecodeAhead* m_pictures = nullptr;
    RecentShowsMenu* m_recent = nullptr;
    QPointer<QObject> m_stripRun; // the strip's decoding under way
    QWidget* m_client = nullptr;
    QFrame* m_startHints = nullptr;
    PageFrame* m_pageFrame = nullptr;
    QTimer* m_pictureAtScale = nullptr;
};
