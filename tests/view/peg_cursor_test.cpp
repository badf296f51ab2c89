/*
 * Checks the keyboard peg cursor: MoveCursor against hand-worked moves for each key, and the two
 * cycle functions, by walking 16 steps from peg 0.
 */
#include "view/peg_cursor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

struct CursorCase {
    const char* name;
    view::CursorKeys keys;
    int from;
    int to;
};

class CursorMove : public testing::TestWithParam<CursorCase> {};

TEST_P(CursorMove, LandsOnExpectedPeg)
{
    EXPECT_EQ(view::MoveCursor(GetParam().from, GetParam().keys), GetParam().to);
}

constexpr view::CursorKeys kI{true, false, false, false};
constexpr view::CursorKeys kJ{false, true, false, false};
constexpr view::CursorKeys kK{false, false, true, false};
constexpr view::CursorKeys kL{false, false, false, true};

INSTANTIATE_TEST_SUITE_P(
    Keys, CursorMove,
    testing::Values(CursorCase{"I_inside", kI, 9, 5}, CursorCase{"I_from0", kI, 0, 15},
                    CursorCase{"I_from1", kI, 1, 12}, CursorCase{"I_from3", kI, 3, 14},
                    CursorCase{"K_inside", kK, 5, 9}, CursorCase{"K_from15", kK, 15, 0},
                    CursorCase{"K_from12", kK, 12, 1}, CursorCase{"J_from0", kJ, 0, 15},
                    CursorCase{"J_inside", kJ, 7, 6}, CursorCase{"L_from15", kL, 15, 0},
                    CursorCase{"L_inside", kL, 7, 8},
                    // several held keys act one after the other in the same tick
                    CursorCase{"I_and_L", {true, false, false, true}, 5, 2},
                    CursorCase{"I_and_L_wrapping", {true, false, false, true}, 0, 0},
                    CursorCase{"none", {}, 6, 6}),
    [](const testing::TestParamInfo<CursorCase>& info) { return info.param.name; });

// Applies step 16 times from the start and records each result, so a single cycle through all 16
// pegs ends back on the start.
std::vector<int> walk(const std::function<int(int)>& step, int from)
{
    std::vector<int> seen;
    int peg = from;
    for (int i = 0; i < 16; ++i) {
        peg = step(peg);
        seen.push_back(peg);
    }
    return seen;
}

TEST(CursorCycle, AwayVisitsEveryPegOnce)
{
    const std::vector<int> expected{15, 11, 7, 3, 14, 10, 6, 2, 13, 9, 5, 1, 12, 8, 4, 0};
    EXPECT_EQ(walk(view::CursorAway, 0), expected);
}

TEST(CursorCycle, NearerIsTheReverseOfAway)
{
    const std::vector<int> expected{4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15, 0};
    EXPECT_EQ(walk(view::CursorNearer, 0), expected);
    // Nearer undoes Away on every peg, not only along the cycle walked from 0.
    for (int peg = 0; peg < 16; ++peg)
        EXPECT_EQ(view::CursorNearer(view::CursorAway(peg)), peg) << peg;
}

}  // namespace
