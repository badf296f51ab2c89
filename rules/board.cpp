#include "rules/board_index.h"
#include "rules/game_rules.h"

namespace {

using Cell = std::array<std::int32_t, 3>;
using Line = std::array<std::int32_t, 12>;

// The four cells of a line, k = 0 to 3 in the table's fixed order, from a rule giving cell k.
template <typename CellOfK>
Line MakeLine(CellOfK cellOf)
{
    Line line{};
    for (std::int32_t k = 0; k < 4; ++k) {
        const Cell c = cellOf(k);
        for (int i = 0; i < 3; ++i)
            line[static_cast<std::size_t>(3 * k + i)] = c[static_cast<std::size_t>(i)];
    }
    return line;
}

// Lines 0 to 39: per row l, the four rows along w, the four pegs, and the two upright diagonals.
void FillRowGroups(std::array<Line, 76>& lm)
{
    for (std::int32_t l = 0; l < 4; ++l) {
        const auto base = static_cast<std::size_t>(10 * l);
        for (std::int32_t h = 0; h < 4; ++h)
            lm[base + h] = MakeLine([=](std::int32_t k) { return Cell{k, l, h}; });
        for (std::int32_t w = 0; w < 4; ++w)
            lm[base + 4 + w] = MakeLine([=](std::int32_t k) { return Cell{w, l, k}; });
        lm[base + 8] = MakeLine([=](std::int32_t k) { return Cell{k, l, 3 - k}; });
        lm[base + 9] = MakeLine([=](std::int32_t k) { return Cell{k, l, k}; });
    }
}

// Lines 40 to 63: per column w, the four rows along l and the two upright diagonals.
void FillColumnGroups(std::array<Line, 76>& lm)
{
    for (std::int32_t w = 0; w < 4; ++w) {
        const auto base = static_cast<std::size_t>(40 + 6 * w);
        for (std::int32_t h = 0; h < 4; ++h)
            lm[base + h] = MakeLine([=](std::int32_t k) { return Cell{w, k, h}; });
        lm[base + 4] = MakeLine([=](std::int32_t k) { return Cell{w, k, k}; });
        lm[base + 5] = MakeLine([=](std::int32_t k) { return Cell{w, k, 3 - k}; });
    }
}

// Lines 64 to 75: the two diagonals of each level, then the four space diagonals.
void FillDiagonals(std::array<Line, 76>& lm)
{
    for (std::int32_t h = 0; h < 4; ++h) {
        lm[static_cast<std::size_t>(64 + h)] = MakeLine([=](std::int32_t k) { return Cell{3 - k, 3 - k, h}; });
        lm[static_cast<std::size_t>(68 + h)] = MakeLine([=](std::int32_t k) { return Cell{k, 3 - k, h}; });
    }
    lm[72] = MakeLine([](std::int32_t k) { return Cell{3 - k, 3 - k, 3 - k}; });
    lm[73] = MakeLine([](std::int32_t k) { return Cell{3 - k, 3 - k, k}; });
    lm[74] = MakeLine([](std::int32_t k) { return Cell{3 - k, k, k}; });
    lm[75] = MakeLine([](std::int32_t k) { return Cell{3 - k, k, 3 - k}; });
}

}  // namespace

void GameRules::Initialize()
{
    PL = 1;
    FillRowGroups(LM);
    FillColumnGroups(LM);
    FillDiagonals(LM);
    for (std::int32_t h = 0; h < 4; ++h)
        for (std::int32_t w = 0; w < 4; ++w)
            for (std::int32_t l = 0; l < 4; ++l)
                BRD[static_cast<std::size_t>(rules::CellIndex(w, l, h))] = 0;
    Open.fill(0);
    for (auto& counts : LPp)
        counts = {0, 0};
    players = -1;
}

void GameRules::CodeSet1(bool b)
{
    Open[static_cast<std::size_t>(rules::PegOf(w, l))] = h + 1;
    p = PL - 1;
    const auto count = [this](std::int32_t L) {
        line = L;
        ++LPp[static_cast<std::size_t>(line)][static_cast<std::size_t>(p)];
    };

    // Each line through (w, l, h) once, in the order of the line table's families.
    zero = 10 * l;
    count(zero + h);
    count(zero + 4 + w);
    if (w == h)
        count(zero + 9);
    if (w == 3 - h)
        count(zero + 8);
    zero = 40 + 6 * w;
    count(zero + h);
    if (l == h)
        count(zero + 4);
    if (l == 3 - h)
        count(zero + 5);
    if (l == w)
        count(64 + h);
    if (l == 3 - w)
        count(68 + h);
    if (l == w && l == h)
        count(72);
    if (l == w && l == 3 - h)
        count(73);
    if (l == 3 - w && l == h)
        count(74);
    if (l == 3 - w && l == 3 - h)
        count(75);

    if (b && Check4GameWon(true) != 1)
        NextTurn();
}
