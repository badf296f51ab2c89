#pragma once
// Triangle meshes for the model generator: a few primitives (box, lathe, tube, slab), each
// with outward normals and counter-clockwise faces seen from outside.
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

namespace makemodels {

struct Mesh {
    std::vector<glm::vec3> points;
    std::vector<glm::vec3> normals;
    std::vector<std::uint32_t> indices;  // three a triangle

    void Append(const Mesh& other);
    void Transform(const glm::mat4& m);
    std::uint32_t AddVertex(glm::vec3 p, glm::vec3 n);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    std::size_t TriangleCount() const { return indices.size() / 3; }
};

// A box of the given size centred on the origin.
Mesh Box(glm::vec3 size);
// A box whose corners lie at min and max.
Mesh BoxBetween(glm::vec3 min, glm::vec3 max);

// Revolves a profile (r, y) about the Y axis. Walk the profile with the solid on the left
// (counter-clockwise round the cross-section); corners sharper than ~45° stay sharp.
Mesh Lathe(const std::vector<glm::vec2>& profile, int segments);

// Profiles for Lathe.
std::vector<glm::vec2> CylinderProfile(float radius, float y0, float y1);
std::vector<glm::vec2> ConeProfile(float radius0, float radius1, float y0, float y1);
std::vector<glm::vec2> SphereProfile(float radius, int stacks);

Mesh Sphere(float radius, int segments, int stacks);
Mesh Ellipsoid(glm::vec3 radii, int segments, int stacks);
Mesh Cylinder(float radius, float y0, float y1, int segments);

// A tube of the given radii swept along a path, with flat end caps.
Mesh Tube(const std::vector<glm::vec3>& path, const std::vector<float>& radii, int sides);
Mesh Tube(const std::vector<glm::vec3>& path, float radius, int sides);
// A straight rod from a to b.
Mesh Rod(glm::vec3 a, glm::vec3 b, float radius, int sides);

// A convex polygon in the (x, z) plane, counter-clockwise with x to the right and z up, extruded
// from y0 to y1.
Mesh Slab(const std::vector<glm::vec2>& outline, float y0, float y1);

// Transform helpers.
glm::mat4 Translate(glm::vec3 v);
glm::mat4 RotateX(float radians);
glm::mat4 RotateZ(float radians);
glm::mat4 ScaleBy(glm::vec3 s);
Mesh Moved(Mesh mesh, const glm::mat4& m);

}  // namespace makemodels
