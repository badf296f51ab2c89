#pragma once
#include "platform/scenegraph/vector3d.h"

namespace platform {

// A bounding volume in scene space. Kind 1 is an axis-aligned box (Min, Max); kind 2 a sphere
// (Center, Radius). Kind 0 means nothing to bound (no shapes).
struct Bounds3D {
    int Kind = 0;
    Vector3D Min;
    Vector3D Max;
    Vector3D Center;
    double Radius = 0.0;

    bool IsEmpty() const { return Kind == 0; }
};

}  // namespace platform
