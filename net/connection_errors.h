#pragma once
// What each error code of the game's socket does to the network game.
#include <cstdint>
#include <string_view>

struct ConnectionErrorReaction {
    // Shown in a modal message box; empty for none.
    std::string_view message;
    // The new text of the status line; empty to leave it.
    std::string_view status;
    // The network game ends: back to the title, the opening replayed, the window closed.
    bool endsGame = false;
};

ConnectionErrorReaction ReactionToSocketError(std::int32_t code);
