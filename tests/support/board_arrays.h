#pragma once
// Whether the board arrays agree with each other, as every finished move leaves them: each peg's
// count with the cells of BRD, Open with currenth, the ball count with the balls on the board,
// and each line's count with a recount of its cells. A move done twice or broken off in its
// middle leaves them apart.
#include "rules/game_rules.h"

#include <cstddef>
#include <string>
#include <vector>

// One text per disagreement; empty when the arrays agree.
inline std::vector<std::string> BoardArrayFaults(const GameRules& g)
{
    const auto owner = [&g](int w, int l, int h) { return g.BRD[static_cast<std::size_t>(l + 10 * w + 100 * h)]; };
    std::vector<std::string> faults;
    int balls = 0;
    for (int peg = 0; peg < 16; ++peg) {
        int stacked = 0;
        while (stacked < 4 && owner(peg % 4, peg / 4, stacked) != 0)
            ++stacked;
        for (int h = 0; h < 4; ++h)
            balls += owner(peg % 4, peg / 4, h) != 0;
        const auto p = static_cast<std::size_t>(peg);
        if (g.currenth[p] != stacked)
            faults.push_back("currenth of peg " + std::to_string(peg) + " differs from its balls");
        if (g.Open[p] != g.currenth[p])
            faults.push_back("Open of peg " + std::to_string(peg) + " differs from currenth");
    }
    if (g.ballcount != balls)
        faults.push_back("ballcount differs from the balls on the board");
    for (std::size_t L = 0; L < 76; ++L) {
        int counts[2] = {0, 0};
        for (std::size_t k = 0; k < 4; ++k) {
            const auto& c = g.LM[L];
            const int who = owner(c[3 * k], c[3 * k + 1], c[3 * k + 2]);
            if (who > 0)
                ++counts[who - 1];
        }
        if (g.LPp[L][0] != counts[0] || g.LPp[L][1] != counts[1])
            faults.push_back("LPp of line " + std::to_string(L) + " differs from a recount of BRD");
    }
    return faults;
}
