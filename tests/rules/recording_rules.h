#pragma once
// A GameRules with a small scene of plain objects whose presentation steps record what the rules
// asked for, and helpers that lay out boards.
#include "rules/game_rules.h"

#include <array>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

class RecordingRules : public GameRules {
public:
    RecordingRules();

    // Presentation steps, recorded.
    void DisplayTurnIndicator() override { ++turnIndicatorRuns; }
    void TurnBallsGold() override;
    void KeepGameOverAtFront() override { ++gameOverPlacements; }
    void RedrawView() override;
    void StartWinnerBlink() override { ++blinkStarts; }
    void PlaySound(GameSound sound) override { sounds.push_back(sound); }
    void AnnounceDrop(std::int32_t peg) override { announced.push_back(peg); }
    bool IsHost() const override { return host; }
    bool ShowHandChecked() const override { return showHand; }

    // Puts a ball of `player` on each peg in turn, counted but with no row test and no turn.
    void Put(int player, std::initializer_list<int> pegs);
    // Fills the board from 64 digits (the owner of cell (w, l, h) at 16·h + 4·w + l), level by
    // level, leaving the top of `lastPeg` empty for the move under test.
    void FillAllBut(const std::string& digits, int lastPeg);
    // Lays out a board from 64 digits as FillAllBut reads them, 0 leaving a cell empty; balls are
    // counted but make no row and pass no turn.
    void Lay(const std::string& digits);
    // The peg that gained a ball since `before` (the currenth snapshot), or -1.
    int NewBallPeg(const std::array<std::int32_t, 16>& before) const;

    bool host = true;
    bool showHand = true;
    int turnIndicatorRuns = 0;
    int gameOverPlacements = 0;
    int blinkStarts = 0;
    std::vector<GameSound> sounds;
    std::vector<std::int32_t> announced;
    std::vector<double> redrawBallHeights;           // height of the ball in play at each redraw
    std::vector<std::array<bool, 76>> gildedFlags;   // myWins at each TurnBallsGold
};

// The owner (0 none, 1 or 2) of cell k, 0 to 3, of line L, read from the board.
int LineCellOwner(const GameRules& g, int L, int k);
// Every line the given player has complete.
std::vector<int> CompleteLines(const GameRules& g, int player);
