#pragma once

#include "document/slide_motion.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class Platform;
class ShowSession;
struct DiaRecord;
struct DiaTextRecord;

// What the import window gives every new slide, as the user typed it.
struct ImportSettings
{
    QString backColor; // colour number; its leading number counts
    QString duration;  // display time in ms; its leading number counts
    QString effect;    // the transition word; empty keeps the slot's own
    QString caption;   // the caption text ("{Datum}"); empty keeps the slot's own
    // How every new slide's picture moves; "Automatisch" is framed by the
    // program once the slides are there.
    SlideMotion::Mode motion = SlideMotion::Mode::None;

    // What the import window starts with; pictures dropped onto the editor
    // are imported with it too.
    static ImportSettings windowDefaults()
    {
        return {QStringLiteral("0"), QString(), QStringLiteral("Kein"), QString()};
    }
};

// Fills one slide from a picture file of the given natural size, fitted to
// the screen with room for its caption on the side its placement word
// names. The caption record keeps what the empty slot had but its colour,
// which is made readable on the page; the place (Left, Top) is left to the
// editor's centring.
void fillImportedSlide(DiaRecord& slide, DiaTextRecord& caption, const QString& path,
                       QSize naturalSize, QSize screen, const ImportSettings& settings);

// The page turns to the slot just filled, which draws it at its fitted size
// for the centring that follows.
void showImportedPage(ShowSession& session, int slot);

// One message for everything that did not become a slide: the files that are
// no picture and those left over because the show is full. Empty when every
// file became a slide.
QString importProblemMessage(const QStringList& unreadable, const QStringList& leftOver);

// The bulk import: every readable picture becomes a new slide after the last
// one, added to the session's show as a value, one picture at a time, as
// one undo step named `stepName`. It knows nothing of windows; the window
// connects the hooks. Between pictures it lets events run, so the show is
// looked up again for each picture.
class PictureImport
{
public:
    PictureImport(ShowSession& session, Platform& platform, ImportSettings settings,
                  QString stepName);

    // The progress in percent, after the step of the next picture is added.
    std::function<void(double percent)> progressChanged;
    // A slide has been added on `page`; the editor shows and centres it.
    std::function<void(int page)> slideFilled;
    // Lets pending events run after each picture; false ends the import
    // (its window closed, the program ending).
    std::function<bool()> letEventsRun;
    // The natural size of entry index, when something reads the headers
    // ahead (std::nullopt: no picture); unset, the platform reads it here.
    // It lets no events run.
    std::function<std::optional<QSize>(qsizetype index)> naturalSizeOf;

    void run(const QStringList& entries);
    // Ends the import after the current picture.
    void stop() { m_stopRequested = true; }

    // Entries that could not be read as a picture: they made no slide.
    const QStringList& unreadable() const { return m_unreadable; }
    // Entries left over because the show was full.
    const QStringList& leftOver() const { return m_leftOver; }

private:
    ShowSession& m_session;
    Platform& m_platform;
    ImportSettings m_settings;
    QString m_stepName;
    bool m_stopRequested = false;
    QStringList m_imported;
    QStringList m_unreadable;
    QStringList m_leftOver;
};
