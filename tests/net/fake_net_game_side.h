#pragma once
// A game side for the network tests: answers from plain fields and records what it is asked to do.
#include "net/net_game_side.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct FakeNetGameSide : NetGameSide {
    bool inNetworkGame = true;
    bool showingGameOver = false;
    bool ballDropped = false;
    std::int32_t playerToMove = 1;
    bool busy = false;
    std::int32_t rowsToWin = 3;

    std::vector<std::int32_t> drops;  // pegs of accepted peer drops
    int turnsPassed = 0;
    int resets = 0;
    int networkGamesStarted = 0;
    int openings = 0;
    int mainWindowShown = 0;
    std::vector<std::string> messages;
    // Runs inside ShowMessage, as the event loop would while a modal box is up.
    std::function<void()> duringMessage;
    // Runs inside GameReset, as the game's reset runs the end-of-game handshake.
    std::function<void()> onReset;

    bool InNetworkGame() const override { return inNetworkGame; }
    bool ShowingGameOver() const override { return showingGameOver; }
    bool BallDroppedThisGame() const override { return ballDropped; }
    std::int32_t PlayerToMove() const override { return playerToMove; }
    bool Busy() const override { return busy; }
    std::int32_t RowsToWin() const override { return rowsToWin; }

    bool PeerDrop(std::int32_t peg) override
    {
        if (peg < 0 || peg > 15)
            return false;
        drops.push_back(peg);
        ballDropped = true;
        playerToMove = 3 - playerToMove;
        return true;
    }
    void NextTurn() override
    {
        ++turnsPassed;
        playerToMove = 3 - playerToMove;
    }
    void GameReset() override
    {
        ++resets;
        if (onReset)
            onReset();
        inNetworkGame = false;
    }
    void SetRowsToWin(std::int32_t rows) override { rowsToWin = rows; }
    void StartNetworkGame() override
    {
        ++networkGamesStarted;
        inNetworkGame = true;
        playerToMove = 1;
    }
    void StartOpening() override { ++openings; }
    void ShowMainWindow() override { ++mainWindowShown; }
    void ShowMessage(std::string_view text) override
    {
        messages.emplace_back(text);
        if (duringMessage)
            duringMessage();
    }
    ScreenRect MainWindowRect() const override { return {100, 50, 640, 480}; }
};

struct FakePeerWait : PeerWait {
    bool waiting = false;
    int waitsEnded = 0;

    bool WaitingForPeer() const override { return waiting; }
    void EndWaitForPeer() override
    {
        ++waitsEnded;
        waiting = false;
    }
};
