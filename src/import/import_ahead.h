#pragma once

#include <QEventLoop>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QStringList>
#include <QThread>
#include <QThreadPool>

#include <optional>
#include <vector>

class DecodeAhead;
class Platform;
template <class T> class ParallelRun;

// The import's reading ahead: a few workers read the headers of the coming
// entries and decode their pictures at the size the editor's page will show
// them, into the shared cache, while the import adds the slides one by one in
// list order. Only a few entries are worked on ahead of the one being added,
// so the decoded pictures wait in the cache's bound and nothing else.
class ImportAhead : public QObject
{
public:
    ImportAhead(DecodeAhead& pictures, Platform& platform, QStringList entries, QSize screen,
                qreal devicePixelRatio, QObject* parent = nullptr);
    ~ImportAhead() override;

    // The natural size of entry index (std::nullopt when it is no picture):
    // as read ahead when its worker is done, else read here from the header
    // (its picture is then decoded by whoever asks for it first). Starts the
    // work on the entries after it. Lets no events run.
    std::optional<QSize> naturalSize(qsizetype index);
    // Lets events run until the worker of the entry after the last one asked
    // for is done, so the window stays responsive while it waits.
    void letEventsRunUntilNextIsReady();
    // The same for the first entry, before the first slide is added: the
    // first slide appears when its picture is ready.
    void letEventsRunUntilFirstIsReady();

    int workerCount() const { return m_pool.maxThreadCount(); }

private:
    using Run = ParallelRun<std::optional<QSize>>;
    void startUpTo(qsizetype last);
    qsizetype entriesAhead() const;
    // What a picture of this natural size takes in the cache, as the page
    // shows it.
    qint64 shownBytes(const QString& path, QSize natural) const;

    DecodeAhead& m_pictures;
    Platform& m_platform;
    const QStringList m_entries;
    const QSize m_screen;
    const qreal m_ratio;
    std::vector<QPointer<Run>> m_runs;
    qsizetype m_next = 0;
    qint64 m_pictureBytes = 0; // the last picture read ahead
    QPointer<QEventLoop> m_waiting;
    QThreadPool m_pool;
};
