#pragma once
#include "platform/scenegraph/bounds3d.h"
#include "platform/scenegraph/quaternion.h"
#include "platform/scenegraph/vector3d.h"

#include <glm/mat4x4.hpp>

namespace platform {

// Anything placed in the scene. Forward is the element's +Z axis turned by its Orientation;
// turns are right-handed and relative to the element's own axes, so a positive Pitch tilts the
// forward direction downward.
class Element3D {
public:
    virtual ~Element3D() = default;

    Vector3D Position;
    Quaternion Orientation;
    double Scale = 1.0;
    bool Visible = true;
    bool RenderBackFaces = false;
    Bounds3D Bounds;

    void Yaw(double radians);   // about the element's own vertical (Y) axis
    void Pitch(double radians); // about its own side (X) axis
    void Roll(double radians);  // about its own front (Z) axis
    // Moves d scene units along the forward direction, whatever the Scale.
    void MoveForward(double d);
    Vector3D Forward() const;

    // The bounding volume of the given kind (1 box, 2 sphere) as the element stands now.
    virtual Bounds3D ComputeBounds(int kind) const = 0;
    // Recomputes the stored Bounds, keeping their kind (kind 1 when none was stored yet).
    void UpdateBounds();

    // Scale, then Orientation, then Position.
    glm::dmat4 ModelMatrix() const;

protected:
    Element3D() = default;
    Element3D(const Element3D&) = default;
    Element3D& operator=(const Element3D&) = default;

private:
    void turnLocal(const Vector3D& axis, double radians);
};

}  // namespace platform
