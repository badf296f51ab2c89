/*
 * Implements the recording GameRules: the presentation overrides log what the rules request. The
 * board helpers drop balls through droptheball and CodeSet1 with the row test skipped, then
 * restore PL. Lay and FillAllBut read a 64-digit owner string, one digit per cell, while
 * LineCellOwner and CompleteLines read lines back from BRD through LM.
 */
#include "recording_rules.h"

#include "board_objects.h"

RecordingRules::RecordingRules()
{
    Initialize();
    currenth.fill(0);
    GiveBoardObjects(*this);
}

void RecordingRules::TurnBallsGold()
{
    // Snapshots the flags first, so tests can see which lines were flagged even after the rules
    // clear myWins.
    gildedFlags.push_back(myWins);
    for (auto& ball : mBalls)
        if (ball)
            ball->isGold = false;
    for (std::size_t L = 0; L < 76; ++L) {
        if (!myWins[L])
            continue;
        for (std::size_t k = 0; k < 4; ++k)
            for (int i = 0; i < 64; ++i) {
                GameObj& ball = *mBalls[static_cast<std::size_t>(i)];
                // Each LM row holds four triples; a ball belongs to the line when its peg,
                // 4·LM[3k+1] + LM[3k], and its height match the triple.
                if (ball.myPost == 4 * LM[L][3 * k + 1] + LM[L][3 * k] && ball.myHeight == LM[L][3 * k + 2]) {
                    ball.mObject3D->Shape = 2;
                    ball.isGold = true;
                }
            }
    }
}

void RecordingRules::RedrawView()
{
    // Clamped to 63 so the redraw after the 64th ball reads the last ball rather than running past
    // the end.
    const auto i = static_cast<std::size_t>(ballcount < 64 ? ballcount : 63);
    redrawBallHeights.push_back(mBalls[i]->mObject3D->Position.Y);
}

void RecordingRules::Put(int player, std::initializer_list<int> pegs)
{
    const std::int32_t mover = PL;
    PL = player;
    for (int peg : pegs)
        if (droptheball(peg, false))
            CodeSet1(false);
    PL = mover;
}

void RecordingRules::FillAllBut(const std::string& digits, int lastPeg)
{
    // Digit index is 16·h + 4·w + l, with w = peg % 4 and l = peg / 4, so peg 6 on level 2 (h 1)
    // reads digit 25. Filling level by level makes each ball land at its own h.
    for (int h = 0; h < 4; ++h)
        for (int peg = 0; peg < 16; ++peg)
            if (h < 3 || peg != lastPeg)
                Put(digits.at(static_cast<std::size_t>(16 * h + 4 * (peg % 4) + peg / 4)) - '0', {peg});
}

void RecordingRules::Lay(const std::string& digits)
{
    for (int h = 0; h < 4; ++h)
        for (int peg = 0; peg < 16; ++peg) {
            const int owner = digits.at(static_cast<std::size_t>(16 * h + 4 * (peg % 4) + peg / 4)) - '0';
            if (owner != 0)
                Put(owner, {peg});
        }
}

int RecordingRules::NewBallPeg(const std::array<std::int32_t, 16>& before) const
{
    for (int i = 0; i < 16; ++i)
        if (currenth[static_cast<std::size_t>(i)] != before[static_cast<std::size_t>(i)])
            return i;
    return -1;
}

int LineCellOwner(const GameRules& g, int L, int k)
{
    const auto& c = g.LM[static_cast<std::size_t>(L)];
    const auto cell = [&c, k](int i) { return c[static_cast<std::size_t>(3 * k + i)]; };
    // The index is l + 10·w + 100·h, with each LM triple holding w, l and h in that order.
    return g.BRD[static_cast<std::size_t>(cell(1) + 10 * cell(0) + 100 * cell(2))];
}

std::vector<int> CompleteLines(const GameRules& g, int player)
{
    std::vector<int> lines;
    for (int L = 0; L < 76; ++L) {
        int owned = 0;
        for (int k = 0; k < 4; ++k)
            owned += LineCellOwner(g, L, k) == player;
        if (owned == 4)
            lines.push_back(L);
    }
    return lines;
}
