/*
 * Checks the view's camera moves from the home pose, (0, 5, 20) facing -Z. ZoomOut and ZoomIn step
 * 0.54 along Z and change the height and the downward tilt. ZoomIn answers false and leaves the
 * camera still at its near limit, and ZoomOut stops at a far distance. SwoopStep goes past the
 * near limit, and TakeHomePose and ReturnHome restore a saved pose. Each test copies its own
 * homeCamera, so no steps carry over between tests.
 */
#include "view/camera_moves.h"

#include "platform/scenegraph/object3d.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The view's camera: at home (0, 5, 20), looking toward -Z.
platform::Object3D homeCamera()
{
    platform::Object3D camera;
    camera.Position = {0.0, 5.0, 20.0};
    // A default camera faces +Z; a half turn makes it face -Z.
    camera.Yaw(M_PI);
    return camera;
}

// How far the camera's line of sight has been tilted below the horizontal, in radians.
double tilt(const platform::Element3D& camera) { return -std::asin(camera.Forward().Y); }

TEST(CameraZoom, OneStepOutThenInFromHome)
{
    auto camera = homeCamera();
    view::ZoomOut(camera);
    // One step out: Z becomes 20 + 0.54, Y drops to 4, and there is no tilt.
    EXPECT_NEAR(camera.Position.Z, 20.54, 1e-9);
    EXPECT_DOUBLE_EQ(camera.Position.Y, 4.0);
    EXPECT_NEAR(tilt(camera), 0.0, 1e-12);

    // Back in, Z returns to 20 but Y becomes 4.4, not 5, so an out-then-in pair does not restore
    // the height.
    EXPECT_TRUE(view::ZoomIn(camera));
    EXPECT_NEAR(camera.Position.Z, 20.0, 1e-9);
    EXPECT_NEAR(camera.Position.Y, 4.4, 1e-9);
    EXPECT_NEAR(tilt(camera), 0.0, 1e-12);
}

TEST(CameraZoom, StepInsideHomeDistanceRisesAndTiltsDown)
{
    auto camera = homeCamera();
    EXPECT_TRUE(view::ZoomIn(camera));
    // Stepping in from home: Z is 20 - 0.54 = 19.46, Y rises 0.4 to 5.4, and the view tilts down
    // by 0.043 rad.
    EXPECT_NEAR(camera.Position.Z, 19.46, 1e-9);
    EXPECT_NEAR(camera.Position.Y, 5.4, 1e-9);
    EXPECT_NEAR(tilt(camera), 0.043, 1e-9);

    view::ZoomOut(camera);  // back out: sinks by 0.41 then is held at 4 past 20, tilt undone
    EXPECT_NEAR(camera.Position.Z, 20.0, 1e-9);
    EXPECT_NEAR(tilt(camera), 0.0, 1e-9);
}

TEST(CameraZoom, HeldKeysStopAtTheLimits)
{
    auto camera = homeCamera();
    int steps = 0;
    while (view::ZoomIn(camera))
        ++steps;
    // 32 steps take Z to 20 - 32 × 0.54 = 2.72. The 33rd step is refused and leaves the position
    // exactly as it was.
    EXPECT_EQ(steps, 32);
    EXPECT_NEAR(camera.Position.Z, 2.72, 1e-9);
    const auto closest = camera.Position;
    EXPECT_FALSE(view::ZoomIn(camera));
    EXPECT_EQ(camera.Position, closest);

    camera = homeCamera();
    for (int i = 0; i < 40; ++i)
        view::ZoomOut(camera);
    // 19 steps reach 20 + 19 × 0.54 = 30.26; the remaining calls leave Z there, and Y stays at 4.
    EXPECT_NEAR(camera.Position.Z, 30.26, 1e-9);
    EXPECT_DOUBLE_EQ(camera.Position.Y, 4.0);
}

TEST(CameraZoom, TenthStepOutPassesTheDragonflyDistance)
{
    auto camera = homeCamera();
    for (int i = 0; i < 9; ++i)
        view::ZoomOut(camera);
    // After nine steps Z is 24.86; the tenth makes it 25.4.
    EXPECT_LT(camera.Position.Z, 25.0);
    view::ZoomOut(camera);
    EXPECT_NEAR(camera.Position.Z, 25.4, 1e-9);
}

TEST(CameraSwoop, TenStepsFromHome)
{
    auto camera = homeCamera();
    for (int i = 0; i < 10; ++i)
        view::SwoopStep(camera);
    // Each swoop step gives -0.54 in Z, +0.4 in Y and +0.043 rad of tilt. Ten steps give 14.6, 9.0
    // and 0.43.
    EXPECT_NEAR(camera.Position.Z, 14.6, 1e-9);
    EXPECT_NEAR(camera.Position.Y, 9.0, 1e-9);
    EXPECT_NEAR(tilt(camera), 0.43, 1e-9);
}

TEST(CameraSwoop, IgnoresTheClosestDistanceOfTheKeys)
{
    auto camera = homeCamera();
    // Starting at Z = 3, one step reaches 2.46, below the 2.72 at which ZoomIn stops.
    camera.Position.Z = 3.0;
    view::SwoopStep(camera);
    EXPECT_NEAR(camera.Position.Z, 2.46, 1e-9);
}

TEST(CameraHome, ReturnRestoresPositionAndOrientation)
{
    auto camera = homeCamera();
    platform::Vector3D homePos;
    platform::Quaternion homeOrin;
    // The home pose goes into the out-parameters. ReturnHome undoes the zoom's height, the tilt
    // and the X shift.
    view::TakeHomePose(camera, homePos, homeOrin);
    for (int i = 0; i < 5; ++i)
        view::ZoomIn(camera);
    camera.Position.X = 3.0;
    view::ReturnHome(camera, homePos, homeOrin);
    EXPECT_EQ(camera.Position, (platform::Vector3D{0.0, 5.0, 20.0}));
    EXPECT_EQ(camera.Orientation, homeOrin);
}

}  // namespace
