#include "platform/runtime.h"
#include "rules/board_index.h"
#include "rules/game_rules.h"

#include <array>

namespace {

std::int32_t Cell(const GameRules& g, std::int32_t w, std::int32_t l, std::int32_t h)
{
    return g.BRD[static_cast<std::size_t>(rules::CellIndex(w, l, h))];
}

bool IsCentre(std::int32_t w, std::int32_t l) { return l >= 1 && l <= 2 && w >= 1 && w <= 2; }
bool IsOuter(std::int32_t w, std::int32_t l) { return !IsCentre(w, l); }
bool IsCorner(std::int32_t w, std::int32_t l) { return (l == 0 || l == 3) && (w == 0 || w == 3); }
bool IsNonCorner(std::int32_t w, std::int32_t l) { return !IsCorner(w, l); }

bool BottomEmpty(const GameRules& g, std::int32_t w, std::int32_t l) { return Cell(g, w, l, 0) == 0; }
bool SecondOnAnyBall(const GameRules& g, std::int32_t w, std::int32_t l)
{
    return Cell(g, w, l, 0) != 0 && Cell(g, w, l, 1) == 0;
}
bool BottomIsPlayerOne(const GameRules& g, std::int32_t w, std::int32_t l) { return Cell(g, w, l, 0) == 1; }
bool SecondOnPlayerOne(const GameRules& g, std::int32_t w, std::int32_t l)
{
    return Cell(g, w, l, 0) == 1 && Cell(g, w, l, 1) == 0;
}

struct RowCell {
    std::int32_t w, l;
};
using LayerRow = std::array<RowCell, 4>;

// The ten rows of one layer in the order they are looked at, each with the peg of cell k as
// (w, l): rows along w, rows along l, the diagonal, the other diagonal.
std::array<LayerRow, 10> LayerRows()
{
    std::array<LayerRow, 10> rows{};
    for (std::int32_t i = 0; i < 4; ++i)
        for (std::int32_t k = 0; k < 4; ++k) {
            rows[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)] = {k, i};
            rows[static_cast<std::size_t>(4 + i)][static_cast<std::size_t>(k)] = {i, k};
        }
    for (std::int32_t k = 0; k < 4; ++k) {
        rows[8][static_cast<std::size_t>(k)] = {k, k};
        rows[9][static_cast<std::size_t>(k)] = {k, 3 - k};
    }
    return rows;
}

// In a layer above the bottom a row counts only when every cell below it holds a ball, so
// each of its empty cells is playable.
bool RestsOnBalls(const GameRules& g, const LayerRow& row, std::int32_t h)
{
    if (h == 0)
        return true;
    for (const RowCell& c : row)
        if (Cell(g, c.w, c.l, h - 1) == 0)
            return false;
    return true;
}

// A row holding two of player 1's balls and two empty cells gives the position k of its first
// empty cell; -1 for any other row.
std::int32_t EmptyCellToTake(const GameRules& g, const LayerRow& row, std::int32_t h)
{
    std::int32_t ones = 0;
    std::int32_t empties = 0;
    std::int32_t firstEmpty = -1;
    for (std::int32_t k = 0; k < 4; ++k) {
        const RowCell& c = row[static_cast<std::size_t>(k)];
        const std::int32_t owner = Cell(g, c.w, c.l, h);
        if (owner == 1)
            ++ones;
        if (owner == 0 && empties++ == 0)
            firstEmpty = k;
    }
    return (ones == 2 && empties == 2) ? firstEmpty : -1;
}

}  // namespace

// One of the random peg rules: its class, the condition a peg must meet, and how many draws
// it makes before it gives up.
struct GameRules::PegRule {
    bool (*inClass)(std::int32_t w, std::int32_t l);
    bool (*preCheck)(const GameRules&, std::int32_t w, std::int32_t l);
    bool (*accept)(const GameRules&, std::int32_t w, std::int32_t l);
    std::int32_t drawLimit;
};

bool GameRules::PlayRandomPeg(bool lookAhead, const PegRule& rule)
{
    bool anyPeg = false;
    for (std::int32_t i = 0; i < rules::kPegs && !anyPeg; ++i)
        anyPeg = rule.inClass(i % 4, i / 4) && rule.preCheck(*this, i % 4, i / 4);
    if (!anyPeg)
        return false;
    for (rc = 0; rc < rule.drawLimit; ++rc) {
        DrawPeg();
        if (rule.inClass(w, l) && rule.accept(*this, w, l))
            return PlayCandidate(lookAhead);
        platform::DoEvents();
    }
    return false;
}

bool GameRules::Line6002(bool lookAhead) { return PlayRandomPeg(lookAhead, {IsOuter, BottomEmpty, BottomEmpty, 1000}); }

bool GameRules::Line6003(bool lookAhead) { return PlayRandomPeg(lookAhead, {IsCentre, BottomEmpty, BottomEmpty, 1000}); }

bool GameRules::Line6004(bool lookAhead)
{
    return PlayRandomPeg(lookAhead, {IsNonCorner, SecondOnAnyBall, SecondOnAnyBall, 1000});
}

bool GameRules::Line6005(bool lookAhead) { return PlayRandomPeg(lookAhead, {IsCorner, BottomEmpty, BottomEmpty, 1000}); }

bool GameRules::Line6006(bool lookAhead)
{
    return PlayRandomPeg(lookAhead, {IsCentre, BottomIsPlayerOne, SecondOnPlayerOne, 100});
}

bool GameRules::Line6001(bool lookAhead)
{
    if (!FindLayerRowCandidate() && !FindStackCandidate())
        return false;
    return PlayCandidate(lookAhead);
}

// The first layer row, bottom layer first, holding two of player 1's balls and two empty
// cells; leaves the peg of its first empty cell in (l, w).
bool GameRules::FindLayerRowCandidate()
{
    static const std::array<LayerRow, 10> rows = LayerRows();
    for (std::int32_t layer = 0; layer < 4; ++layer) {
        for (const LayerRow& row : rows) {
            const std::int32_t take = RestsOnBalls(*this, row, layer) ? EmptyCellToTake(*this, row, layer) : -1;
            platform::DoEvents();
            if (take >= 0) {
                w = row[static_cast<std::size_t>(take)].w;
                l = row[static_cast<std::size_t>(take)].l;
                return true;
            }
        }
    }
    return false;
}

// The first peg whose two lowest balls are player 1's and whose third level is empty.
bool GameRules::FindStackCandidate()
{
    for (std::int32_t i = 0; i < rules::kPegs; ++i) {
        const std::int32_t pw = i % 4;
        const std::int32_t pl = i / 4;
        platform::DoEvents();
        if (Cell(*this, pw, pl, 0) == 1 && Cell(*this, pw, pl, 1) == 1 && Cell(*this, pw, pl, 2) == 0) {
            l = pl;
            w = pw;
            return true;
        }
    }
    return false;
}
