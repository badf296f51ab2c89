#pragma once
// The last step of the reset between games in a network game.

// Tells the peer this side has clicked past the end of the game and, unless the peer's click has
// already come, waits for it in the wait window (Cancel there leaves the network game). Does
// nothing outside a connected network game. The network window may be gone when it returns.
void GameOverHandshake();
