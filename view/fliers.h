#pragma once
// The birds' fly-by and the dragonfly's flight, one step per tick, over the scene-graph model.
// Distances in scene units.
#include "platform/scenegraph/element3d.h"

#include <cstdint>

namespace view {

// The step length of a fly-by; every bird displacement is a multiple of it.
constexpr double kBirdStep = 0.5;

// Puts the birds at their start poses, (-10, 6.5, 20) and (-20, 6.5, -10).
void PlaceBirdsAtStart(platform::Element3D& bird, platform::Element3D& bird2);
// One step of a fly-by. When the first bird has passed z -20 both are parked out of sight
// (y 50, x and z kept) and the result is true.
bool StepBirdPair(platform::Element3D& bird, platform::Element3D& bird2, double step);

// Once the camera is pulled back beyond 25 units the dragonfly flies off up and away: one climb
// per tick until it passes y 29.9, where it is hidden and `fly` returns to 0.
// `fly` is 0 at rest, 1 flying. True when the dragonfly moved.
bool StepDragonfly(platform::Element3D& dragonfly, std::int32_t& fly, double cameraZ);

// The 1-in-600 draw with which a turning arrow key calls the birds.
bool BirdsDrawn();

}  // namespace view
