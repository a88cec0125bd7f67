#pragma once

#include "auto_framer.h"

#include <QHash>
#include <QObject>

class ShowSession;

// Keeps the frames of every slide whose motion is "Automatisch" true to its
// picture, place and position: the picture is framed on a worker the first
// time (and again after the file changed), what was found is kept in the
// slide's companion data, and the frames follow when the slide is moved or
// resized. Filling in what was found is no step of its own in the undo
// history and leaves the show's modified mark as it was.
class FramingKeeper : public QObject
{
    Q_OBJECT

public:
    explicit FramingKeeper(ShowSession& session, QObject* parent = nullptr);

    AutoFramer& framer() { return m_framer; }

private:
    void schedule(int first, int last);
    void review();
    std::optional<Framing::PictureStamp> stampOf(const QString& path, const Slide& slide);

    ShowSession& m_session;
    AutoFramer m_framer;
    int m_first = 0; // the slides to look at next; 0: none
    int m_last = 0;
    // The pages waiting for each picture being framed: only they are looked
    // at again when it is done, not the whole show.
    QHash<QString, QList<int>> m_waiting;
    // A picture's stamp needs its header read; kept while the file's size
    // and time stay the same.
    struct KnownFile
    {
        qint64 bytes = 0;
        qint64 modified = 0;
        std::optional<Framing::PictureStamp> stamp;
    };
    QHash<QString, KnownFile> m_files;
};
