#pragma once
// The error codes of the framework's TCP socket (its LastErrorCode), and how Qt's socket errors
// map onto them. Qt-free, so the game's reactions can be tested without a socket.
#include <cstdint>

namespace platform {

inline constexpr std::int32_t kSocketErrorNone = 0;
inline constexpr std::int32_t kSocketErrorCannotStart = 100;      // networking cannot start
inline constexpr std::int32_t kSocketErrorClosed = 102;           // closed by the peer or lost
inline constexpr std::int32_t kSocketErrorNameNotResolved = 103;  // the host cannot be found
inline constexpr std::int32_t kSocketErrorInvalidState = 106;     // not allowed in this state
inline constexpr std::int32_t kSocketErrorOther = 1;              // anything else

}  // namespace platform
