#pragma once
// Turning an element toward a point and showing scenery only while it is in view: the scene-graph
// work behind the main window's PointObjectAt and Culling, free of the window so it can be tested.
#include "platform/scenegraph/bounds3d.h"
#include "platform/scenegraph/element3d.h"
#include "platform/scenegraph/vector3d.h"

#include <functional>

// Replaces obj's orientation so that its +Z axis points from its position at target: a yaw about
// the vertical, then a pitch up or down, never a roll. Position and scale stay. A target at obj's
// own position leaves it facing +Z, level.
void FaceToward(platform::Element3D& obj, const platform::Vector3D& target);

// Shows e exactly while its own bounds (kind 2, stored on e) are in view. It is shown before the
// bounds are computed, since a hidden element's bounds may count as empty.
void CullElement(platform::Element3D& e, const std::function<bool(const platform::Bounds3D&)>& inView);
