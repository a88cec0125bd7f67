#pragma once

#include "loaded_picture.h"

#include <QObject>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

class DecodeAhead;

// The picture a view that steps through a show waits for. Only the newest
// wish counts: a step onto a picture that is not decoded yet has it decoded
// at once on a worker, while the decodes of pictures stepped past that are
// under way finish into the cache unwatched; a wish replaced before its
// decode started is never decoded. So a burst of steps costs about one
// decode of the picture it ends on, not one per picture it passes.
class LatestPicture : public QObject
{
    Q_OBJECT

public:
    using Delivery = std::function<void(const std::optional<LoadedPicture>& picture)>;

    explicit LatestPicture(DecodeAhead& pictures, QObject* parent = nullptr);

    // Wants the picture at a size in device pixels. onReady gets it (or
    // std::nullopt when it cannot be decoded) on the GUI thread: within this
    // call when the cache has it, else once decoded, unless another want()
    // or forget() comes first.
    void want(const QString& path, QSize size, Delivery onReady);
    // Nothing is wanted any more.
    void forget();
    // A wish is waiting for its decode.
    bool isWaiting() const { return bool(m_onReady); }

private:
    // Decodes under way at most: the newest wish starts at once unless this
    // many decodes of pictures stepped past still run.
    static constexpr int maxDecodes = 2;

    void startWanted();
    void finished(quint64 wish, const std::optional<LoadedPicture>& picture);

    DecodeAhead& m_pictures;
    QString m_path;
    QSize m_size;
    Delivery m_onReady;
    quint64 m_wish = 0;
    bool m_started = false;
    int m_running = 0;
    quint64 m_generation = 0;
};
