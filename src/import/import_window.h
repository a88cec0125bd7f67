#pragma once

#include <QStringList>
#include <QWidget>

#include <functional>

class DecodeAhead;
class Platform;
class ShowSession;
class PictureImport;
class PictureView;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QToolButton;

// The bulk picture import: a list of picture files becomes new slides after
// the last one, fitted to the screen and centred by the editor.
class ImportWindow : public QWidget
{
    Q_OBJECT

public:
    // What the import asks of the program: the picture browser it opens,
    // and whether the program is ending (the import lets events run).
    struct Opener
    {
        std::function<void()> pictureBrowser;
        std::function<bool()> isQuitting;
        // Device pixels per page pixel at which the editor shows its page:
        // the pictures read ahead are decoded at that size.
        std::function<qreal()> pagePixelRatio = [] { return qreal(1); };
    };

    ImportWindow(ShowSession& session, Platform& platform, Opener opener,
                 QWidget* parent = nullptr);
    ~ImportWindow() override;

    // Runs when the window is opened while not open; false closes it again.
    bool load() { return Form_Load(); }

    // The pictures shared with the editor: the new slides' headers are read
    // and their pictures decoded ahead on a few workers. Without it each is
    // read as its slide is added.
    void setPictures(DecodeAhead* pictures) { m_pictures = pictures; }

    // Appends pictures chosen in the browser to the list, in their order.
    void addPictures(const QStringList& paths);

signals:
    // A slide was imported and is on the page: the editor centres it.
    void centringRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool Form_Load();
    QTabWidget* SSTab1 = nullptr;
    QListWidget* List1 = nullptr;     // the pictures to import, full paths in order
    QPushButton* Command2 = nullptr;  // "Bild entfernen"
    QPushButton* Command1 = nullptr;  // "Bild(er) hinzufügen"
    QLineEdit* Text1 = nullptr;       // background colour number
    QPushButton* Command3 = nullptr;  // "[...]"
    QLineEdit* Text4 = nullptr;       // display time in ms
    QToolButton* UpDown1Up = nullptr; // up-down control bound to Text4
    QToolButton* UpDown1Down = nullptr;
    QComboBox* Combo1 = nullptr;   // "Übergang" of every imported picture
    PictureView* Image1 = nullptr; // preview
    QProgressBar* pb = nullptr;
    QPushButton* Command5 = nullptr; // "Abbrechen"
    QPushButton* Command4 = nullptr; // "Bilder einfügen"
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void List1_Click();

    void buildControls();
    void setImporting(bool importing);

    ShowSession& m_session;
    Platform& m_platform;
    Opener m_open;
    DecodeAhead* m_pictures = nullptr;
    PictureImport* m_import = nullptr; // the import running now
    QComboBox* m_motionMode = nullptr; // "Bewegung" of every imported picture
    bool m_deleteAfterImport = false;
    QCheckBox* m_captionFromDate = nullptr; // "Bildunterschrift aus Aufnahmedatum"
};
