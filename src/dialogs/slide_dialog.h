#pragma once

#include "document/show_edits.h"
#include "document/slide_motion.h"
#include "framing/framing_cache.h"
#include "platform/platform.h"

#include <QDialog>
#include <QSize>

#include <array>
#include <functional>
#include <optional>

class ArrangementTab;
class AutoFramer;
class MotionFrameEditor;
class MotionPreview;
class ShowSession;
struct DiaRecord;
struct DiaTextRecord;
class PictureView;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSlider;
class QTabWidget;
class UpDown;

// The slide dialog: adds a slide (EditMode empty) or edits the current one
// (EditMode "BA"). Modeless; the editor stays usable while it is open.
class SlideDialog : public QDialog
{
    Q_OBJECT

public:
    // openFontDialog opens the caption font dialog. The parent is the
    // editor's window, so the dialog stays in front of it without blocking
    // it.
    SlideDialog(ShowSession& session, Platform& platform, std::function<void()> openFontDialog,
                QWidget* parent);

    static constexpr int clientWidth = 416;
    static constexpr int clientHeight = 382;
    // The measuring area's size while it holds no picture.
    static constexpr QSize emptyMeasuringArea{57, 25};

    // The choosers CMD (picture file and background colour) and cmd2
    // (caption colour): what they hold between uses while the window is open.
    QString cmdFileName() const { return m_cmdFileName; }
    QString cmdFileTitle() const { return m_cmdFileTitle; }
    qint64 backgroundColorValue() const { return m_backgroundColor; }
    qint64 captionColorValue() const { return m_captionColor; }
    // The measuring area's size: the natural size of the picture loaded last.
    QSize measuringArea() const { return Image2; }

    // Opening; false (edit mode on a page without a slide) closes it again.
    bool load() { return Form_Load(); }

    // Add mode whose commit puts the new slide right after slot `after`
    // (0: first) instead of at the end; the slides behind it move up.
    void setInsertAfter(int after);

    // The font dialog's choice, previewed in the caption box.
    void previewCaptionFont(const QString& family, bool bold, bool italic, bool underline);

signals:
    // A commit shows the committed slide's look on the editor's page before
    // the page is drawn again.
    void slideLookPreviewed(const DiaRecord& dia, const DiaTextRecord& caption);
    // A commit with automatic centring centres the page's picture.
    void centringRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    bool Form_Load();
    void Command1_Click();     // picture choice
    void Slider1_Change();     // scaling
    void Command4_Click();     // background colour
    void Command6_Click();     // caption colour
    void Command12233_Click(); // caption font dialog
    void Command2_Click();     // commit
    void Command3_Click();     // cancel

    QTabWidget* SSTab1 = nullptr;
    QPushButton* Command2 = nullptr; // commit
    QPushButton* Command3 = nullptr; // cancel

    // Tab "Allgemeine Einstellungen"
    QLineEdit* Text1 = nullptr; // the picture's full path
    QPushButton* Command1 = nullptr;
    std::array<QGroupBox*, 2> Frame1{}; // (0) "Vorschau", (1) on the second tab
    PictureView* Image1 = nullptr;      // preview
    QGroupBox* Frame2 = nullptr;
    QPlainTextEdit* Text3 = nullptr; // caption
    QPushButton* Command12233 = nullptr;
    QPushButton* Command6 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* höhe = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* breite = nullptr;
    QLabel* Label2 = nullptr;
    QSlider* Slider1 = nullptr;
    QLineEdit* Text2 = nullptr; // background colour as text
    QPushButton* Command4 = nullptr;
    QComboBox* Combo1 = nullptr;     // placement word
    std::array<QFrame*, 5> Frame3{}; // separators (1), (3), (4)

    // Tab "Erweiterte Einstellungen"
    QCheckBox* Check3 = nullptr;
    QCheckBox* Check2 = nullptr;
    QCheckBox* Check1 = nullptr;
    QGroupBox* Frame4 = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* Text4 = nullptr; // display time
    UpDown* UpDown1 = nullptr;
    QLabel* Label5 = nullptr;
    QGroupBox* Frame5 = nullptr; // "Übergang"
    QComboBox* Combo2 = nullptr; // the transition into the slide
    QCheckBox* Check4 = nullptr; // "für alle Dias"

    // The measuring area Image2: the natural size of the picture loaded last.
    // It holds no pixels; the preview decodes at its own size.
    QSize Image2 = emptyMeasuringArea;

    // Tab "Notizen": what the speaker wants to say about the slide.
    QPlainTextEdit* m_notes = nullptr;

    void buildControls();
    QWidget* buildGeneralTab();
    QWidget* buildAdvancedTab();
    QWidget* buildNotesTab();
    void setMode(bool editing);
    // The word in Combo2; a word that is none of the five stands as it is.
    void showTransitionWord(const QString& word);
    // Loads a picture into the preview and the measuring area; false when it
    // cannot be read as a picture (both keep what they held).
    bool loadPicture(const QString& path);
    // A commit refused: the message, and the dialog stays as it is. False.
    bool refuse(const QString& message, MessageIcon icon);
    bool inputPasses();
    std::optional<ShowEdits::Edited> committedShow(const Show& show);
    Slide slideFromFields(Slide base) const;
    int proposedScale() const;

    // The tab "Bewegung" (slide_dialog_motion.cpp).
    QWidget* buildMotionTab();
    static QString forAllSlidesText();
    SlideMotion::Mode chosenMotionMode() const;
    double motionPlaceAspect() const;
    SlideMotion automaticFrames() const;
    SlideMotion chosenMotion() const;
    void showMotionChoice();
    void motionPictureChosen(const QString& path);
    void showSlideMotion(const Slide& slide, int page);
    Show withChosenMotion(const Show& show, int page) const;

    ShowSession& m_session;
    Platform& m_platform;
    std::function<void()> m_openFontDialog;
    QString m_cmdFileName;
    QString m_cmdFileTitle;
    qint64 m_backgroundColor = 0;
    qint64 m_captionColor = 0;
    // The caption colour was chosen here: a background chosen later no
    // longer changes it.
    bool m_captionColorChosen = false;
    bool m_committed = false;
    std::optional<int> m_insertAfter;
    ArrangementTab* m_arrangement = nullptr;

    QComboBox* m_motionMode = nullptr;
    QCheckBox* m_motionForAll = nullptr;
    MotionFrameEditor* m_motionFrames = nullptr;
    MotionPreview* m_motionPreview = nullptr;
    QLabel* m_motionHint = nullptr;
    AutoFramer* m_framer = nullptr;
    // The picture the tab shows, as framed on a worker.
    QString m_motionPicture;
    std::optional<Framing::PictureStamp> m_motionStamp;
    std::optional<Framing::ImportantRegion> m_motionRegion;
    SlideMotion::Easing m_motionEasing = SlideMotion::Easing::InOut;
    // The user's own frames, kept while another choice is shown.
    std::optional<std::pair<QRectF, QRectF>> m_customFrames;
    int m_motionPage = 1; // the slide's page: automatic motions alternate with it
};
