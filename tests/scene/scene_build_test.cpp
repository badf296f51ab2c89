// The state the scene construction leaves behind, built against plain fields and a recording host.
#include "fake_scene.h"
#include "group_members.h"

#include "platform/media/music_track.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using platform::Element3D;
using platform::Group3D;
using platform::Object3D;
using platform::Vector3D;

// Positions come from arithmetic, so each coordinate is compared within 1e-9 rather than exactly.
void ExpectAt(const Element3D& e, double x, double y, double z)
{
    EXPECT_NEAR(e.Position.X, x, 1e-9);
    EXPECT_NEAR(e.Position.Y, y, 1e-9);
    EXPECT_NEAR(e.Position.Z, z, 1e-9);
}

class SceneBuildTest : public ::testing::Test {
protected:
    // Module1's shared state is released before and after each test so no models or colours leak
    // between tests. Entries 1 to 3 of the colour table hold the default player and winner
    // colours.
    void SetUp() override
    {
        Module1::Release();
        Module1::ccolor = {0, RGB(255, 64, 0), RGB(128, 255, 0), RGB(255, 0, 128), 0, 0};
    }
    void TearDown() override { Module1::Release(); }

    // The counting runtime is installed only during the construction, so every DoEvents inside
    // LoadScene counts as a yield and records the progress value shown at that moment.
    void Build()
    {
        platform::ScopedRuntime scoped(runtime);
        SceneTarget target = win.Target();
        LoadScene(target, host);
    }

    FakeWindow win;
    RecordingHost host;
    // Declared after host because it keeps a reference to it, and members are initialised in
    // declaration order.
    CountingRuntime runtime{host};
};

TEST_F(SceneBuildTest, ProgressRunsThroughItsValuesInOrder)
{
    Build();
    std::vector<int> shown = host.progress;
    // A value may be set more than once, so the order is checked first and repeats are removed
    // only afterwards.
    ASSERT_TRUE(std::is_sorted(shown.begin(), shown.end())) << "the bar is never set back";
    shown.erase(std::unique(shown.begin(), shown.end()), shown.end());
    const std::vector<int> expected{5, 10, 15, 20, 25, 35, 38, 40, 45, 50,
                                    55, 60, 65, 70, 75, 80, 90, 94, 98, 100};
    EXPECT_EQ(shown, expected);
}

TEST_F(SceneBuildTest, EveryLoopPassYieldsOnceAndThePegLoopShows10Then15)
{
    Build();
    // 15 pegs, 2 + 18 scenery objects, 63 ball clones, 64 parked balls, 5 score shapes.
    ASSERT_EQ(runtime.yields, 15 + 20 + 63 + 64 + 5);
    // The first 15 recorded yields belong to the peg loop: seven at 10, then eight at 15.
    const std::vector<int> pegYields(runtime.progressAtYield.begin(), runtime.progressAtYield.begin() + 15);
    EXPECT_EQ(pegYields, (std::vector<int>{10, 10, 10, 10, 10, 10, 10, 15, 15, 15, 15, 15, 15, 15, 15}));
    // Progress 45 is shown before ball 31 is made: balls 1 to 30 yield at 40, 31 to 63 at 45.
    EXPECT_EQ(runtime.progressAtYield[35 + 29], 40);
    EXPECT_EQ(runtime.progressAtYield[35 + 30], 45);
}

struct PegRow {
    const char* name;
    int peg;
    double x, z;
};

class PegPositionTest : public SceneBuildTest, public ::testing::WithParamInterface<PegRow> {};

TEST_P(PegPositionTest, PegStandsOverItsColumnAndRow)
{
    Build();
    const PegRow& row = GetParam();
    // Every peg stands at height 1.75, so the rows give only x and z.
    ExpectAt(*win.mPegs[static_cast<std::size_t>(row.peg)]->mObject3D, row.x, 1.75, row.z);
}

