#pragma once
// The camera's zoom steps, shared by the arrow keys and the first-game swoop, and its home pose.
// Camera coordinates: z is the distance from the board along the z axis (20 at home, smaller is
// closer), y the height (5 at home); angles in radians.
#include "platform/scenegraph/element3d.h"

namespace view {

// One up-arrow step toward the board: rises once inside 22 units and tilts down once inside 20.
// Does nothing and returns false at or inside 3 units, the closest the keys go.
bool ZoomIn(platform::Element3D& camera);
// One down-arrow step away from the board, up to about 30 units; beyond 20 units the height is
// held at 4 so the board stays in view.
void ZoomOut(platform::Element3D& camera);
// One camera step of the first-game swoop: the zoom-in step without the closest-distance limit.
void SwoopStep(platform::Element3D& camera);

// The home pose is where the end of the opening left the camera; it is kept in the main window's
// own vector and quaternion, overwritten in place.
void TakeHomePose(const platform::Element3D& camera, platform::Vector3D& position,
                  platform::Quaternion& orientation);
void ReturnHome(platform::Element3D& camera, const platform::Vector3D& position,
                const platform::Quaternion& orientation);

}  // namespace view
