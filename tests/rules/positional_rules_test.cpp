/*
 * Runs each positional rule, Line6001 to Line6006, on its own on hand-built boards and checks
 * which peg it fills, or that it gives up. RunRule puts the computer to move at level 6 and finds
 * the filled peg by comparing currenth with a snapshot. The fixture's runtime supplies the draws
 * of the random rules, and the tests that count rndCalls check how many draws a rule made.
 */
#include "rules_fixture.h"

#include <set>

namespace {

using Rule = bool (GameRules::*)(bool);

struct Outcome {
    bool placed;
    int peg;  // -1 when nothing was placed
};

// Runs one rule for the computer at level 6 (no look-ahead trial).
Outcome RunRule(RecordingRules& g, Rule rule)
{
    g.players = 1;
    g.df = 6;
    g.PL = 2;
    g.p = 1;
    const auto before = g.currenth;
    // Calls the rule through the member pointer; NewBallPeg then reports the first peg whose
    // height changed, or -1 if none did.
    const bool placed = (g.*rule)(true);
    return {placed, g.NewBallPeg(before)};
}

// Pegs are numbered 4·l + w, so the centre is the middle two pegs of rows 1 and 2, and the corners
// are 0, 3, 12 and 15.
const std::set<int> kCentre{5, 6, 9, 10};
const std::set<int> kCorners{0, 3, 12, 15};

class PositionalRulesTest : public RulesTest {
protected:
    PositionalRulesTest() : RulesTest(3) {}
};

TEST_F(PositionalRulesTest, TheRandomRulesGiveUpWithoutDrawingWhenNoPegQualifies)
{
    struct Row {
        const char* name;
        Rule rule;
        std::vector<int> filledBottoms;
    };
    const Row rows[] = {
        {"outer bottoms full", &GameRules::Line6002, {0, 1, 2, 3, 4, 7, 8, 11, 12, 13, 14, 15}},
        {"centre bottoms full", &GameRules::Line6003, {5, 6, 9, 10}},
        {"nothing to stand on", &GameRules::Line6004, {0, 3, 12, 15}},
        {"corner bottoms full", &GameRules::Line6005, {0, 3, 12, 15}},
        {"no centre ball of player 1", &GameRules::Line6006, {}},
    };
    for (const auto& row : rows) {
        RecordingRules game;
        for (int peg : row.filledBottoms)
            game.Put(2, {peg});
        const long draws = runtime.rndCalls;
        const Outcome out = RunRule(game, row.rule);
        EXPECT_FALSE(out.placed) << row.name;
        EXPECT_EQ(out.peg, -1) << row.name;
        // A rule that finds no qualifying peg must return before drawing, so the shared sequence
        // stays where it was.
        EXPECT_EQ(runtime.rndCalls, draws) << row.name;
    }
}

TEST_F(PositionalRulesTest, OuterRuleTakesTheOnlyFreeCornerBottom)
{
    g.Put(1, {0, 1, 2, 3, 4, 7, 8, 11, 12, 13, 14});
    EXPECT_EQ(RunRule(g, &GameRules::Line6002).peg, 15);
}

TEST_F(PositionalRulesTest, EachRandomRuleKeepsToItsClassOfPegs)
{
    // Thirty rounds on the one fixture runtime give each rule fresh draws, so the class check
    // covers many pegs.
    for (int round = 0; round < 30; ++round) {
        RecordingRules empty;
        const int outer = RunRule(empty, &GameRules::Line6002).peg;
        EXPECT_EQ(kCentre.count(outer), 0u) << outer;
        const int centre = RunRule(empty, &GameRules::Line6003).peg;
        EXPECT_EQ(kCentre.count(centre), 1u) << centre;
        const int corner = RunRule(empty, &GameRules::Line6005).peg;
        EXPECT_EQ(kCorners.count(corner), 1u) << corner;

        RecordingRules bottoms;
        for (int peg = 0; peg < 16; ++peg)
            bottoms.Put(1 + peg % 2, {peg});
        const int second = RunRule(bottoms, &GameRules::Line6004).peg;
        ASSERT_NE(second, -1);
        EXPECT_EQ(kCorners.count(second), 0u) << second;
        EXPECT_EQ(bottoms.currenth[static_cast<std::size_t>(second)], 2);
    }
}

TEST_F(PositionalRulesTest, TheCentreStackRuleBuildsOnlyOnPlayerOnesBall)
{
    for (int round = 0; round < 20; ++round) {
        RecordingRules game;
        game.Put(1, {5});
        game.Put(2, {6});
        EXPECT_EQ(RunRule(game, &GameRules::Line6006).peg, 5);
    }
}

TEST_F(PositionalRulesTest, TheCentreStackRuleDrawsAHundredTimesWhenItsPegIsCovered)
{
    g.Put(1, {5});
    g.Put(2, {5});
    const long draws = runtime.rndCalls;
    EXPECT_FALSE(RunRule(g, &GameRules::Line6006).placed);
    // The computer's ball covers peg 5, so every draw is refused; each draw takes two Rnd calls,
    // so 100 draws make 200 calls.
    EXPECT_EQ(runtime.rndCalls - draws, 200);
}

struct LayerRowCase {
    const char* name;
    std::vector<int> playerOne;  // bottoms of player 1, then any further balls as (peg, owner)
    std::vector<std::pair<int, int>> stacked;
    int peg;                     // -1: the rule finds nothing
};

TEST_F(PositionalRulesTest, TheLayerRuleTakesTheFirstEmptyCellOfTheFirstMatchingRow)
{
    // The digits in a name read the row's four cells in order, with 1 for player 1. For example,
    // 1100 with player 1 on pegs 0 and 1 takes peg 2, the row's first empty cell.
    const LayerRowCase rows[] = {
        {"1100 takes the third cell", {0, 1}, {}, 2},
        {"0110 takes the first cell", {1, 2}, {}, 0},
        {"1010 takes the second cell", {4, 6}, {}, 5},
        {"0011 takes the first cell", {2, 3}, {}, 0},
        {"0101 takes the first cell", {1, 3}, {}, 0},
        {"1001 takes the second cell", {0, 3}, {}, 1},
        {"three of player 1 are no pair", {0, 1, 2}, {}, -1},
        {"rows along w before rows along l", {1, 2, 5}, {}, 0},
        {"along l alone", {1, 5}, {}, 9},
        {"the diagonal", {5, 10}, {}, 0},
        {"the other diagonal", {9, 6}, {}, 12},
        {"a computer's ball spoils the row", {0, 1}, {{2, 2}}, -1},
        {"layer 0 before layer 1", {12, 13}, {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {0, 1}, {1, 1}}, 14},
        {"layer 1 over a full row", {}, {{0, 2}, {1, 2}, {2, 1}, {3, 2}, {0, 1}, {1, 1}}, 2},
        {"layer 1 over a gap is skipped", {}, {{0, 2}, {1, 2}, {2, 1}, {0, 1}, {1, 1}}, -1},
        {"two-high stacks of player 1", {}, {{13, 1}, {13, 1}, {6, 1}, {6, 1}}, 6},
    };
    // Each case starts from a fresh game: player 1's bottoms go first, then the stacked balls in
    // order, so each stacked ball lands on whatever is already on its peg.
    for (const auto& row : rows) {
        RecordingRules game;
        for (int peg : row.playerOne)
            game.Put(1, {peg});
        for (auto [peg, owner] : row.stacked)
            game.Put(owner, {peg});
        // A layer-1 row counts only over a full layer-0 row. With peg 3 empty beneath, the 1100 on
        // level 2 of pegs 0 and 1 finds nothing.
        const Outcome out = RunRule(game, &GameRules::Line6001);
        EXPECT_EQ(out.placed, row.peg != -1) << row.name;
        EXPECT_EQ(out.peg, row.peg) << row.name;
    }
}

TEST_F(PositionalRulesTest, TheStackCandidateLandsOnTheThirdLevel)
{
    g.Put(1, {6, 6, 13, 13});
    ASSERT_EQ(RunRule(g, &GameRules::Line6001).peg, 6);
    // Index 1 + 10·2 + 200 is the cell of peg 6 (4·1 + 2) at height 2, the layout LineCellOwner
    // reads, so the computer's ball is on level 3.
    EXPECT_EQ(g.BRD[static_cast<std::size_t>(1 + 10 * 2 + 200)], 2);
}

TEST_F(PositionalRulesTest, AListedCandidateEndsTheRuleAtOnce)
{
    struct Row {
        const char* name;
        Rule rule;
        std::vector<int> playerOne;
        int listedL, listedW;
    };
    const Row rows[] = {
        {"layer row", &GameRules::Line6001, {0, 1, 8, 9}, 0, 2},
        {"centre stack", &GameRules::Line6006, {5}, 1, 1},
    };
    for (const auto& row : rows) {
        RecordingRules game;
        for (int peg : row.playerOne)
            game.Put(1, {peg});
        // A one-entry rejection list names the rule's first candidate: peg 2 (l 0, w 2) for the
        // layer row, and peg 5 (l 1, w 1) for the centre stack.
        game.BadPegCount = 1;
        game.BadPegL[1] = row.listedL;
        game.BadPegW[1] = row.listedW;
        const Outcome out = RunRule(game, row.rule);
        // The rule gives up on the listed candidate even where another one exists, such as peg 10
        // from the pair on pegs 8 and 9.
        EXPECT_FALSE(out.placed) << row.name;
        EXPECT_EQ(out.peg, -1) << row.name;
    }
}

}  // namespace
