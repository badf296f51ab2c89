#pragma once
// How Qt's socket errors map onto the socket's error codes.
#include <QAbstractSocket>

#include <cstdint>

namespace platform {

// wasConnected: the connection had been made before the error. Failures of an attempt to connect
// (refused, host not found, unreachable, timed out) all read as "name cannot be resolved", so that
// a joining side keeps retrying until the host is up.
std::int32_t SocketErrorCode(QAbstractSocket::SocketError error, bool wasConnected);

}  // namespace platform
