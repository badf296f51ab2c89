/*
 * Drives the opening motion tick by tick, as the opening timer would. The camera's approach steps
 * every tick until it arrives home, and from then on the bird pair and the title step each tick
 * until the birds report done. The tests pin the start pose, the ticks of the birds' call, of
 * arrival and of the end, and show that a camera nudged by swoop steps still finishes.
 */
#include "view/opening_motion.h"

#include "view/camera_moves.h"
#include "view/fliers.h"

#include "platform/scenegraph/object3d.h"

#include <gtest/gtest.h>

namespace {

// The motion of the opening tick by tick, as the opening timer runs it.
struct Opening {
    platform::Object3D camera, bird, bird2, title;
    int ticks = 0;
    int birdsCallTick = 0;
    int arrivalTick = 0;

    Opening()
    {
        camera.Position = {0.0, 5.0, 20.0};
        title.Position = {0.0, 2.0, 20.0};
        view::PlaceCameraForOpening(camera);
        view::PlaceBirdsAtStart(bird, bird2);
    }

    // One tick; true when the opening ended.
    bool tick()
    {
        ++ticks;
        if (view::StepApproach(camera).birdsCall)
            birdsCallTick = ticks;
        if (!view::CameraArrived(camera))
            return false;
        if (arrivalTick == 0)
            arrivalTick = ticks;
        const bool done = view::StepBirdPair(bird, bird2, view::kBirdStep);
        view::StepTitle(title);
        return done;
    }

    void runToEnd()
    {
        // ASSERT_LT returns from runToEnd when it fails, so an opening that never ends fails after
        // 1000 ticks instead of hanging.
        while (!tick())
            ASSERT_LT(ticks, 1000) << "the opening never ends";
    }
};

TEST(OpeningMotion, StartsHighAndFarBeyondTheBoard)
{
    Opening o;
    EXPECT_EQ(o.camera.Position, (platform::Vector3D{0.0, 53.75, -110.0}));
}

TEST(OpeningMotion, EndsOnTick210AtTheHomePose)
{
    Opening o;
    o.runToEnd();
    // Arrival on tick 130 and the end on tick 210 give 81 ticks of bird and title steps, counting
    // the arrival tick itself.
    EXPECT_EQ(o.arrivalTick, 130);
    EXPECT_EQ(o.birdsCallTick, 129);
    EXPECT_EQ(o.ticks, 210);
    EXPECT_EQ(o.camera.Position, (platform::Vector3D{0.0, 5.0, 20.0}));
    EXPECT_EQ(o.camera.Orientation, platform::Quaternion{});
    EXPECT_NEAR(o.title.Position.Z, -8.35, 1e-9);
    EXPECT_DOUBLE_EQ(o.bird.Position.Y, 50.0);
}

TEST(OpeningMotion, EndsEvenWhenTheCameraWasNudgedOffItsPath)
{
    Opening o;
    for (int i = 0; i < 3; ++i) {  // a swoop step slipped in during the approach
        o.tick();
        view::SwoopStep(o.camera);
    }
    o.runToEnd();
    EXPECT_GE(o.camera.Position.Z, 20.0);
    EXPECT_LT(o.camera.Position.Z, 21.0);
    // The same 81 bird ticks as in the undisturbed run, so the nudge changes only when arrival
    // happens, not how long the fly-by lasts.
    EXPECT_EQ(o.ticks - o.arrivalTick + 1, 81);
}

TEST(OpeningMotion, ApproachStopsAtHome)
{
    platform::Object3D camera;
    camera.Position = {0.0, 5.0, 20.0};
    const auto step = view::StepApproach(camera);
    EXPECT_FALSE(step.moved);
    EXPECT_EQ(camera.Position, (platform::Vector3D{0.0, 5.0, 20.0}));
}

}  // namespace
