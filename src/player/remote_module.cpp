/*
 * Makes the remote loadable as a Qt plugin: every call passes straight on to remoteHttpFactory(),
 * so the plugin keeps no state of its own and behaves as the directly linked factory does.
 */
#include "player/remote_http.h"

#include <QObject>

namespace {
// The module's root object, which QPluginLoader hands to the program.
class RemoteModule : public QObject, public RemoteFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID KORMEL_REMOTE_FACTORY_IID)
    Q_INTERFACES(RemoteFactory)

public:
    std::unique_ptr<RemoteServer> createServer() override
    {
        return remoteHttpFactory().createServer();
    }
    QList<RemoteAddress> addresses() override { return remoteHttpFactory().addresses(); }
    QImage qrCode(const QString& text, int module) override
    {
        return remoteHttpFactory().qrCode(text, module);
    }
};
} // namespace

#include "remote_module.moc"
