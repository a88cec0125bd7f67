#pragma once

#include "framing_cache.h"

#include <QHash>
#include <QObject>
#include <QThreadPool>

// Frames pictures on worker threads, each file once while it is unchanged:
// framed() comes on the GUI thread, once per request of a picture not yet
// known (a picture asked for again while it is being framed is not framed
// twice). Lives on the GUI thread.
class AutoFramer : public QObject
{
    Q_OBJECT

public:
    explicit AutoFramer(QObject* parent = nullptr);
    // Framing under way is finished first; results not yet delivered are dropped.
    ~AutoFramer() override;

    // The region found in the picture as it is now, if it is known already.
    std::optional<Framing::ImportantRegion> known(const QString& path,
                                                  const Framing::PictureStamp& stamp) const;
    // Frames the picture at `path` unless that is under way.
    void request(const QString& path);
    // Waits until nothing is being framed (for tests and the command line).
    void waitForIdle();

signals:
    void framed(const QString& path, const Framing::FramedPicture& framed);
    // The file is no picture that can be read.
    void failed(const QString& path);

private:
    struct Found
    {
        Framing::PictureStamp stamp;
        Framing::ImportantRegion region;
    };
    QHash<QString, Found> m_found;
    QHash<QString, bool> m_underWay;
    QThreadPool m_pool;
};
