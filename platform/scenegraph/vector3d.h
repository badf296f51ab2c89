#pragma once
#include <cmath>
#include <glm/vec3.hpp>

namespace platform {

// A point or direction in scene units; its components are plain fields, so setting one moves
// whatever holds the vector at once.
struct Vector3D {
    double X = 0.0;
    double Y = 0.0;
    double Z = 0.0;

    Vector3D() = default;
    Vector3D(double x, double y, double z) : X(x), Y(y), Z(z) {}
    explicit Vector3D(const glm::dvec3& v) : X(v.x), Y(v.y), Z(v.z) {}

    glm::dvec3 toGlm() const { return {X, Y, Z}; }
    double Length() const { return std::sqrt(X * X + Y * Y + Z * Z); }
    // Scales to length 1; a zero vector stays zero.
    void Normalize()
    {
        const double len = Length();
        if (len > 0.0) {
            X /= len;
            Y /= len;
            Z /= len;
        }
    }
    double Dot(const Vector3D& o) const { return X * o.X + Y * o.Y + Z * o.Z; }

    friend Vector3D operator+(const Vector3D& a, const Vector3D& b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z}; }
    friend Vector3D operator-(const Vector3D& a, const Vector3D& b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }
    friend Vector3D operator*(const Vector3D& a, double s) { return {a.X * s, a.Y * s, a.Z * s}; }
    friend bool operator==(const Vector3D&, const Vector3D&) = default;
};

}  // namespace platform
