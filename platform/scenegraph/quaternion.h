#pragma once
#include "platform/scenegraph/vector3d.h"

#include <glm/gtc/quaternion.hpp>

namespace platform {

// A rotation (W, X, Y, Z) whose components are plain fields, set one by one. Right-handed;
// the default is no turn.
struct Quaternion {
    double W = 1.0;
    double X = 0.0;
    double Y = 0.0;
    double Z = 0.0;

    Quaternion() = default;
    Quaternion(double w, double x, double y, double z) : W(w), X(x), Y(y), Z(z) {}
    explicit Quaternion(const glm::dquat& q) : W(q.w), X(q.x), Y(q.y), Z(q.z) {}

    // A turn of `angle` radians about `axis` (need not be unit length).
    static Quaternion FromAxisAngle(const Vector3D& axis, double angle);

    glm::dquat toGlm() const { return glm::dquat(W, X, Y, Z); }
    // Sets this to the orientation a fraction t of the way from a (t = 0) to b (t = 1).
    void SetBetween(const Quaternion& a, const Quaternion& b, double t);
    // v turned by this orientation.
    Vector3D Transform(const Vector3D& v) const;
    void Normalize();

    // Hamilton product: (a * b).Transform(v) == a.Transform(b.Transform(v)).
    friend Quaternion operator*(const Quaternion& a, const Quaternion& b) { return Quaternion(a.toGlm() * b.toGlm()); }
    friend bool operator==(const Quaternion&, const Quaternion&) = default;
};

}  // namespace platform
