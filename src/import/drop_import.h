#pragma once

#include <QCoreApplication>
#include <QStringList>

#include <functional>

class DecodeAhead;
class Platform;
class ShowSession;

// Pictures dropped onto the editor: they become new slides after the last
// one as the bulk import makes them, with its window's starting values, and
// the whole drop is one undo step. What did not become a slide is listed as
// the import lists it.
class DropImport
{
public:
    // What the import asks of the editor it imports into.
    struct Editor
    {
        // The program is ending, or the editor has closed: either stops the
        // import; only the end of the program keeps its message back.
        std::function<bool()> isQuitting;
        std::function<bool()> isVisible;
        // Device pixels per page pixel of the editor's page, at which the
        // pictures read ahead are decoded.
        std::function<qreal()> pixelRatio;
        // Each imported slide is on the page: centred there.
        std::function<void()> centrePicture;
    };

    // pictures may be nullptr: each picture is then read as its slide is
    // added.
    DropImport(ShowSession& session, Platform& platform, DecodeAhead* pictures, Editor editor);

    // Imports `pictures` (`notPictures`: the dropped files that are no
    // pictures, listed with the unreadable ones). `progress` hears the
    // percentage done. Events run between pictures; a show replaced
    // meanwhile ends the import. Returns when the import has ended.
    void run(const QStringList& pictures, const QStringList& notPictures,
             const std::function<void(double percent)>& progress);

private:
    ShowSession& m_session;
    Platform& m_platform;
    DecodeAhead* m_pictures;
    Editor m_editor;
};
