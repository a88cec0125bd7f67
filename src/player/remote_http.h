#pragma once

#include "player/remote_server.h"

// The remote's server and the module's other services, built on Qt HTTP
// Server, Qt WebSockets, Qt Network and libqrencode. Linked by the module
// and by the tests, which hand it over with useBuiltInRemote().
RemoteFactory& remoteHttpFactory();

// The page the server sends, with its texts in the interface's language.
QByteArray remotePage();
