/*
 * These tests cover the pieces placed in front of the camera: the turn marker, both score figures
 * and the outcome banner. Each is checked for position as offsets along the camera's forward, up
 * and right axes, and for orientation, scale and shape. ShowTurnAndScores is tested against a fake
 * runtime and recording rules for the end-of-game display, for no game mode and for a running
 * game, where it yields after each figure. OutcomeBanner chooses the banner from tie and row
 * counts, and KeepOutcomeBannerAtFront places it.
 */
#include "fake_runtime.h"
#include "recording_rules.h"
#include "view/front_placement.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kNear = 0.01;  // 1.57 is not quite a quarter turn

struct CameraRow {
    const char* name;
    platform::Vector3D position;
    double yaw;
    double pitch;
};

const CameraRow kCameras[] = {
    {"home", {0, 5, 20}, M_PI, 0.0},
    {"turned and tilted", {3, 8, 12}, M_PI + 0.5, 0.3},
};

struct CameraAxes {
    platform::Vector3D forward, up, right;
};

platform::Object3D MakeCamera(const CameraRow& row)
{
    platform::Object3D camera;
    camera.Position = row.position;
    camera.Yaw(row.yaw);
    camera.Pitch(row.pitch);
    return camera;
}

// The axes are the camera's local +Z, +Y and +X turned by its orientation, in the order forward,
// up, right.
CameraAxes AxesOf(const platform::Object3D& camera)
{
    return {camera.Orientation.Transform({0, 0, 1}), camera.Orientation.Transform({0, 1, 0}),
            camera.Orientation.Transform({1, 0, 0})};
}

void ExpectAt(const platform::Vector3D& actual, const platform::Vector3D& expected, const char* what)
{
    EXPECT_NEAR(actual.X, expected.X, kNear) << what;
    EXPECT_NEAR(actual.Y, expected.Y, kNear) << what;
    EXPECT_NEAR(actual.Z, expected.Z, kNear) << what;
}

// A quaternion and its negation give the same turn, so an absolute dot product near 1 accepts
// either sign.
void ExpectSameTurn(const platform::Quaternion& a, const platform::Quaternion& b, const char* what)
{
    const double dot = a.W * b.W + a.X * b.X + a.Y * b.Y + a.Z * b.Z;
    EXPECT_NEAR(std::abs(dot), 1.0, 1e-9) << what;
}

TEST(FrontPlacementTest, MarkerFiguresAndBannerHangAtTheirPlacesBeforeTheEye)
{
    for (const auto& row : kCameras) {
        SCOPED_TRACE(row.name);
        const platform::Object3D camera = MakeCamera(row);
        const auto [F, U, R] = AxesOf(camera);
        const platform::Vector3D eye = camera.Position;

        platform::Object3D marker, figure1, figure2, banner;
        view::PlaceTurnMarker(camera, marker, 1);
        view::PlaceScoreFigure(camera, figure1, 1, 3);
        view::PlaceScoreFigure(camera, figure2, 2, 0);
        view::PlaceBanner(camera, banner);

        // With the home camera, F is (0, 0, -1), so every piece sits at z 18, two units in front
        // of the eye at z 20.
        ExpectAt(marker.Position, eye + F * 2.0 + U * 0.8 + R * 1.1, "marker");
        ExpectAt(figure1.Position, eye + F * 2.0 - U * 0.8 + R * 1.0, "player 1's figure");
        ExpectAt(figure2.Position, eye + F * 2.0 - U * 0.8 - R * 1.0, "player 2's figure");
        ExpectAt(banner.Position, eye + F * 2.0 + U * 0.61, "banner");
        // The banner's forward is opposite the camera's, so its front looks back at the eye.
        ExpectAt(banner.Forward(), F * -1.0, "the banner faces the eye");

        platform::Object3D pitched = camera;
        pitched.Pitch(-1.57);
        ExpectSameTurn(figure1.Orientation, pitched.Orientation, "figure 1 faces like the pitched camera");
        ExpectSameTurn(figure2.Orientation, pitched.Orientation, "figure 2 faces like the pitched camera");
        // The marker's expected turn is the figures' pitch of -1.57 followed by a yaw of 1.57.
        pitched.Yaw(1.57);
        ExpectSameTurn(marker.Orientation, pitched.Orientation, "the marker is pitched, then yawed");

        // The marker's scale is forty times the figure's scale.
        EXPECT_DOUBLE_EQ(marker.Scale, 0.002);
        EXPECT_DOUBLE_EQ(figure1.Scale, 0.00005);
        EXPECT_EQ(marker.Shape, 1);
        EXPECT_EQ(figure1.Shape, 3);
        EXPECT_TRUE(marker.Visible && figure1.Visible && figure2.Visible);
    }
}

