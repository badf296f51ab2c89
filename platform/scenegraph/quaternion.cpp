/*
 * Builds, blends and applies rotations through glm, normalizing inputs so that a quaternion which
 * is not unit length still acts as a pure turn.
 */
#include "platform/scenegraph/quaternion.h"

#include <cmath>

namespace platform {

Quaternion Quaternion::FromAxisAngle(const Vector3D& axis, double angle)
{
    Vector3D unit = axis;
    // A zero axis stays zero, leaving only W = cos(angle/2).
    unit.Normalize();
    const double s = std::sin(angle / 2.0);
    // Half angles: a quarter turn gives W = cos 45° ≈ 0.707.
    return {std::cos(angle / 2.0), unit.X * s, unit.Y * s, unit.Z * s};
}

void Quaternion::SetBetween(const Quaternion& a, const Quaternion& b, double t)
{
    *this = Quaternion(glm::slerp(glm::normalize(a.toGlm()), glm::normalize(b.toGlm()), t));
}

Vector3D Quaternion::Transform(const Vector3D& v) const
{
    return Vector3D(glm::normalize(toGlm()) * v.toGlm());
}

void Quaternion::Normalize()
{
    const double len = std::sqrt(W * W + X * X + Y * Y + Z * Z);
    if (len > 0.0)
        *this = {W / len, X / len, Y / len, Z / len};
    else
        *this = {};
}

}  // namespace platform
