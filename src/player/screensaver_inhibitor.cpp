/*
 * Asks the desktop's screensaver service over D-Bus to hold off, and withdraws the request on
 * destruction. The service answers with a cookie that is needed for the withdrawal. As the answer
 * arrives asynchronously, the object and the reply handler share a State, and whichever comes
 * second sends UnInhibit.
 */
#include "screensaver_inhibitor.h"

#include "platform/program_title.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include <optional>

namespace {
QDBusMessage screenSaverCall(const QString& method)
{
    return QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.ScreenSaver"),
                                          QStringLiteral("/org/freedesktop/ScreenSaver"),
                                          QStringLiteral("org.freedesktop.ScreenSaver"), method);
}

void uninhibit(uint cookie)
{
    QDBusMessage call = screenSaverCall(QStringLiteral("UnInhibit"));
    call << cookie;
    // NoBlock sends without waiting for an answer, so the destructor returns at once.
    QDBusConnection::sessionBus().call(call, QDBus::NoBlock);
}
} // namespace

struct ScreenSaverInhibitor::State
{
    std::optional<uint> cookie;
    bool released = false;
};

ScreenSaverInhibitor::ScreenSaverInhibitor(const QString& reason)
    : m_state(std::make_shared<State>())
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    QDBusMessage call = screenSaverCall(QStringLiteral("Inhibit"));
    QString application = QCoreApplication::applicationName();
    if (application.isEmpty())
        application = programTitle();
    call << application << reason;
    // The watcher has no parent and deletes itself when finished; the handler captures the shared
    // state, not this, which may be gone by then.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [state = m_state](QDBusPendingCallWatcher* finished) {
                         const QDBusPendingReply<uint> reply = *finished;
                         finished->deleteLater();
                         // The cookie stays unset, so the destructor has nothing to withdraw.
                         if (reply.isError())
                             return;
                         if (state->released)
                             uninhibit(reply.value()); // closed before the answer came
                         else
                             state->cookie = reply.value();
                     });
}

ScreenSaverInhibitor::~ScreenSaverInhibitor()
{
    // Tells a reply still on its way to give its cookie straight back.
    m_state->released = true;
    if (m_state->cookie)
        uninhibit(*m_state->cookie);
}
