/*
 * Turns a Qt socket error into one of the codes in socket_errors.h, using whether a connection had
 * been made to tell a lost link from a failed attempt.
 */
#include "platform/network/qt_socket_errors.h"

#include "platform/network/socket_errors.h"

namespace platform {

std::int32_t SocketErrorCode(QAbstractSocket::SocketError error, bool wasConnected)
{
    using E = QAbstractSocket::SocketError;
    switch (error) {
    case E::RemoteHostClosedError:
        return kSocketErrorClosed;
    case E::NetworkError:
    case E::SocketTimeoutError:
    case E::ConnectionRefusedError:
    case E::HostNotFoundError:
        // Example: ConnectionRefusedError gives 103 before any connection and 102 once one had
        // been made.
        return wasConnected ? kSocketErrorClosed : kSocketErrorNameNotResolved;
    case E::SocketAccessError:
    case E::SocketResourceError:
    case E::AddressInUseError:
    case E::SocketAddressNotAvailableError:
    case E::UnsupportedSocketOperationError:
        return kSocketErrorCannotStart;
    case E::OperationError:
        return kSocketErrorInvalidState;
    // Every Qt error not listed here, UnknownSocketError included, becomes kSocketErrorOther.
    default:
        return kSocketErrorOther;
    }
}

}  // namespace platform