class ShowTurnAndScoresTest : public ::testing::Test {
protected:
    // The marker and figures start hidden, and the figures are parked at y -99, so
    // FiguresUntouched catches any change ShowTurnAndScores makes to them.
    ShowTurnAndScoresTest()
    {
        g.TurnIndicator->mObject3D->Visible = false;
        for (int i : {1, 2}) {
            g.Scores[static_cast<std::size_t>(i)]->mObject3D->Visible = false;
            g.Scores[static_cast<std::size_t>(i)]->mObject3D->Position = {0, -99, 0};
        }
    }
    bool FiguresUntouched() const
    {
        for (int i : {1, 2}) {
            const auto& figure = *g.Scores[static_cast<std::size_t>(i)]->mObject3D;
            if (figure.Visible || figure.Position.Y != -99)
                return false;
        }
        return true;
    }

    FakeRuntime runtime;
    // This is declared after runtime, so the fake exists before this member takes it and outlives
    // it at teardown.
    platform::ScopedRuntime scoped{runtime};
    RecordingRules g;
    platform::Object3D camera = MakeCamera(kCameras[0]);
    bool showTurnIndicator = false;
};

// While the end-of-game display is on, the marker is hidden and the flag cleared, and the figures
// are left as they were.
TEST_F(ShowTurnAndScoresTest, DuringTheEndOfGameDisplayOnlyTheMarkerIsHidden)
{
    g.players = 2;
    g.ShowGameOver = true;
    g.TurnIndicator->mObject3D->Visible = true;
    view::ShowTurnAndScores(g, camera, showTurnIndicator);
    EXPECT_FALSE(g.TurnIndicator->mObject3D->Visible);
    EXPECT_FALSE(showTurnIndicator);
    EXPECT_TRUE(FiguresUntouched());
}

TEST_F(ShowTurnAndScoresTest, WithoutAGameModeOnlyTheMarkerIsPlaced)
{
    // With players at -1, the marker is shown and the flag set, but the figures stay hidden and
    // parked.
    g.players = -1;
    view::ShowTurnAndScores(g, camera, showTurnIndicator);
    EXPECT_TRUE(g.TurnIndicator->mObject3D->Visible);
    EXPECT_TRUE(showTurnIndicator);
    EXPECT_TRUE(FiguresUntouched());
}

TEST_F(ShowTurnAndScoresTest, InAGameBothFiguresShowTheScoresYieldingAfterEach)
{
    g.players = 1;
    g.PL = 2;
    g.PlayerScore[1] = 3;
    g.PlayerScore[2] = 1;
    // Each figure takes its player's score as its shape, 3 and 1. The fake runtime counts one
    // yield per figure, so two in all.
    view::ShowTurnAndScores(g, camera, showTurnIndicator);
    EXPECT_EQ(g.TurnIndicator->mObject3D->Shape, 1);
    EXPECT_EQ(g.Scores[1]->mObject3D->Shape, 3);
    EXPECT_EQ(g.Scores[2]->mObject3D->Shape, 1);
    EXPECT_TRUE(g.Scores[1]->mObject3D->Visible && g.Scores[2]->mObject3D->Visible);
    EXPECT_EQ(runtime.yields, 2);
}

TEST(OutcomeBannerTest, TheOutcomeChoosesTheBanner)
{
    struct Row {
        const char* name;
        bool tie;
        int p1, p2;
        // A tie gives the game-over banner. Otherwise the player with more rows gets their banner,
        // as in 0 against 1 choosing player 2.
        int banner;  // 0 game over, 1 player 1's, 2 player 2's
    };
    const Row rows[] = {{"tie", true, 2, 2, 0}, {"player 1 ahead", false, 3, 1, 1}, {"player 2 ahead", false, 0, 1, 2}};
    for (const auto& row : rows) {
        RecordingRules g;
        g.TieGame = row.tie;
        g.P1RowCount = row.p1;
        g.P2RowCount = row.p2;
        const platform::Object3D* expected[] = {g.mGameOver3D.get(), g.mRedWins.get(), g.mBlueWins.get()};
        EXPECT_EQ(&view::OutcomeBanner(g), expected[row.banner]) << row.name;
        // The chosen banner moves to z 18, the home eye at z 20 plus two units forward.
        view::KeepOutcomeBannerAtFront(g, MakeCamera(kCameras[0]));
        EXPECT_NEAR(expected[row.banner]->Position.Z, 18.0, kNear) << row.name;
    }
}

}  // namespace
