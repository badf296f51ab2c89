#pragma once
// Drives whole games through the rules alone and checks the board's bookkeeping after each move.
#include "recording_rules.h"

#include <cstdint>
#include <random>

// Everything that must hold between moves: the per-line counts and peg counts agree with the
// cells, the balls placed agree with ballcount, each player's rows are their complete lines (up
// to the rows needed), and the game is over exactly when a player has enough rows or the board
// is full. Reports through gtest and returns whether all held.
bool BoardIsConsistent(const RecordingRules& g);

// Plays the computer for both sides: player 2 as the rules do, player 1 through a mirrored board
// (colours swapped), so the same rule chain chooses either side's move.
class SelfPlay {
public:
    explicit SelfPlay(RecordingRules& g) : g_(g) {}
    // One move of the player to move. False once the game is over.
    bool Move();

private:
    void Mirror();
    RecordingRules& g_;
};

// A human's move: a random peg that is not full, through PlayerDrop.
bool HumanMove(RecordingRules& g, std::mt19937& rng);
