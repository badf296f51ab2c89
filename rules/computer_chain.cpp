/*
 * Chooses the computer's move for difficulty level df. Each level names a chain of rules tried in
 * order, and the first rule that places a ball ends the turn. The row rules call l190 to find a
 * line holding nm balls of one side with np cells playable now, leaving the candidate cell in w, l
 * and h. PlayCandidate then skips pegs listed as bad and places the ball. The shared fields p, w,
 * l, h, yp and yc carry the state between these steps.
 */
#include "platform/runtime.h"
#include "rules/board_index.h"
#include "rules/game_rules.h"

#include <algorithm>
#include <span>

namespace {

using Rule = bool (GameRules::*)(bool);

// Every chain ends with Line450, so a chain fails only when all of Line450's random draws hit full
// pegs.
constexpr Rule kLevel1[] = {&GameRules::Line450};
constexpr Rule kLevel2[] = {&GameRules::Line410, &GameRules::Line430, &GameRules::Line450};
constexpr Rule kLevel3[] = {&GameRules::Line400, &GameRules::Line450};
constexpr Rule kLevel4[] = {&GameRules::Line400, &GameRules::Line430, &GameRules::Line450};
constexpr Rule kLevel5[] = {&GameRules::Line400, &GameRules::Line410, &GameRules::Line430, &GameRules::Line450};
// Levels 6 and 7 share one chain; level 7 differs only by the look-ahead of the placement.
constexpr Rule kLevel6And7[] = {&GameRules::Line400, &GameRules::Line410, &GameRules::Line430,
                                &GameRules::Line6002, &GameRules::Line6003, &GameRules::Line6004,
                                &GameRules::Line6001, &GameRules::Line450};
constexpr Rule kLevel8[] = {&GameRules::Line400, &GameRules::Line6005, &GameRules::Line6006,
                            &GameRules::Line410, &GameRules::Line430, &GameRules::Line6002,
                            &GameRules::Line6003, &GameRules::Line6004, &GameRules::Line6001,
                            &GameRules::Line450};

// The rule chain of a level 1 to 8; empty for any other level.
std::span<const Rule> ChainOf(std::int32_t level)
{
    switch (level) {
    case 1: return kLevel1;
    case 2: return kLevel2;
    case 3: return kLevel3;
    case 4: return kLevel4;
    case 5: return kLevel5;
    case 6:
    case 7: return kLevel6And7;
    case 8: return kLevel8;
    // Any other level yields no rules, so the turn goes straight to PlayFallbackPeg.
    default: return {};
    }
}

// Line450 gives up after this many draws that hit full pegs.
constexpr std::int32_t kRandomPegDraws = 1500;

// A whole number 0 to 3, equally likely: the integer part of Rnd × 4.
std::int32_t DrawCoordinate() { return std::min<std::int32_t>(3, static_cast<std::int32_t>(platform::Rnd() * 4.0)); }

}  // namespace

void GameRules::Play4Computer(bool lookAhead)
{
    // PL 1 or 2 gives the side index 0 or 1 that l190 reads in LPp.
    p = PL - 1;
    if (!PlayChain(lookAhead))
        PlayFallbackPeg();
}

bool GameRules::PlayChain(bool lookAhead)
{
    for (const Rule rule : ChainOf(df))
        if ((this->*rule)(lookAhead))
            return true;
    return false;
}

// Pegs in the order 0, 4, 8, 12, 1, 5, ...: the first one that is not full, unguarded.
void GameRules::PlayFallbackPeg()
{
    // w runs in the outer loop and the peg is 4·l + w, so w = 0, l = 1 gives peg 4. A peg is free
    // while its top cell, h = 3, is empty. When every peg is full, nothing is placed.
    for (w = 0; w < 4; ++w)
        for (l = 0; l < 4; ++l)
            if (BRD[static_cast<std::size_t>(rules::CellIndex(w, l, 3))] == 0) {
                PlaceComputerPiece(false);
                return;
            }
}

void GameRules::DrawPeg()
{
    w = DrawCoordinate();
    l = DrawCoordinate();
}

// The rule contract's last steps for the candidate in (l, w): skip a listed peg, else place.
bool GameRules::PlayCandidate(bool lookAhead)
{
    if (LookForBadPeg(lookAhead))
        return false;
    PlaceComputerPiece(lookAhead);
    return true;
}

void GameRules::l190()
{
    yp = 0;
    yc = 0;
    for (line = 0; line < rules::kLines; ++line) {
        const auto& lineCells = LM[static_cast<std::size_t>(line)];
        // Only lines holding exactly nm balls of side p are examined.
        if (LPp[static_cast<std::size_t>(line)][static_cast<std::size_t>(p)] != nm) {
            platform::DoEvents();
            continue;
        }
        yp = 0;
        yc = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            wp = lineCells[3 * k];
            lp = lineCells[3 * k + 1];
            hp = lineCells[3 * k + 2];
            // Open[peg] equal to hp marks the cell that can be played now; the last such cell
            // becomes the candidate in w, l and h.
            if (Open[static_cast<std::size_t>(rules::PegOf(wp, lp))] == hp) {
                ++yp;
                w = wp;
                l = lp;
                h = hp;
            } else if (BRD[static_cast<std::size_t>(rules::CellIndex(wp, lp, hp))] == 0) {
                ++yc;
            }
            platform::DoEvents();
        }
        // The rest of the line must be empty but not yet reachable. For Line430, nm = 2 and np = 1
        // need yc = 4 − 2 − 1 = 1. When no line matches, the loop ends with yp and yc at zero.
        if (yp == np && yc == 4 - nm - yp)
            return;
        yp = 0;
        yc = 0;
        platform::DoEvents();
    }
}

bool GameRules::Line400(bool lookAhead)
{
    nm = 3;
    np = 1;
    l190();
    if (yp == 1)
        return PlayCandidate(lookAhead);
    // A miss for the mover is retried for the opponent, so a row of three is completed first and
    // blocked second. p is restored before placing.
    p = (p == 0) ? 1 : 0;
    l190();
    p = PL - 1;
    if (yp == 1)
        return PlayCandidate(lookAhead);
    return false;
}

bool GameRules::Line410(bool lookAhead)
{
    nm = 2;
    np = 2;
    l190();
    return yp == 2 && PlayCandidate(lookAhead);
}

bool GameRules::Line430(bool lookAhead)
{
    nm = 2;
    np = 1;
    l190();
    return yp == 1 && yc == 1 && PlayCandidate(lookAhead);
}

bool GameRules::Line450(bool lookAhead)
{
    // rc counts the draws; the rule returns false after 1500 draws that all hit full pegs.
    for (rc = 0; rc < kRandomPegDraws;) {
        ++rc;
        DrawPeg();
        if (BRD[static_cast<std::size_t>(rules::CellIndex(w, l, 3))] == 0) {
            PlaceComputerPiece(lookAhead);
            return true;
        }
        platform::DoEvents();
    }
    return false;
}
