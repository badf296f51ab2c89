/*
 * Tests RebuildColouredObjects, which recolours the model texts and puts newly built ball, peg,
 * marker and score objects in place of the old ones in the scene. RebuildTest builds a scene of
 * grey objects from one small model and hands it over through scene(). scene() also counts the
 * display and redraw callbacks. The tests check colour per shape index, transparency, which game
 * state survives, scale and back faces, group membership, shape reuse, and requests that arrive
 * during a yield. They also check failure reporting and a scene with a missing object. Module1's
 * model texts and transamount are set in SetUp and cleared in TearDown.
 */
#include "appearance/coloured_objects.h"

#include "appearance/recolour.h"
#include "fake_runtime.h"
#include "shape_colour.h"
#include "platform/runtime.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// One grey triangle; the attribute set closes the two groups left open before it.
const std::string kModel =
    "Container ( Triangle ( 0 0 0  1 0 0  0 1 0 ) Container ( AttributeSet ( ) DiffuseColor ( 0.5 0.5 0.5 ) ) )";

// Three distinct colours, so every check shows which player's colour reached a shape.
constexpr Color kC1 = RGB(255, 0, 0);
constexpr Color kC2 = RGB(0, 0, 255);
constexpr Color kC3 = RGB(255, 255, 0);

// Each shape is parsed from kModel, so the old object is grey before any rebuild; count is the
// number of shapes.
std::shared_ptr<GameObj> objectWithShapes(int count)
{
    auto o = std::make_shared<GameObj>();
    for (int i = 0; i < count; ++i)
        o->mObject3D->AddShapeFromString(kModel);
    return o;
}

// A scene as the construction leaves it: every ball, the marker and the figures hidden, the balls
// parked, pegs on their places, the board in both groups.
class RebuildTest : public ::testing::Test {
protected:
    // Fills balls 0 to 63, pegs 0 to 15 and scores 1 and 2; the last ball and peg slots and score
    // 0 stay null. With transamount at 100 the balls come out opaque. Balls are parked at y 50
    // with myPost and myHeight at -1. Balls, pegs and the board go into both groups, while the
    // marker and scores go into the view only.
    void SetUp() override
    {
        Module1::ball3DMF = Module1::peg3DMF = kModel;
        Module1::Score3DMF.fill(kModel);
        Module1::transamount = 100;
        board = std::make_shared<platform::Object3D>();
        view.Append(board);
        boardGroup.Append(board);
        for (int i = 0; i < 64; ++i) {
            balls[i] = objectWithShapes(3);
            balls[i]->mObject3D->Position = {-4.5, 50.0, 4.5};
            balls[i]->mObject3D->Visible = false;
            balls[i]->myPost = balls[i]->myHeight = -1;
            view.Append(balls[i]->mObject3D);
            boardGroup.Append(balls[i]->mObject3D);
        }
        for (int i = 0; i < 16; ++i) {
            pegs[i] = objectWithShapes(3);
            // A 4 by 4 grid three units apart. For example peg 6 sits at x = -4.5 + 3·2 = 1.5 and
            // z = -4.5 + 3·1 = -1.5.
            pegs[i]->mObject3D->Position = {-4.5 + 3.0 * (i % 4), 0.0, -4.5 + 3.0 * (i / 4)};
            view.Append(pegs[i]->mObject3D);
            boardGroup.Append(pegs[i]->mObject3D);
        }
        marker = objectWithShapes(2);
        marker->mObject3D->Visible = false;
        view.Append(marker->mObject3D);
        for (int i = 1; i <= 2; ++i) {
            scores[i] = objectWithShapes(5);
            scores[i]->mObject3D->Visible = false;
            view.Append(scores[i]->mObject3D);
        }
    }
    void TearDown() override
    {
        Module1::ball3DMF.clear();
        Module1::peg3DMF.clear();
        Module1::Score3DMF = {};
        Module1::transamount = 0;
    }

public:
    ColouredObjects scene()
    {
        // Each call builds a new ColouredObjects over the fixture's own members, so a rebuild's
        // replacements land back in these arrays.
        return {balls, pegs, marker, scores, view, boardGroup, [this] { ++displays; }, [this] { ++redraws; }};
    }

    std::array<std::shared_ptr<GameObj>, 65> balls{};
    std::array<std::shared_ptr<GameObj>, 17> pegs{};
    std::shared_ptr<GameObj> marker;
    std::array<std::shared_ptr<GameObj>, 3> scores{};
    std::shared_ptr<platform::Object3D> board;
    platform::Group3D view;
    platform::Group3D boardGroup;
    int displays = 0;
    int redraws = 0;
};

