#pragma once

#include "document.h"
#include "file_choice.h"

#include <QObject>
#include <QString>

#include <optional>

// The show being edited: the document, the page on view, the show file and
// the file dialog's last choice. Windows are views of it; every change that
// another window must know of goes through it and is signalled.
class ShowSession : public QObject
{
    Q_OBJECT

public:
    explicit ShowSession(QObject* parent = nullptr);

    Document& document() { return m_document; }
    const Document& document() const { return m_document; }

    // The page text, as the editor's page box shows it. Writing the text it
    // already holds is no change and signals nothing.
    QString pageText() const { return m_pageText; }
    void setPageText(const QString& text);
    // Asks every view to draw the page again although its text is the same.
    void refreshPage();
    // The leading-number value of the page text, and that value rounded to a
    // slot number (nullopt when it fits no int).
    double pageValue() const;
    std::optional<int> page() const;

    // The show file the show was last opened from or saved to.
    QString fileName() const { return m_document.CurrentFileName; }
    void setFileName(const QString& path);
    // The folder of that file, where pictures are sought by their bare name
    // (empty while the show has no file). A cancelled dialog does not touch
    // it: pictures found beside the show stay found.
    QString showFolder() const;

    // The file dialog's last choice: empty after a cancel and after a reload.
    const FileChoice& dialogChoice() const { return m_dialogChoice; }
    void setDialogChoice(const FileChoice& choice) { m_dialogChoice = choice; }

    // The open file holds more slides than the show could take in. Writing
    // the show over it would lose the rest, so the next save asks for a name.
    bool fileHoldsMoreSlides() const { return m_fileHoldsMoreSlides; }
    void setFileHoldsMoreSlides(bool more) { m_fileHoldsMoreSlides = more; }

    bool isModified() const { return m_modified; }
    void setModified(bool modified);

    // The show's music file, kept in slot 1 (header item 3 of the show
    // file). Setting another one marks the show as modified.
    QString musicPath() const;
    void setMusicPath(const QString& path);

    // Tell the views what changed in the document; both mark the show as
    // modified.
    void notifySlidesChanged(int first, int last);
    void notifyShowReplaced();

signals:
    void pageChanged();
    void slidesChanged(int first, int last);
    void showReplaced();
    void fileChanged();
    void modifiedChanged(bool modified);
    void musicChanged();

private:
    Document m_document;
    QString m_pageText = QStringLiteral("1");
    FileChoice m_dialogChoice;
    bool m_modified = false;
    bool m_fileHoldsMoreSlides = false;
};
