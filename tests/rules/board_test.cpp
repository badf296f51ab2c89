/*
 * Checks the board tables and the line counting of the shared RulesTest object g. It checks that
 * Initialize clears the board state and that the 76 line tables match a set of every straight
 * four-cell line in the 4×4×4 cube built from geometry alone. It also checks that CodeSet1 raises
 * counts for exactly the lines through the cell in w, l, h. CellsOf and AllStraightLines turn the
 * table and the geometry into sorted cell sets so the two can be compared. Tests that loop over
 * cells call Initialize on each pass so counts from the previous cell do not add up.
 */
#include "rules_fixture.h"

#include <algorithm>
#include <set>
#include <vector>

namespace {

using Cell = std::array<int, 3>;  // (w, l, h)

std::vector<Cell> CellsOf(const GameRules& g, int line)
{
    std::vector<Cell> cells;
    const auto& c = g.LM[static_cast<std::size_t>(line)];
    for (std::size_t k = 0; k < 4; ++k)
        cells.push_back({c[3 * k], c[3 * k + 1], c[3 * k + 2]});
    return cells;
}

// Every straight line of four cells in the cube, each as a sorted set of cells.
std::set<std::vector<Cell>> AllStraightLines()
{
    // Tries all 26 non-zero directions from all 64 start cells and keeps runs whose four cells
    // stay within 0..3. Each line is found twice, once from each end with opposite directions.
    // Sorting makes both finds equal, so the set keeps it once.
    std::set<std::vector<Cell>> lines;
    for (int dw = -1; dw <= 1; ++dw)
        for (int dl = -1; dl <= 1; ++dl)
            for (int dh = -1; dh <= 1; ++dh) {
                if (dw == 0 && dl == 0 && dh == 0)
                    continue;
                for (int w = 0; w < 4; ++w)
                    for (int l = 0; l < 4; ++l)
                        for (int h = 0; h < 4; ++h) {
                            std::vector<Cell> cells;
                            for (int k = 0; k < 4; ++k)
                                cells.push_back({w + k * dw, l + k * dl, h + k * dh});
                            // For example, starting at (2,0,0) with dw = 1 reaches (5,0,0), so
                            // that run is dropped.
                            const bool inside = std::all_of(cells.begin(), cells.end(), [](const Cell& c) {
                                return std::all_of(c.begin(), c.end(), [](int v) { return v >= 0 && v < 4; });
                            });
                            if (inside) {
                                std::sort(cells.begin(), cells.end());
                                lines.insert(cells);
                            }
                        }
            }
    return lines;
}

using BoardTest = RulesTest;

TEST_F(BoardTest, InitializeClearsTheBoardAndStartsWithNoGame)
{
    // Fields are dirtied first so the test shows Initialize resets them, rather than that they
    // merely started at zero.
    g.BRD[0] = 2;
    g.Open[3] = 4;
    g.LPp[10][1] = 3;
    g.PL = 2;
    g.players = 1;
    g.Initialize();
    for (int h = 0; h < 4; ++h)
        for (int w = 0; w < 4; ++w)
            for (int l = 0; l < 4; ++l)
                EXPECT_EQ(g.BRD[static_cast<std::size_t>(l + 10 * w + 100 * h)], 0);
    EXPECT_TRUE(std::all_of(g.Open.begin(), g.Open.end(), [](int v) { return v == 0; }));
    for (const auto& counts : g.LPp)
        EXPECT_EQ(counts, (std::array<std::int32_t, 2>{0, 0}));
    EXPECT_EQ(g.PL, 1);
    EXPECT_EQ(g.players, -1);
}

struct LineRow {
    const char* name;
    int line;
    std::vector<Cell> cells;
};

TEST_F(BoardTest, LinesHoldTheirCellsInTableOrder)
{
    const LineRow rows[] = {
        {"line 0 along w", 0, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}},
        {"line 5 up peg 1", 5, {{1, 0, 0}, {1, 0, 1}, {1, 0, 2}, {1, 0, 3}}},
        {"line 38 falling diagonal", 38, {{0, 3, 3}, {1, 3, 2}, {2, 3, 1}, {3, 3, 0}}},
        {"line 45", 45, {{0, 0, 3}, {0, 1, 2}, {0, 2, 1}, {0, 3, 0}}},
        {"line 64", 64, {{3, 3, 0}, {2, 2, 0}, {1, 1, 0}, {0, 0, 0}}},
        {"line 69", 69, {{0, 3, 1}, {1, 2, 1}, {2, 1, 1}, {3, 0, 1}}},
        {"line 72", 72, {{3, 3, 3}, {2, 2, 2}, {1, 1, 1}, {0, 0, 0}}},
        {"line 75", 75, {{3, 0, 3}, {2, 1, 2}, {1, 2, 1}, {0, 3, 0}}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(CellsOf(g, row.line), row.cells) << row.name;
}

// 76 distinct sets rule out duplicates, and equality with the generated set rules out missing or
// bent lines: 48 along the axes, 24 face diagonals and 4 space diagonals.
TEST_F(BoardTest, TheLinesAreExactlyEveryStraightLineOfFourOnce)
{
    std::set<std::vector<Cell>> table;
    for (int L = 0; L < 76; ++L) {
        auto cells = CellsOf(g, L);
        std::sort(cells.begin(), cells.end());
        table.insert(cells);
    }
    EXPECT_EQ(table.size(), 76u) << "two lines hold the same cells";
    EXPECT_EQ(table, AllStraightLines());
}

struct FillRow {
    const char* name;
    int w, l, h;
    std::vector<int> lines;
};

// On a cleared board one CodeSet1(false) call sets the first count to 1 for each line through the
// cell. Scanning L upward gives the expected lists in ascending order.
TEST_F(BoardTest, FillingACellCountsEveryLineThroughItInOrder)
{
    const FillRow rows[] = {
        {"corner (0,0,0)", 0, 0, 0, {0, 4, 9, 40, 44, 64, 72}},
        {"top of peg 15", 3, 3, 3, {33, 37, 39, 61, 62, 67, 72}},
        {"edge (1,0,0)", 1, 0, 0, {0, 5, 46, 50}},
        {"inner (1,2,1)", 1, 2, 1, {21, 25, 29, 47, 51, 69, 75}},
    };
    for (const auto& row : rows) {
        g.Initialize();
        g.w = row.w;
        g.l = row.l;
        g.h = row.h;
        g.CodeSet1(false);
        std::vector<int> raised;
        for (int L = 0; L < 76; ++L)
            if (g.LPp[static_cast<std::size_t>(L)][0] == 1)
                raised.push_back(L);
        EXPECT_EQ(raised, row.lines) << row.name;
        // Open is indexed 4·l + w and becomes h + 1; for (1,2,1) that is Open[9] = 2.
        EXPECT_EQ(g.Open[static_cast<std::size_t>(4 * row.l + row.w)], row.h + 1) << row.name;
    }
}

// The 8 corners and the 8 cells with every coordinate in 1..2 lie on seven lines, which makes 16
// sevens; the other 48 cells lie on four.
TEST_F(BoardTest, CornersAndInnerCellsLieOnSevenLinesAllOthersOnFour)
{
    int sevens = 0;
    for (int w = 0; w < 4; ++w)
        for (int l = 0; l < 4; ++l)
            for (int h = 0; h < 4; ++h) {
                g.Initialize();
                g.w = w;
                g.l = l;
                g.h = h;
                g.CodeSet1(false);
                int raised = 0;
                for (const auto& counts : g.LPp)
                    raised += counts[0];
                // A coordinate counts as on the edge when it is 0 or 3.
                const auto edge = [](int v) { return v == 0 || v == 3; };
                const bool corner = edge(w) && edge(l) && edge(h);
                const bool inner = !edge(w) && !edge(l) && !edge(h);
                EXPECT_EQ(raised, (corner || inner) ? 7 : 4) << w << l << h;
                sevens += raised == 7;
            }
    EXPECT_EQ(sevens, 16);
}

// Sixteen pegs times four levels fill all 64 cells with alternating owners. Each line has four
// cells, so its two counts must add up to 4 whoever owns them.
TEST_F(BoardTest, AFullBoardPutsFourBallsInEveryLine)
{
    for (int peg = 0; peg < 16; ++peg)
        for (int level = 0; level < 4; ++level)
            g.Put(1 + (peg + level) % 2, {peg});
    for (int L = 0; L < 76; ++L)
        EXPECT_EQ(g.LPp[static_cast<std::size_t>(L)][0] + g.LPp[static_cast<std::size_t>(L)][1], 4) << L;
}

TEST_F(BoardTest, CountingWithoutTheTestNeitherEndsNorPassesTheTurn)
{
    g.players = 2;
    g.Quads2Win = 1;
    g.Put(1, {0, 1, 2});
    const auto before = g;  // a copy of every field
    g.w = 3;
    g.l = 0;
    g.h = 0;
    g.BRD[30] = 1;
    g.CodeSet1(false);
    EXPECT_EQ(g.PL, before.PL);
    EXPECT_EQ(g.P1RowCount, 0);
    EXPECT_FALSE(g.ShowGameOver);
    EXPECT_EQ(g.turnIndicatorRuns, before.turnIndicatorRuns);
    EXPECT_EQ(g.LPp[0][0], 4);
    EXPECT_EQ(g.currenth, before.currenth);
    EXPECT_EQ(g.ballcount, before.ballcount);
}

}  // namespace
