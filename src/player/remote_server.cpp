/*
 * Chooses the remote's factory: one set by useBuiltInRemote() wins, otherwise each call asks
 * ProgramModules for the module.
 */
#include "remote_server.h"

#include "platform/program_modules.h"

namespace {
RemoteFactory* builtIn = nullptr;
}

RemoteFactory* remoteFactory(QString* problem)
{
    if (builtIn)
        return builtIn;
    const ProgramModules::Loaded loaded = ProgramModules::load(QStringLiteral("kormel_remote"));
    auto* found = qobject_cast<RemoteFactory*>(loaded.instance);
    // A null result is the sign of failure; problem may be null and stays untouched on success.
    if (!found && problem)
        *problem = loaded.problem;
    return found;
}

void useBuiltInRemote(RemoteFactory* factory)
{
    builtIn = factory;
}
