/*
 * Maps each socket error code to what the network game does about it: text for a message box, text
 * for the status line, and whether the game ends. Any code not listed shows a generic message and
 * ends the game.
 */
#include "net/connection_errors.h"

#include "platform/network/socket_errors.h"

ConnectionErrorReaction ReactionToSocketError(std::int32_t code)
{
    switch (code) {
    case platform::kSocketErrorCannotStart:
        return {"There was an error initializing the network drivers.", {}, false};
    case platform::kSocketErrorClosed:
        return {"Network Connection Closed", {}, true};
    case platform::kSocketErrorNameNotResolved:
        // The join retry keeps trying; the user sees that it does.
        return {{}, "Unable to find host. Connecting...", false};
    case platform::kSocketErrorInvalidState:
        return {"Invalid use of socket. Connection will be closed.", {}, true};
    default:
        return {"An unknown network error has occured.", {}, true};
    }
}
