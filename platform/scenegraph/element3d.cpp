/*
 * Turns and moves an element within its own frame, and builds its model matrix from Position,
 * Orientation and Scale.
 */
#include "platform/scenegraph/element3d.h"

#include <glm/gtc/matrix_transform.hpp>

namespace platform {

void Element3D::turnLocal(const Vector3D& axis, double radians)
{
    // Multiplying on the right turns about the element's own axes, not the scene's; normalizing
    // keeps rounding from building up over many turns.
    Orientation = Orientation * Quaternion::FromAxisAngle(axis, radians);
    Orientation.Normalize();
}

void Element3D::Yaw(double radians) { turnLocal({0, 1, 0}, radians); }
void Element3D::Pitch(double radians) { turnLocal({1, 0, 0}, radians); }
void Element3D::Roll(double radians) { turnLocal({0, 0, 1}, radians); }

Vector3D Element3D::Forward() const { return Orientation.Transform({0, 0, 1}); }

void Element3D::MoveForward(double d)
{
    // Transform normalizes first, so f is unit length and d is in scene units.
    const Vector3D f = Forward();
    Position.X += f.X * d;
    Position.Y += f.Y * d;
    Position.Z += f.Z * d;
}

// Kind 0 means nothing is stored yet, so the first call computes a box.
void Element3D::UpdateBounds() { Bounds = ComputeBounds(Bounds.Kind == 0 ? 1 : Bounds.Kind); }

glm::dmat4 Element3D::ModelMatrix() const
{
    // Applied to a vertex from right to left: scaled, then turned, then moved.
    glm::dmat4 m = glm::translate(glm::dmat4(1.0), Position.toGlm());
    m *= glm::mat4_cast(glm::normalize(Orientation.toGlm()));
    return glm::scale(m, glm::dvec3(Scale));
}

}  // namespace platform
