#pragma once
// What the network side needs of the main window and its game. The main window answers through
// an adapter (net/window1_net_side.cpp); tests put their own side in its place.
#include <cstdint>
#include <string_view>

struct ScreenRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// Top left corner of a window of the given size centred over outer; halves in floating point,
// whole pixels by truncation.
inline ScreenRect CentredOver(const ScreenRect& outer, int width, int height)
{
    return {outer.left + static_cast<int>((outer.width - width) / 2.0),
            outer.top + static_cast<int>((outer.height - height) / 2.0), width, height};
}

class NetGameSide {
public:
    virtual ~NetGameSide() = default;

    // --- Questions about the game ---
    // A network game runs (the game mode is network play).
    virtual bool InNetworkGame() const = 0;
    // The end-of-game display is on.
    virtual bool ShowingGameOver() const = 0;
    // A ball has been dropped in the current game.
    virtual bool BallDroppedThisGame() const = 0;
    // The player to move, 1 or 2.
    virtual std::int32_t PlayerToMove() const = 0;
    // A long operation (a move, the reset between games, a rebuild) is yielding to the event
    // loop: no peer line may act in its middle.
    virtual bool Busy() const = 0;
    // Rows needed to win, 1 to 4.
    virtual std::int32_t RowsToWin() const = 0;

    // --- What the peer's lines and the connection do ---
    // The peer's drop, counted and followed by the row test; false when refused.
    virtual bool PeerDrop(std::int32_t peg) = 0;
    virtual void NextTurn() = 0;
    // Back to the title state (the game reset).
    virtual void GameReset() = 0;
    // Rows to win and the Victory Requirements check marks (one of 1 to 4).
    virtual void SetRowsToWin(std::int32_t rows) = 0;
    // The network game starts on this side: mode network play, then a new game.
    virtual void StartNetworkGame() = 0;
    // Replays the opening fly-in.
    virtual void StartOpening() = 0;
    virtual void ShowMainWindow() = 0;
    // A modal message box; returns when the user has dismissed it.
    virtual void ShowMessage(std::string_view text) = 0;
    // The main window's place on the screen, to centre the network windows over it.
    virtual ScreenRect MainWindowRect() const = 0;
};

// The wait for the peer's click at the end of a game, as the receive side sees it.
class PeerWait {
public:
    virtual ~PeerWait() = default;
    virtual bool WaitingForPeer() const = 0;
    // Closes the wait window if it is open.
    virtual void EndWaitForPeer() = 0;
};

// The game's side that the network windows use: provided by the program (the main window's
// adapter) or by a test, whichever is linked.
NetGameSide& DefaultNetGameSide();
