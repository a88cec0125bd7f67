#include "auto_framer.h"

#include <QFileInfo>

#include <algorithm>

AutoFramer::AutoFramer(QObject* parent) : QObject(parent)
{
    // Framing is a background task beside the decoding the windows wait for.
    m_pool.setMaxThreadCount(std::max(1, QThread::idealThreadCount() / 2));
}

AutoFramer::~AutoFramer()
{
    m_pool.clear();
    m_pool.waitForDone();
}

std::optional<Framing::ImportantRegion> AutoFramer::known(const QString& path,
                                                          const Framing::PictureStamp& stamp) const
{
    const auto found = m_found.constFind(QFileInfo(path).absoluteFilePath());
    if (found == m_found.cend() || found->stamp != stamp)
        return std::nullopt;
    return found->region;
}

void AutoFramer::request(const QString& path)
{
    const QString file = QFileInfo(path).absoluteFilePath();
    if (m_underWay.contains(file))
        return;
    m_underWay.insert(file, true);
    // The pool is waited for before this object goes, so the queued call
    // finds it; a call still queued then is dropped with it.
    m_pool.start([this, file] {
        const auto result = Framing::frame(file);
        QMetaObject::invokeMethod(
            this,
            [this, file, result] {
                m_underWay.remove(file);
                if (!result) {
                    emit failed(file);
                    return;
                }
                m_found.insert(file, Found{result->stamp, result->region});
                emit framed(file, *result);
            },
            Qt::QueuedConnection);
    });
}

void AutoFramer::waitForIdle()
{
    m_pool.waitForDone();
}
