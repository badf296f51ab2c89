// The loading window building the whole scene into the real main window, and a picture of the
// scene from the home camera. QUORVEL_SCREENSHOT names where the picture goes.
#include "group_members.h"
#include "platform/view3d/zeph3dspace.h"
#include "started_scene.h"

#include <QImage>
#include <QProgressBar>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using platform::Element3D;

bool NearColor(QRgb p, int r, int g, int b, int tolerance)
{
    return std::abs(qRed(p) - r) <= tolerance && std::abs(qGreen(p) - g) <= tolerance &&
           std::abs(qBlue(p) - b) <= tolerance;
}

// Builds the scene once for the whole suite, the way the program starts: the loading window's
// one-shot timer hides the view, builds, shows the main window and starts the opening, which is
// stopped here before it reaches its modal options window.
class SceneWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(test_support::StartScene(QUORVEL_SOURCE_ASSETS)); }
    static void TearDownTestSuite() { test_support::ReleaseScene(); }
    static std::vector<std::string>& messages() { return test_support::StartedSceneMessages(); }
};

TEST_F(SceneWindowTest, LoadingEndsWithTheMainWindowShownAndTheLoadingWindowClosed)
{
    EXPECT_TRUE(messages().empty()) << messages().front();
    EXPECT_FALSE(frmProgressOpen()) << "the opening closes the loading window";
    EXPECT_TRUE(Window1()->GameView()->isVisible());
    EXPECT_NE(Module1::qtsongs[1], nullptr);
    EXPECT_NE(Module1::bkmusic[4], nullptr);
}

TEST_F(SceneWindowTest, BallsAreInTheViewAndTheBoardGroupOnceEach)
{
    class Window1& w = *Window1();
    const platform::Group3D& root = *w.GameView()->Objects();
    for (int b = 0; b < 64; ++b) {
        const Element3D* ball = w.mBalls[static_cast<std::size_t>(b)]->mObject3D.get();
        EXPECT_EQ(CountIn(root, ball), 1) << b;
        EXPECT_EQ(CountIn(*w.mBoardGroup, ball), 1) << b;
        EXPECT_FALSE(ball->Visible) << b;
    }
    for (int p = 0; p < 16; ++p)
        EXPECT_EQ(CountIn(root, w.mPegs[static_cast<std::size_t>(p)]->mObject3D.get()), 1) << p;
    EXPECT_FALSE(w.TurnIndicator->mObject3D->Visible);
    EXPECT_FALSE(w.ShowTurnIndicator);
    // After the first colouring: player 1's colour, player 2's, and yellow gilding whatever the
    // stored winner colour.
    const platform::Object3D& ball = *w.mBalls[0]->mObject3D;
    ASSERT_EQ(ball.ShapeCount(), 3);
    const struct { int shape; float r, g, b; } colours[] = {
        {0, 1.0f, 64 / 255.0f, 0.0f}, {1, 128 / 255.0f, 1.0f, 0.0f}, {2, 1.0f, 1.0f, 0.0f}};
    for (const auto& c : colours) {
        ASSERT_FALSE(ball.ShapeAt(c.shape)->vertices.empty());
        const glm::vec4 v = ball.ShapeAt(c.shape)->vertices.front().color;
        EXPECT_NEAR(v.r, c.r, 0.01) << c.shape;
        EXPECT_NEAR(v.g, c.g, 0.01) << c.shape;
        EXPECT_NEAR(v.b, c.b, 0.01) << c.shape;
    }
    EXPECT_EQ(w.mPegs[0]->mObject3D->ShapeCount(), 3);
    EXPECT_GT(w.mPegs[0]->mObject3D->ShapeAt(0)->triangleCount(), 0u) << "the stored peg model was read";
}

// The board with its pegs on the picnic table, the scenery and the sky behind, seen from (0, 5, 20).
TEST_F(SceneWindowTest, ScreenshotFromTheHomeCamera)
{
    class Window1& w = *Window1();
    platform::Zeph3DSpace& view = *w.GameView();
    view.Camera()->Position = {0, 5, 20};
    w.Culling();
    view.Update();
    const QImage shot = view.grabFramebuffer();
    ASSERT_FALSE(shot.isNull());
    const char* path = std::getenv("QUORVEL_SCREENSHOT");
    EXPECT_TRUE(shot.save(path ? path : QUORVEL_DEFAULT_SCREENSHOT));

    // Sky along the top edge between the clouds.
    int sky = 0;
    for (int x = 0; x < shot.width(); ++x)
        sky += NearColor(shot.pixel(x, 1), 200, 200, 255, 2) ? 1 : 0;
    EXPECT_GT(sky, shot.width() / 4);
    // The board's centre and the first peg stand where the camera projects them, not over sky.
    for (const platform::Vector3D& point : {platform::Vector3D{0, 0.6, 0}, w.mPegs[12]->mObject3D->Position}) {
        const auto at = view.ProjectToWidget(point);
        ASSERT_TRUE(at.has_value());
        const double ratio = view.devicePixelRatioF();
        const QRgb p = shot.pixel(static_cast<int>(at->x() * ratio), static_cast<int>(at->y() * ratio));
        EXPECT_FALSE(NearColor(p, 200, 200, 255, 8)) << "x " << at->x() << " y " << at->y();
    }
}

// From the home camera the near row behind the board is seen, the far corners and everything
// behind the camera are not; turned about, the camera sees the table copy behind it instead.
TEST_F(SceneWindowTest, CullingShowsOnlyTheSceneryInView)
{
    class Window1& w = *Window1();
    platform::Object3D& camera = *w.GameView()->Camera();
    const platform::Quaternion home = camera.Orientation;
    camera.Position = {0, 5, 20};
    const auto tob = [](int i) { return Module1::tob[static_cast<std::size_t>(i)]->mObject3D; };
    const auto table2 = Module1::extratables[2];
    const auto boardVisible = w.mBoard->mObject3D->Visible;

    w.Culling();
    EXPECT_TRUE(tob(3)->Visible) << "straight ahead behind the board";
    EXPECT_FALSE(tob(6)->Visible) << "far left, outside the view";
    EXPECT_FALSE(table2->Visible) << "behind the camera";
    EXPECT_EQ(tob(3)->Bounds.Kind, 2);

    camera.Yaw(3.14159265358979323846);
    w.Culling();
    EXPECT_FALSE(tob(3)->Visible);
    EXPECT_TRUE(table2->Visible);
    EXPECT_EQ(w.mBoard->mObject3D->Visible, boardVisible) << "only the scenery is culled";

    camera.Orientation = home;
    w.Culling();
}

}  // namespace