// Balls take C1, C2 and C3 on shapes 0 to 2, and the marker takes C1 and C2. Pegs take white, C1
// and C2. Score 1 is all C1 and score 2 is all C2.
TEST_F(RebuildTest, GivesEachKindItsColoursByShapeIndex)
{
    RebuildColouredObjects(scene(), kC1, kC2, kC3);
    ASSERT_TRUE(LastRebuildComplete());
    for (int i : {0, 1, 63}) {
        ASSERT_EQ(balls[i]->mObject3D->ShapeCount(), 3);
        ExpectShapeColour(*balls[i]->mObject3D, 0, kC1);
        ExpectShapeColour(*balls[i]->mObject3D, 1, kC2);
        ExpectShapeColour(*balls[i]->mObject3D, 2, kC3);
    }
    ASSERT_EQ(marker->mObject3D->ShapeCount(), 2);
    ExpectShapeColour(*marker->mObject3D, 0, kC1);
    ExpectShapeColour(*marker->mObject3D, 1, kC2);
    for (int i : {0, 15}) {
        ExpectShapeColour(*pegs[i]->mObject3D, 0, RGB(255, 255, 255));
        ExpectShapeColour(*pegs[i]->mObject3D, 1, kC1);
        ExpectShapeColour(*pegs[i]->mObject3D, 2, kC2);
    }
    for (int k = 0; k < 5; ++k) {
        ExpectShapeColour(*scores[1]->mObject3D, k, kC1);
        ExpectShapeColour(*scores[2]->mObject3D, k, kC2);
    }
    // Every model text is left in player 2's colour.
    EXPECT_NE(Module1::ball3DMF.find("DiffuseColor ( 0 0 1 )"), std::string::npos);
    EXPECT_NE(Module1::peg3DMF.find("DiffuseColor ( 0 0 1 )"), std::string::npos);
    EXPECT_NE(Module1::Score3DMF[0].find("DiffuseColor ( 0 0 1 )"), std::string::npos);
}

TEST_F(RebuildTest, BallsAndMarkerTakeTheTransparencyAndPegsAndFiguresNone)
{
    Module1::transamount = 40;
    RebuildColouredObjects(scene(), kC1, kC2, kC3);
    ExpectShapeColour(*balls[7]->mObject3D, 2, kC3, 0.4f);
    ExpectShapeColour(*marker->mObject3D, 1, kC2, 0.4f);
    ExpectShapeColour(*pegs[3]->mObject3D, 1, kC1, 1.0f);
    ExpectShapeColour(*scores[2]->mObject3D, 4, kC2, 1.0f);
}

// Covers a gold ball in play, a shown ball with shape 1, a highlighted peg, a shown marker and a
// moved score. Each is checked after the rebuild against what it was before.
TEST_F(RebuildTest, KeepsWhatTheGameShowsOfEachObject)
{
    auto& gold = *balls[0];
    gold.mObject3D->Position = {1.5, 2.0, -4.5};
    gold.mObject3D->Visible = true;
    gold.mObject3D->Shape = 2;
    gold.isGold = true;
    gold.myPost = 5;
    gold.myHeight = 1;
    balls[9]->mObject3D->Shape = 1;
    balls[9]->mObject3D->Visible = true;
    pegs[6]->mObject3D->Shape = 2;
    marker->mObject3D->Shape = 1;
    marker->mObject3D->Visible = true;
    scores[2]->mObject3D->Shape = 2;
    scores[2]->mObject3D->Position = {0.0, 4.0, 10.0};

    RebuildColouredObjects(scene(), kC1, kC2, kC3);

    const auto& ball = *balls[0];
    EXPECT_EQ(ball.mObject3D->Position.Y, 2.0);
    EXPECT_TRUE(ball.mObject3D->Visible);
    EXPECT_EQ(ball.mObject3D->Shape, 2);
    EXPECT_TRUE(ball.isGold);
    EXPECT_EQ(ball.myPost, 5);
    EXPECT_EQ(ball.myHeight, 1);
    EXPECT_EQ(balls[9]->mObject3D->Shape, 1);
    EXPECT_FALSE(balls[10]->mObject3D->Visible);
    EXPECT_EQ(balls[10]->mObject3D->Position.Y, 50.0);
    EXPECT_EQ(balls[10]->myPost, -1);
    // The peg's shape index goes back to 0 while its grid position (1.5 for peg 6) is kept.
    EXPECT_EQ(pegs[6]->mObject3D->Shape, 0) << "a highlight is not kept";
    EXPECT_EQ(pegs[6]->mObject3D->Position.X, 1.5);
    EXPECT_EQ(marker->mObject3D->Shape, 1);
    EXPECT_TRUE(marker->mObject3D->Visible);
    EXPECT_EQ(scores[2]->mObject3D->Shape, 2);
    EXPECT_EQ(scores[2]->mObject3D->Position.Z, 10.0);
    // Score 2 was hidden in SetUp, and the rebuild keeps it hidden even though its shape and
    // position were changed.
    EXPECT_FALSE(scores[2]->mObject3D->Visible);
}

