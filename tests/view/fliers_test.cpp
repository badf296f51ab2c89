/*
 * Checks the scenery fliers. PlaceBirdsAtStart sets both birds to fixed start points wherever they
 * were left. StepBirdPair answers true on the step that ends the fly-by, with both birds parked
 * high. StepDragonfly starts a climb only when the camera distance passed in is far enough,
 * records the flight in fly, and hides the dragonfly at the top. BirdsDrawn draws through the
 * runtime's Rnd, which FixedDraw fixes per row.
 */
#include "view/fliers.h"

#include "platform/runtime.h"
#include "platform/scenegraph/object3d.h"

#include <gtest/gtest.h>

namespace {

TEST(BirdFlyBy, TakesEightyOneStepsAndParksBothBirds)
{
    platform::Object3D bird, bird2;
    // This leftover position shows that PlaceBirdsAtStart overwrites wherever the bird was.
    bird.Position = {7.0, 50.0, -3.0};  // parked by an earlier fly-by
    view::PlaceBirdsAtStart(bird, bird2);
    EXPECT_EQ(bird.Position, (platform::Vector3D{-10.0, 6.5, 20.0}));
    EXPECT_EQ(bird2.Position, (platform::Vector3D{-20.0, 6.5, -10.0}));

    // Counting starts at 1, so the total includes the final call that answers true.
    int steps = 1;
    while (!view::StepBirdPair(bird, bird2, view::kBirdStep))
        ++steps;
    EXPECT_EQ(steps, 81);  // after 80 steps bird stands at exactly -20, which is not yet past
    EXPECT_EQ(bird.Position, (platform::Vector3D{30.5, 50.0, -20.5}));
    EXPECT_DOUBLE_EQ(bird2.Position.X, 40.75);
    EXPECT_DOUBLE_EQ(bird2.Position.Y, 50.0);
    EXPECT_DOUBLE_EQ(bird2.Position.Z, 30.5);
}

TEST(Dragonfly, RestsUntilTheCameraIsPulledBack)
{
    platform::Object3D dfly;
    dfly.Position = {-10.0, 1.0, 5.0};
    std::int32_t fly = 0;
    // At a distance of 25.0 nothing starts: fly stays 0 and the position is untouched.
    EXPECT_FALSE(view::StepDragonfly(dfly, fly, 25.0));
    EXPECT_EQ(fly, 0);
    EXPECT_EQ(dfly.Position, (platform::Vector3D{-10.0, 1.0, 5.0}));
}

TEST(Dragonfly, ClimbsAwayOnceStartedAndHidesAtTheTop)
{
    platform::Object3D dfly;
    dfly.Position = {-10.0, 1.0, 5.0};
    std::int32_t fly = 0;
    // At 25.4 the flight starts on this very call, setting fly to 1.
    ASSERT_TRUE(view::StepDragonfly(dfly, fly, 25.4));
    EXPECT_EQ(fly, 1);
    int steps = 1;
    while (fly == 1) {
        // the flight goes on after the camera has come back closer
        EXPECT_TRUE(view::StepDragonfly(dfly, fly, 20.0));
        ++steps;
    }
    // The 116 calls include the starting one. The climb ends hidden at Y 30, with fly back at 0.
    EXPECT_EQ(steps, 116);
    EXPECT_FALSE(dfly.Visible);
    EXPECT_DOUBLE_EQ(dfly.Position.Y, 30.0);

    // Pulled back again later: found already at the top, it is hidden at once and does not move.
    dfly.Visible = true;
    EXPECT_FALSE(view::StepDragonfly(dfly, fly, 26.0));
    EXPECT_EQ(fly, 0);
    EXPECT_FALSE(dfly.Visible);
}

// Rnd always answers the same value, so each table row decides the draw exactly; the clock and the
// yield do nothing.
class FixedDraw : public platform::Runtime {
public:
    explicit FixedDraw(double r) : r_(r) {}
    double Rnd() override { return r_; }
    std::int64_t Ticks() override { return 0; }
    double Microseconds() override { return 0.0; }
    void DoEvents() override {}

private:
    double r_;
};

TEST(BirdDraw, OneChanceInSixHundred)
{
    const struct {
        double rnd;
        bool drawn;
    } rows[] = {{0.0, false}, {100.0 / 600.0, true}, {100.99 / 600.0, true}, {101.0 / 600.0, false}, {0.99, false}};
    for (const auto& row : rows) {
        FixedDraw draw(row.rnd);
        // The fixed runtime is installed for the lifetime of scoped, one per row.
        platform::ScopedRuntime scoped(draw);
        EXPECT_EQ(view::BirdsDrawn(), row.drawn) << row.rnd;
    }
}

}  // namespace