// Pegs form a 4 by 4 grid with 3 units between them, from -4.5 to 4.5. Peg n sits at column n % 4
// and row n / 4. Peg 5 is column 1, row 1, so (-1.5, -1.5). Peg 12 is column 0, row 3, so (-4.5,
// 4.5).
INSTANTIATE_TEST_SUITE_P(Pegs, PegPositionTest,
    ::testing::Values(PegRow{"peg0", 0, -4.5, -4.5}, PegRow{"peg3", 3, 4.5, -4.5},
                      PegRow{"peg4", 4, -4.5, -1.5}, PegRow{"peg5", 5, -1.5, -1.5},
                      PegRow{"peg12", 12, -4.5, 4.5}, PegRow{"peg15", 15, 4.5, 4.5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneBuildTest, PegsShareThreeShapesRecolouredForEachPlayer)
{
    Build();
    const Object3D& first = *win.mPegs[0]->mObject3D;
    ASSERT_EQ(first.ShapeCount(), 3);
    for (int p = 0; p < 16; ++p) {
        const Object3D& peg = *win.mPegs[static_cast<std::size_t>(p)]->mObject3D;
        SCOPED_TRACE(p);
        ASSERT_EQ(peg.ShapeCount(), 3);
        for (int s = 0; s < 3; ++s)
            EXPECT_EQ(peg.ShapeAt(s), first.ShapeAt(s)) << "a clone shares peg 0's shapes";
        EXPECT_EQ(peg.Shape, 0);
        EXPECT_EQ(peg.Scale, 0.015);
        EXPECT_TRUE(peg.RenderBackFaces);
    }
    // Exactly 16 pegs are made: slot 16 stays empty.
    EXPECT_EQ(win.mPegs[16], nullptr);
    // The first two recolours are the pegs in player 1's colour and then player 2's. Each host
    // recolour also appends "|" and the hex to peg3DMF, which gives the expected text.
    ASSERT_GE(host.recolours.size(), 2u);
    EXPECT_EQ(host.recolours[0], "peg FF4000");
    EXPECT_EQ(host.recolours[1], "peg 80FF00");
    EXPECT_EQ(Module1::peg3DMF, host.ModelText(SceneModel::mWhitePeg) + "|FF4000|80FF00")
        << "the peg text is left in player 2's colour";
}

TEST_F(SceneBuildTest, HandleGroupsHoldTheirMembersOnceInOrder)
{
    Build();
    // Expected order of the board group: board, pegs 0 to 15, balls 0 to 63, then the hand.
    std::vector<const Element3D*> board{win.mBoard->mObject3D.get()};
    for (int p = 0; p < 16; ++p)
        board.push_back(win.mPegs[static_cast<std::size_t>(p)]->mObject3D.get());
    for (int b = 0; b < 64; ++b)
        board.push_back(win.mBalls[static_cast<std::size_t>(b)]->mObject3D.get());
    board.push_back(win.hand3d.get());

    // Expected order of the scenery group: table, extra pieces 2, 3 and 5, tob 1 to 20, then
    // clouds, windmill, ground and dfly.
    std::vector<const Element3D*> scenery{win.mTable->mObject3D.get(), Module1::extratables[2].get(),
                                          Module1::extratables[3].get(), Module1::extratables[5].get()};
    for (int i = 1; i <= 20; ++i)
        scenery.push_back(Module1::tob[static_cast<std::size_t>(i)]->mObject3D.get());
    scenery.insert(scenery.end(), {Module1::clouds2.get(), Module1::windmill.get(), win.mGround.get(), win.dfly.get()});

    auto members = [](const Group3D& g) {
        std::vector<const Element3D*> out;
        for (const auto& m : g.Members())
            out.push_back(m.get());
        return out;
    };
    EXPECT_EQ(members(*win.mBoardGroup), board);
    EXPECT_EQ(members(*win.group2), scenery);
    // Each member is expected to occur exactly once under the root, so no element sits in two
    // groups.
    for (const Element3D* e : board)
        EXPECT_EQ(CountIn(win.root, e), 1);
    for (const Element3D* e : scenery)
        EXPECT_EQ(CountIn(win.root, e), 1);
}

TEST_F(SceneBuildTest, ExtraPiecesStandFarOutHidden)
{
    Build();
    ExpectAt(*Module1::extratables[2], 0, 0, 80);
    ExpectAt(*Module1::extratables[3], -110, 0, 0);
    ExpectAt(*Module1::extratables[5], -60, 0, 60);
    for (int i : {2, 3, 5})
        EXPECT_FALSE(Module1::extratables[static_cast<std::size_t>(i)]->Visible) << i;
    // Extra piece 2 shares the table's first shape rather than holding a copy.
    EXPECT_EQ(Module1::extratables[2]->ShapeAt(0), win.mTable->mObject3D->ShapeAt(0));
    EXPECT_DOUBLE_EQ(Module1::extratables[5]->Scale, 0.6);
    // Only pieces 2, 3 and 5 are made; the other slots stay empty.
    for (int i : {0, 1, 4, 6})
        EXPECT_EQ(Module1::extratables[static_cast<std::size_t>(i)], nullptr) << i;
}

TEST_F(SceneBuildTest, CloudsAndWindmillStandFarOutSeenFromBothSides)
{
    Build();
    const Object3D& clouds = *Module1::clouds2;
    ExpectAt(clouds, 0, 0, 0);
    EXPECT_DOUBLE_EQ(clouds.Scale, 3);
    EXPECT_TRUE(clouds.RenderBackFaces);
    const Vector3D cloudsUp = clouds.Orientation.Transform({0, 1, 0});
    // The local up axis ends along plus or minus Z, which is what a quarter-turn pitch gives.
    EXPECT_NEAR(std::abs(cloudsUp.Z), 1.0, 1e-5) << "pitched a quarter turn: the layer stands upright";

    const Object3D& windmill = *Module1::windmill;
    ExpectAt(windmill, 0, -10, -120);
    EXPECT_DOUBLE_EQ(windmill.Scale, 2);
    EXPECT_TRUE(windmill.RenderBackFaces);
    const Vector3D windmillForward = windmill.Orientation.Transform({0, 0, 1});
    // The local forward axis, +Z, ends pointing along -Z.
    EXPECT_NEAR(windmillForward.Z, -1.0, 1e-5) << "yawed half a turn: it faces the table";
}

// One row of five scenery objects, laid out by a start point and a fixed step, with a visibility
// flag for each object.
struct SceneryRow {
    const char* name;
    int first;            // tob index of the row's first object
    Vector3D start, step; // position of the first object and the step to the next
    double scale;
    std::array<bool, 5> visible;
};

class SceneryRowTest : public SceneBuildTest, public ::testing::WithParamInterface<SceneryRow> {};

TEST_P(SceneryRowTest, RowStandsInPlaceWithItsVisibility)
{
    Build();
    const SceneryRow& row = GetParam();
    for (int n = 0; n < 5; ++n) {
        const int i = row.first + n;
        SCOPED_TRACE(i);
        const Object3D& o = *Module1::tob[static_cast<std::size_t>(i)]->mObject3D;
        // Y stays fixed along a row. In the far row, object 8 (n = 2) stands at x = -114 + 2 * 36
        // = -42, so at (-42, 10, -80).
        ExpectAt(o, row.start.X + n * row.step.X, row.start.Y, row.start.Z + n * row.step.Z);
        EXPECT_EQ(o.Scale, row.scale);
        EXPECT_EQ(o.Visible, row.visible[static_cast<std::size_t>(n)]);
        // Odd tob indices share tob 1's first shape and even ones share tob 2's. Object 6 is
        // therefore compared with tob 2.
        const Object3D& source = *Module1::tob[i % 2 == 1 ? 1u : 2u]->mObject3D;
        EXPECT_EQ(o.ShapeAt(0), source.ShapeAt(0)) << "odd objects show mg3, even ones mg4";
    }
}

INSTANTIATE_TEST_SUITE_P(Scenery, SceneryRowTest,
    ::testing::Values(
        SceneryRow{"near", 1, {-34, 2, -40}, {16, 0, 0}, 4, {true, true, true, true, true}},
        SceneryRow{"far", 6, {-114, 10, -80}, {36, 0, 0}, 8, {false, false, true, true, true}},
        SceneryRow{"farRight", 11, {90, 10, -64}, {0, 0, 36}, 8, {false, false, false, false, false}},
        SceneryRow{"right", 16, {50, 2, -34}, {0, 0, 16}, 4, {false, false, false, false, false}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneBuildTest, SceneryModelsComeFromTwoSourcesAndTheCounterEndsAtZero)
{
    Build();
    EXPECT_EQ(Module1::tob[0], nullptr);
    // The two sources differ, so matching tob 1 or tob 2 in the row test really separates odd
    // objects from even ones.
    EXPECT_NE(Module1::tob[1]->mObject3D->ShapeAt(0), Module1::tob[2]->mObject3D->ShapeAt(0));
    EXPECT_EQ(win.dtc, 0);
}

TEST_F(SceneBuildTest, GroundLiesFaceUpBelowTheTableAndTitleStandsAtZ20)
{
    Build();
    ExpectAt(*win.mGround, 0, -7.75, 18);
    EXPECT_EQ(win.mGround->Scale, 300);
    // A ground picture lying face up turns its forward axis almost straight up.
    EXPECT_GT(win.mGround->Forward().Y, 0.99) << "the picture's face points up";
    ExpectAt(*win.titlepic, 0, 11, 20);
    EXPECT_EQ(win.titlepic->Scale, 20);
    EXPECT_TRUE(win.titlepic->Visible);
    // The title is expected outside the scenery group; it is placed at z = 20.
    EXPECT_EQ(CountIn(*win.group2, win.titlepic.get()), 0);
}

TEST_F(SceneBuildTest, BallsWaitHiddenAboveTheBoardOffThePegs)
{
    Build();
    const Object3D& first = *win.mBalls[0]->mObject3D;
    ASSERT_EQ(first.ShapeCount(), 3);
    for (int b = 0; b < 64; ++b) {
        const GameObj& ball = *win.mBalls[static_cast<std::size_t>(b)];
        SCOPED_TRACE(b);
        // All 64 balls start at the same point, 50 units up over the corner at (-4.5, 4.5).
        ExpectAt(*ball.mObject3D, -4.5, 50, 4.5);
        EXPECT_EQ(ball.mObject3D->Scale, 0.02);
        EXPECT_FALSE(ball.mObject3D->Visible);
        EXPECT_EQ(ball.mObject3D->ShapeAt(2), first.ShapeAt(2));
        // Every ball is expected to start at -1 in both fields, before any move.
        EXPECT_EQ(ball.myPost, -1);
        EXPECT_EQ(ball.myHeight, -1);
    }
    EXPECT_EQ(win.mBalls[64], nullptr);
    // Shape 0 as stored, then player 2's and the winner's colour; the marker's blue comes next.
    const std::vector<std::string> firstRecolours(host.recolours.begin() + 2, host.recolours.begin() + 5);
    EXPECT_EQ(firstRecolours, (std::vector<std::string>{"ball 80FF00", "ball FF0080", "ball 0000FF"}));
}

TEST_F(SceneBuildTest, TurnMarkerEndsHiddenAlthoughTheColouringShowedIt)
{
    // The hook shows the marker during the colouring, so the test proves the construction hides it
    // again afterwards.
    host.onColorChange = [this](Color, Color, Color) {
        win.TurnIndicator->mObject3D->Visible = true;
        win.ShowTurnIndicator = true;
    };
    Build();
    EXPECT_FALSE(win.TurnIndicator->mObject3D->Visible);
    EXPECT_FALSE(win.ShowTurnIndicator);
    EXPECT_EQ(win.TurnIndicator->mObject3D->ShapeCount(), 2);
    EXPECT_EQ(CountIn(*win.mBoardGroup, win.TurnIndicator->mObject3D.get()), 0);
    // The last recolour passes both player colours, and yellow FFFF00 as the third.
    EXPECT_EQ(host.recolours.back(), "change FF4000 80FF00 FFFF00") << "gilding starts yellow";
}

TEST_F(SceneBuildTest, ScoreFiguresHoldFiveShapesOfTheirScores)
{
    Build();
    const SceneModel figures[] = {SceneModel::m0, SceneModel::m1, SceneModel::m2, SceneModel::m3, SceneModel::m4};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(Module1::Score3DMF[static_cast<std::size_t>(k)], host.ModelText(figures[k])) << k;
    for (int s = 1; s <= 2; ++s) {
        const Object3D& figure = *win.Scores[static_cast<std::size_t>(s)]->mObject3D;
        EXPECT_EQ(figure.ShapeCount(), 5);
        EXPECT_FALSE(figure.Visible);
        EXPECT_EQ(figure.Scale, 0.0005);
        EXPECT_EQ(CountIn(win.root, &figure), 1);
    }
    // Only score figures 1 and 2 exist; slot 0 stays empty.
    EXPECT_EQ(win.Scores[0], nullptr);
}

TEST_F(SceneBuildTest, FliersStartInPlaceTurnedInOrder)
{
    Build();
    ExpectAt(*win.hand3d, 0, 50, 0);
    ExpectAt(*win.bird, -10, 6.5, 20);
    ExpectAt(*win.bird2, -20, 6.5, -10);
    ExpectAt(*win.dfly, -10, 1, 5);
    EXPECT_EQ(win.bird->Scale, 1.0);
    const auto q = [](Vector3D axis, double a) { return platform::Quaternion::FromAxisAngle(axis, a); };
    // Quaternion products do not commute. dfly is expected as pitch times roll and the score
    // figure as roll times pitch, so swapping the order would fail one of them.
    const platform::Quaternion pitchThenRoll = q({1, 0, 0}, -1.6) * q({0, 0, 1}, 0.8);
    EXPECT_NEAR(win.dfly->Orientation.W, pitchThenRoll.W, 1e-9);
    EXPECT_NEAR(win.dfly->Orientation.X, pitchThenRoll.X, 1e-9);
    EXPECT_NEAR(win.dfly->Orientation.Z, pitchThenRoll.Z, 1e-9);
    const platform::Quaternion rollThenPitch = q({0, 0, 1}, 0.8) * q({1, 0, 0}, -1.6);
    const platform::Quaternion& score = win.Scores[1]->mObject3D->Orientation;
    EXPECT_NEAR(score.W, rollThenPitch.W, 1e-9);
    EXPECT_NEAR(score.Y, rollThenPitch.Y, 1e-9);
    for (const auto& banner : {win.mGameOver3D, win.mRedWins, win.mBlueWins}) {
        EXPECT_FALSE(banner->Visible);
        EXPECT_TRUE(banner->RenderBackFaces);
        EXPECT_EQ(CountIn(win.root, banner.get()), 1);
    }
}

TEST_F(SceneBuildTest, MusicPresentLoadsFourTracksTwice)
{
    // Track 3 is removed, but only the first file is checked before loading. Its slot is left out
    // of the checks because OpenMusicTrack returns null for a name not in musicFiles.
    host.musicFiles.erase("3.mid");
    Build();
    EXPECT_FALSE(win.forcequit);
    EXPECT_TRUE(host.messages.empty());
    for (int k : {1, 2, 4}) {
        EXPECT_NE(Module1::qtsongs[static_cast<std::size_t>(k)], nullptr) << k;
        EXPECT_NE(Module1::bkmusic[static_cast<std::size_t>(k)], nullptr) << k;
    }
    // Eight opens are four files for qtsongs and the same four for bkmusic.
    EXPECT_EQ(host.openedTracks.size(), 8u) << "only the first file is tested; all four are opened";
}

TEST_F(SceneBuildTest, MissingFirstTrackTellsOnceLoadsNothingAndStillFinishes)
{
    host.musicFiles.erase("1.mid");
    Build();
    EXPECT_TRUE(win.forcequit);
    EXPECT_EQ(host.messages, std::vector<std::string>{"Unable to load music."});
    // The failed check on "1.mid" stops every open, so nothing is logged.
    EXPECT_TRUE(host.openedTracks.empty());
    for (const auto& track : Module1::qtsongs)
        EXPECT_EQ(track, nullptr);
    ASSERT_GE(host.progress.size(), 2u);
    // After the music failure the progress still passes 98 and ends at 100.
    EXPECT_EQ(host.progress[host.progress.size() - 2], 98);
    EXPECT_EQ(host.progress.back(), 100);
    EXPECT_EQ(host.recolours.back(), "change FF4000 80FF00 FFFF00") << "the colouring still runs";
}

}  // namespace