struct KindRow {
    const char* name;
    // A function rather than a pointer, so that it reads the object in the fixture after the
    // rebuild has replaced it.
    std::function<platform::Object3D&(RebuildTest&)> object;
    double scale;
    bool backFaces;
};

class RebuildKindTest : public RebuildTest, public ::testing::WithParamInterface<KindRow> {};

TEST_P(RebuildKindTest, SetsScaleAndBackFaces)
{
    RebuildColouredObjects(scene(), kC1, kC2, kC3);
    const platform::Object3D& o = GetParam().object(*this);
    EXPECT_DOUBLE_EQ(o.Scale, GetParam().scale);
    EXPECT_EQ(o.RenderBackFaces, GetParam().backFaces);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, RebuildKindTest,
    ::testing::Values(KindRow{"Ball", [](RebuildTest& t) -> platform::Object3D& { return *t.balls[40]->mObject3D; },
                              kBallScale, false},
                      KindRow{"Marker", [](RebuildTest& t) -> platform::Object3D& { return *t.marker->mObject3D; },
                              kTurnIndicatorScale, true},
                      KindRow{"Peg", [](RebuildTest& t) -> platform::Object3D& { return *t.pegs[12]->mObject3D; },
                              kPegScale, true},
                      KindRow{"Score", [](RebuildTest& t) -> platform::Object3D& { return *t.scores[1]->mObject3D; },
                              kScoreScale, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Replacement must keep each group's size, remove every old object and put the new one only in the
// groups its old one was in. The board is not replaced. One rebuild is expected to call display
// twice and redraw once.
TEST_F(RebuildTest, ReplacesTheObjectsInTheirGroupsAndLeavesOthers)
{
    const auto oldBall = balls[3]->mObject3D;
    const auto oldPeg = pegs[3]->mObject3D;
    const auto oldMarker = marker->mObject3D;
    const auto oldScore = scores[1]->mObject3D;
    const int viewCount = view.Count();
    const int boardCount = boardGroup.Count();

    RebuildColouredObjects(scene(), kC1, kC2, kC3);

    EXPECT_EQ(view.Count(), viewCount);
    EXPECT_EQ(boardGroup.Count(), boardCount);
    for (const auto& old : {oldBall, oldPeg, oldMarker, oldScore}) {
        EXPECT_FALSE(view.Contains(old.get()));
        EXPECT_FALSE(boardGroup.Contains(old.get()));
    }
    EXPECT_TRUE(view.Contains(balls[3]->mObject3D.get()) && boardGroup.Contains(balls[3]->mObject3D.get()));
    EXPECT_TRUE(view.Contains(pegs[3]->mObject3D.get()) && boardGroup.Contains(pegs[3]->mObject3D.get()));
    EXPECT_TRUE(view.Contains(marker->mObject3D.get()) && !boardGroup.Contains(marker->mObject3D.get()));
    EXPECT_TRUE(view.Contains(scores[1]->mObject3D.get()) && !boardGroup.Contains(scores[1]->mObject3D.get()));
    EXPECT_TRUE(view.Contains(board.get()) && boardGroup.Contains(board.get()));
    EXPECT_EQ(displays, 2);
    EXPECT_EQ(redraws, 1);
}

TEST_F(RebuildTest, AFallInProgressGoesOnWithTheRebuiltBall)
{
    // The GameObj itself stays in place and only its mObject3D is swapped. A reference held over
    // the rebuild therefore moves the new, displayed object.
    GameObj& falling = *balls[5]; // held across the fall's yields
    falling.mObject3D->Visible = true;
    falling.mObject3D->Position = {1.5, 4.0, -1.5};
    const auto old = falling.mObject3D;

    RebuildColouredObjects(scene(), kC1, kC2, kC3);

    EXPECT_EQ(&falling, balls[5].get());
    EXPECT_NE(falling.mObject3D, old);
    falling.mObject3D->Position.Y = 2.23; // the fall's next step
    EXPECT_TRUE(view.Contains(falling.mObject3D.get()));
    EXPECT_EQ(balls[5]->mObject3D->Position.Y, 2.23);
}

// A second rebuild with the same colours hands back the same shape objects. Ball 50 shares ball
// 0's shapes.
TEST_F(RebuildTest, RebuildingTwiceWithTheSameColoursReusesTheSameShapes)
{
    RebuildColouredObjects(scene(), kC1, kC2, kC3);
    const auto ballShape = balls[0]->mObject3D->ShapeAt(2);
    const auto scoreShape = scores[2]->mObject3D->ShapeAt(4);
    RebuildColouredObjects(scene(), kC1, kC2, kC3);
    EXPECT_EQ(balls[0]->mObject3D->ShapeAt(2), ballShape);
    EXPECT_EQ(balls[50]->mObject3D->ShapeAt(2), ballShape) << "clones share ball 0's shapes";
    EXPECT_EQ(scores[2]->mObject3D->ShapeAt(4), scoreShape);
}

TEST_F(RebuildTest, ARequestDuringAYieldWaitsAndTheLastColoursWin)
{
    FakeRuntime runtime;
    int nested = 0;
    // Fires at each yield inside the rebuild. The counter limits the nesting to the first two
    // yields, each making two requests.
    runtime.onYield = [&] {
        // A colour change and then a transparency change arrive while the score texts are written.
        if (nested < 2) {
            ++nested;
            RebuildColouredObjects(scene(), RGB(0, 255, 0), kC2, kC3);
            RebuildColouredObjects(scene(), RGB(0, 128, 0), kC2, kC3);
            EXPECT_EQ(redraws, 0) << "no rebuild ran inside another";
        }
    };
    platform::ScopedRuntime scoped(runtime);
    const int viewCount = view.Count();

    RebuildColouredObjects(scene(), kC1, kC2, kC3);

    // The four nested requests run nothing while the outer rebuild is going. After it ends, one
    // more rebuild runs with the last colours asked for, RGB(0,128,0). That gives two redraws in
    // all.
    EXPECT_EQ(redraws, 2) << "the rebuild ran again once, for the requests made meanwhile";
    ExpectShapeColour(*balls[20]->mObject3D, 0, RGB(0, 128, 0));
    ExpectShapeColour(*scores[1]->mObject3D, 3, RGB(0, 128, 0));
    EXPECT_EQ(view.Count(), viewCount);
    // 64 balls, 16 pegs and the board, so no object was added twice by the extra rebuild.
    EXPECT_EQ(boardGroup.Count(), 64 + 16 + 1);
}

// A peg model without DiffuseColor is reported but still yields three-shape pegs, and the balls
// are still coloured. After the model is restored the flag reads complete, so it reflects only the
// last rebuild.
TEST_F(RebuildTest, AModelWithoutDiffuseColourIsReportedAndStillBuilt)
{
    Module1::peg3DMF = "Container ( Triangle ( 0 0 0  1 0 0  0 1 0 ) )";
    RebuildColouredObjects(scene(), kC1, kC2, kC3);
    EXPECT_FALSE(LastRebuildComplete());
    EXPECT_EQ(pegs[0]->mObject3D->ShapeCount(), 3);
    ExpectShapeColour(*balls[0]->mObject3D, 1, kC2);
    RebuildColouredObjects(scene(), kC1, kC2, kC3);
    Module1::peg3DMF = kModel;
    RebuildColouredObjects(scene(), kC1, kC2, kC3);
    EXPECT_TRUE(LastRebuildComplete());
}

// With one peg missing, nothing is replaced and nothing is redrawn.
TEST_F(RebuildTest, AnIncompleteSceneIsLeftAlone)
{
    pegs[15] = nullptr;
    const auto oldBall = balls[0]->mObject3D;
    RebuildColouredObjects(scene(), kC1, kC2, kC3);
    EXPECT_EQ(balls[0]->mObject3D, oldBall);
    EXPECT_EQ(redraws, 0);
}

}  // namespace
