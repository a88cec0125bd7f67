#pragma once

#include "recovery_store.h"

#include <QObject>
#include <QSize>
#include <QTimer>

#include <functional>

class ShowSession;

// The recovery copy of a changed show: while the session's show is
// modified, a copy of it is written to the store every interval; the copy
// goes when the show equals its file again. A copy the store holds from a
// program that did not end cleanly stays until the modified state changes.
class RecoveryCopies : public QObject
{
    Q_OBJECT

public:
    // screen gives the screen size the show file records.
    RecoveryCopies(ShowSession& session, const QString& folder, std::function<QSize()> screen,
                   int intervalMs, QObject* parent = nullptr);

    // Writes the copy now, when the show is modified.
    void write();
    RecoveryStore& store() { return m_store; }

    // Whether a copy holds every item of each of its slides: one cut short
    // (by an older program, or a disk that lost its end) would give a show
    // without its last slides.
    static bool isWhole(const QByteArray& showBytes);

private:
    void followModified(bool modified);

    ShowSession& m_session;
    RecoveryStore m_store;
    std::function<QSize()> m_screen;
    QTimer m_timer;
};
