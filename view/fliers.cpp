/*
 * Advances the birds' fly-by and the dragonfly's flight by one step per call, changing only
 * positions and visibility. The caller keeps the step length and the dragonfly's fly state between
 * calls.
 */
#include "view/fliers.h"

#include "platform/runtime.h"

namespace view {

namespace {

constexpr double kParkedY = 50.0;

void setStart(platform::Element3D& e, double x, double y, double z)
{
    e.Position.Y = y;
    e.Position.X = x;
    e.Position.Z = z;
}

}  // namespace

void PlaceBirdsAtStart(platform::Element3D& bird, platform::Element3D& bird2)
{
    setStart(bird, -10.0, 6.5, 20.0);
    setStart(bird2, -20.0, 6.5, -10.0);
}

bool StepBirdPair(platform::Element3D& bird, platform::Element3D& bird2, double step)
{
    bird.Position.Z -= step;
    bird.Position.X += step;
    bird2.Position.X += 1.5 * step;
    bird2.Position.Z += step;
    bird2.Position.Y += 0.1 * step;
    // With a step of kBirdStep (0.5), the first bird starts at z 20, reaches exactly -20 on the
    // 80th step, and is parked on the 81st.
    if (bird.Position.Z >= -20.0)
        return false;
    bird.Position.Y = kParkedY;
    bird2.Position.Y = kParkedY;
    return true;
}

bool StepDragonfly(platform::Element3D& dragonfly, std::int32_t& fly, double cameraZ)
{
    if (cameraZ > 25.0)
        fly = 1;
    if (fly != 1)
        return false;
    bool moved = false;
    if (dragonfly.Position.Y < 30.0) {
        dragonfly.Position.X += 0.25;
        dragonfly.Position.Y += 0.25;
        dragonfly.Position.Z += 0.5;
        moved = true;
    }
    // This is checked after the climb, so a step that lifts it past 29.9, say from 29.75 to 30,
    // hides it and still reports a move.
    if (dragonfly.Position.Y > 29.9) {
        fly = 0;
        dragonfly.Visible = false;
    }
    return moved;
}

bool BirdsDrawn() { return static_cast<int>(platform::Rnd() * 600.0) == 100; }

}  // namespace view
