#pragma once

#include "document/layout.h"
#include "platform/platform.h"
#include "platform/program_title.h"

#include <QColor>
#include <QHash>
#include <QMainWindow>
#include <QPointer>

#include <array>
#include <functional>
#include <optional>

class DecodeAhead;
class ShowSession;
class PictureView;
class QAction;
class QKeyEvent;
struct DiaRecord;
struct DiaTextRecord;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QStatusBar;
class QTimer;

// The windows the editor opens, and what it asks of the program as a whole.
// The program fills these in; each window exists once.
struct EditorOpener
{
    std::function<void()> slideDialog;
    std::function<void()> player;
    std::function<void()> import;
    std::function<void()> exportWindow;
    std::function<void()> about;
    // The editor's unload: every other window closes, the most recently
    // opened first.
    std::function<void()> closeOtherWindows;
    // Ends the program at once.
    std::function<void()> quit;
};

// The editor window: the page view, the commands and navigation, picture
// positioning and the preview strip. The members below are the controls by
// their design names. The page box Text1 is a view of the session's page
// text: its edits set the page, and every page change fills it and redraws.
class frmMain : public QMainWindow
{
    Q_OBJECT

public:
    frmMain(ShowSession& session, Platform& platform, EditorOpener opener,
            QWidget* parent = nullptr);
    ~frmMain() override;

    // --- What other windows use -------------------------------------------

    // The page's coordinate origin: the client area below the menu bar.
    QWidget* page = nullptr;
    QLineEdit* Text1 = nullptr;    // page box
    PictureView* Image1 = nullptr; // the page's picture
    QLabel* text = nullptr;        // the page's caption

    // Leading-number value of the page box, and that value rounded to a slot
    // number (nullopt when it fits no int).
    double currentPageValue() const;
    std::optional<int> currentPage() const;

    // The page's background from a colour number; false when it is not one.
    bool setPageBackground(qint64 colorNumber);

    // The file dialog cd: the path it returned last (empty after a cancel
    // and after a reload) and the folder part of it, where pictures are
    // sought by their bare name. The session holds it.
    QString cdFileName() const;
    QString cdFileTitle() const;
    QString showFolder() const;
    void rememberDialogChoice(const FileChoice& choice);

    // The slide dialog's commit shows the committed slide's look on the page
    // before the page is drawn again: the background, the picture's size and
    // the caption's text, font (from the font it has now) and colour.
    void previewSlideLook(const DiaRecord& dia, const DiaTextRecord& caption);

    // The pictures shared with the other windows: the page and the
    // thumbnails come from there, the pages around the one shown are decoded
    // ahead and the strip decodes on all cores. Without it every picture is
    // decoded on the spot.
    void setPictures(DecodeAhead* pictures) { m_pictures = pictures; }

    // --- Controls ------------------------------------------------------------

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
    QLabel* statusText = nullptr; // panel 1
    QLabel* statusDate = nullptr; // panel 2
    QLabel* statusTime = nullptr; // panel 3

    QMenu* mnuFile = nullptr;
    QAction* mnuFileNew = nullptr;
    QAction* mnuFileOpen = nullptr;
    QAction* mnuFileSave = nullptr;
    QAction* mnuFileSaveAs = nullptr;
    QAction* importe = nullptr;
    QAction* mnuFileProperties = nullptr; // "Exportieren": opens the export, not properties
    QAction* mnuFileExit = nullptr;
    QMenu* Eigenschaftn = nullptr;
    QAction* adddia = nullptr;
    QAction* bearbtn = nullptr;
    QAction* Diaentfernen = nullptr;
    QAction* DaiZentrieren = nullptr;
    QMenu* mnuView = nullptr;
    QAction* mnuViewRefresh = nullptr; // "Dia-Show starten": starts the show, refreshes nothing
    QMenu* mnuHelp = nullptr;
    QAction* mnuHelpAbout = nullptr;

    // --- Handlers ------------------------------------------------------------

    // Slot initialisation, then the window is shown.
    void Form_Load();
    // Closes every other window of the program.
    void Form_Unload();
    // The reload of new show and open: unload, controls back to their start
    // state, slot initialisation, shown.
    void reload();

    void mnuFileNew_Click();
    void mnuFileOpen_Click();
    void mnuFileSave_Click();
    void mnuFileSaveAs_Click();
    void mnuFileExit_Click();
    void Diaentfernen_Click();
    void importe_Click();
    void mnuFileProperties_Click(); // opens the export
    void mnuHelpAbout_Click();
    void bearbtn_Click();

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

    // The picture's place and size as the page view and positioning set
    // them, in unrounded pixels (the widget holds them rounded). Follows the
    // widget when another window has moved or resized Image1 directly.
    PictureBox pictureBox() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildMenus();
    // Controls back to their start state (part of reload()).
    void resetControls();
    // Writes the show file to path through QSaveFile; on failure shows the
    // message and returns false.
    bool writeShowFile(const QString& path);
    void saveThroughDialog(const QString& title);
    void setTitleFromPath(const QString& path);

    void buildStrip();
    void buildStatusBar();
    void updateClock();
    void setQuickTip(QObject* control, const QString& tip);
    bool isMenuShortcut(const QKeyEvent* event) const;

    // Page view steps (page_view.cpp).
    void loadPagePicture(QSize shownSize, std::optional<int> page, QImage& decodedFromPath);
    void setCaptionColor(const QString& foreColor);
    void applyCaptionFont(const DiaTextRecord& caption);
    void sizeCaptionToText();
    void thumbnailStep(double pageValue, const QImage& decodedFromPath);
    void loadThumbnail(int index, const QString& path, const QImage& alreadyDecoded = QImage());
    // Asks for the next two pages and the one before at their shown sizes.
    void requestPagesAround(int page);
    // The strip's fourteen thumbnails, decoded on the workers; returns when
    // all have arrived, the event loop turning meanwhile.
    void loadThumbnailsInParallel();

    // Positioning (positioning.cpp).
    void setPictureLeft(float left);
    void setPictureTop(float top);
    void setPictureWidth(float width);
    void setPictureHeight(float height);
    void movePictureTo(DiaRecord& dia, float left, float top);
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
    DecodeAhead* m_pictures = nullptr;
    QPointer<QObject> m_stripRun; // the strip's decoding under way
};
