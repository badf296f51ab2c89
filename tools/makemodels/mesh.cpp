/*
 * Builds triangle meshes as parallel points and normals arrays plus an index list read in triples,
 * wound counter-clockwise as seen from outside. BoxBetween writes six flat faces, Lathe spins a
 * (radius, height) profile around Y, Tube sweeps rings along a 3D path, and Slab extrudes an (x,
 * z) outline between two heights. Sphere, Ellipsoid, Cylinder and Rod are built from these. Append
 * and Moved combine and place meshes, while Transform keeps normals and winding consistent under
 * the matrix.
 */
#include "mesh.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat3x3.hpp>

#include <cmath>
#include <numbers>

namespace makemodels {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// Outward normal of a profile segment: to the right of the walking direction.
glm::vec2 SegmentNormal(glm::vec2 a, glm::vec2 b) {
    const glm::vec2 d = b - a;
    const float length = glm::length(d);
    // Example: a segment from (0,0) to (1,0) gets the normal (0,-1). A zero-length segment, as
    // from two equal profile points, falls back to +X instead of dividing by zero.
    return length > 0.0f ? glm::vec2(d.y, -d.x) / length : glm::vec2(1.0f, 0.0f);
}

// The normal at a profile point shared by two segments: their mean where they meet smoothly.
glm::vec2 JoinNormal(glm::vec2 own, glm::vec2 neighbour) {
    // When the two unit normals differ by more than about 45 degrees (dot below 0.7), the corner
    // stays sharp. CylinderProfile's right-angle corners have dot 0 and so keep separate normals.
    if (glm::dot(own, neighbour) < 0.7f) return own;
    return glm::normalize(own + neighbour);
}

glm::vec3 AnyPerpendicular(glm::vec3 t) {
    // Uses Y unless t is nearly parallel to it, where the cross product would shrink towards zero
    // and normalize would be unstable.
    const glm::vec3 axis = std::abs(t.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    return glm::normalize(glm::cross(axis, t));
}

}  // namespace

void Mesh::Append(const Mesh& other) {
    // Other's indices are shifted by the current vertex count so they land on its copied vertices;
    // with 8 points already here, its index 0 becomes 8.
    const auto base = static_cast<std::uint32_t>(points.size());
    points.insert(points.end(), other.points.begin(), other.points.end());
    normals.insert(normals.end(), other.normals.begin(), other.normals.end());
    for (auto i : other.indices) indices.push_back(base + i);
}

void Mesh::Transform(const glm::mat4& m) {
    // Normals go through the inverse transpose, so non-uniform scales such as Ellipsoid's leave
    // them perpendicular to the surface. They are renormalised after.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(m)));
    for (auto& p : points) p = glm::vec3(m * glm::vec4(p, 1.0f));
    for (auto& n : normals) n = glm::normalize(normalMatrix * n);
    // A mirroring matrix, such as ScaleBy(-1, 1, 1) in Mirrored, has a negative determinant and
    // turns every triangle inside out. Swapping two corners restores the outward winding.
    if (glm::determinant(glm::mat3(m)) < 0.0f)
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
}

std::uint32_t Mesh::AddVertex(glm::vec3 p, glm::vec3 n) {
    points.push_back(p);
    normals.push_back(n);
    // Returns the new vertex's index for later AddTriangle calls.
    return static_cast<std::uint32_t>(points.size() - 1);
}

void Mesh::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    indices.insert(indices.end(), {a, b, c});
}

Mesh Box(glm::vec3 size) { return BoxBetween(-0.5f * size, 0.5f * size); }

Mesh BoxBetween(glm::vec3 lo, glm::vec3 hi) {
    Mesh mesh;
    // Each face: its normal axis and sign; corners walk counter-clockwise seen from outside.
    for (int axis = 0; axis < 3; ++axis) {
        for (int side = 0; side < 2; ++side) {
            glm::vec3 n(0.0f);
            n[axis] = side ? 1.0f : -1.0f;
            // u and v are the other two axes in cyclic order; for example, axis 0 (X) gives u = Y
            // and v = Z.
            const int u = (axis + 1) % 3;
            const int v = (axis + 2) % 3;
            glm::vec3 corner[4];
            const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
            for (int k = 0; k < 4; ++k) {
                glm::vec3 p;
                p[axis] = side ? hi[axis] : lo[axis];
                p[u] = uv[k][0] ? hi[u] : lo[u];
                p[v] = uv[k][1] ? hi[v] : lo[v];
                corner[k] = p;
            }
            std::uint32_t id[4];
            // Every face gets four vertices of its own, 24 in all. Each corner therefore appears
            // three times with three normals, and the edges stay sharp.
            for (int k = 0; k < 4; ++k) id[k] = mesh.AddVertex(corner[k], n);
            // u × v points along +axis, so the order 0-1-2-3 faces +axis.
            if (side) {
                mesh.AddTriangle(id[0], id[1], id[2]);
                mesh.AddTriangle(id[0], id[2], id[3]);
            } else {
                mesh.AddTriangle(id[0], id[2], id[1]);
                mesh.AddTriangle(id[0], id[3], id[2]);
            }
        }
    }
    return mesh;
}

Mesh Lathe(const std::vector<glm::vec2>& profile, int segments) {
    Mesh mesh;
    const std::size_t count = profile.size();
    for (std::size_t k = 0; k + 1 < count; ++k) {
        const glm::vec2 a = profile[k];
        const glm::vec2 b = profile[k + 1];
        const glm::vec2 own = SegmentNormal(a, b);
        const glm::vec2 na = k > 0 ? JoinNormal(own, SegmentNormal(profile[k - 1], a)) : own;
        const glm::vec2 nb = k + 2 < count ? JoinNormal(own, SegmentNormal(b, profile[k + 2])) : own;
        const auto base = static_cast<std::uint32_t>(mesh.points.size());
        // j runs up to segments inclusive, but phi uses j % segments, so the closing ring repeats
        // the first angle exactly and float rounding leaves no seam gap.
        for (int j = 0; j <= segments; ++j) {
            const float phi = kTwoPi * static_cast<float>(j % segments) / static_cast<float>(segments);
            const float s = std::sin(phi);
            const float c = std::cos(phi);
            mesh.AddVertex({a.x * s, a.y, a.x * c}, glm::normalize(glm::vec3(na.x * s, na.y, na.x * c)));
            mesh.AddVertex({b.x * s, b.y, b.x * c}, glm::normalize(glm::vec3(nb.x * s, nb.y, nb.x * c)));
        }
        for (int j = 0; j < segments; ++j) {
            // Vertices are interleaved: a0 and b0 are the pair at step j, and a1 and b1 the pair
            // at step j+1.
            const std::uint32_t a0 = base + 2 * j, b0 = a0 + 1, a1 = a0 + 2, b1 = a0 + 3;
            // A triangle with two corners on the axis (radius 0) would have no area, so it is
            // skipped. At a cap centre, only one triangle per quad is kept.
            if (a.x > 0.0f) mesh.AddTriangle(a0, a1, b0);
            if (b.x > 0.0f) mesh.AddTriangle(a1, b1, b0);
        }
    }
    return mesh;
}

std::vector<glm::vec2> CylinderProfile(float radius, float y0, float y1) {
    return {{0, y0}, {radius, y0}, {radius, y1}, {0, y1}};
}

std::vector<glm::vec2> ConeProfile(float radius0, float radius1, float y0, float y1) {
    std::vector<glm::vec2> p{{0, y0}, {radius0, y0}, {radius1, y1}};
    // With radius1 at 0, the profile ends at the tip and no top cap is closed.
    if (radius1 > 0.0f) p.push_back({0, y1});
    return p;
}

std::vector<glm::vec2> SphereProfile(float radius, int stacks) {
    std::vector<glm::vec2> p;
    for (int i = 0; i <= stacks; ++i) {
        const float theta = std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(stacks);
        p.push_back({radius * std::sin(theta), -radius * std::cos(theta)});
    }
    // sin(pi) is not exactly zero in float, so both poles are pinned to the axis. That lets Lathe
    // drop the triangles that would collapse there.
    p.front().x = 0.0f;
    p.back().x = 0.0f;
    return p;
}

Mesh Sphere(float radius, int segments, int stacks) {
    return Lathe(SphereProfile(radius, stacks), segments);
}

Mesh Ellipsoid(glm::vec3 radii, int segments, int stacks) {
    // The unit sphere's normals are corrected for the non-uniform scale by Transform.
    return Moved(Sphere(1.0f, segments, stacks), ScaleBy(radii));
}

Mesh Cylinder(float radius, float y0, float y1, int segments) {
    return Lathe(CylinderProfile(radius, y0, y1), segments);
}

Mesh Tube(const std::vector<glm::vec3>& path, const std::vector<float>& radii, int sides) {
    Mesh mesh;
    const std::size_t count = path.size();
    // A path with fewer than two points yields an empty mesh. radii needs one entry per path
    // point.
    if (count < 2) return mesh;
    std::vector<glm::vec3> tangents(count);
    for (std::size_t i = 0; i < count; ++i) {
        // End points use one-sided differences and inner points use the chord between their
        // neighbours. For example, (0,0,0), (0,1,0), (0,3,0) gives +Y at all three.
        const glm::vec3 d = path[std::min(i + 1, count - 1)] - path[i > 0 ? i - 1 : 0];
        tangents[i] = glm::normalize(d);
    }
    // Parallel transport keeps the rings from twisting along the path.
    glm::vec3 normal = AnyPerpendicular(tangents[0]);
    std::vector<std::uint32_t> ringStart(count);
    for (std::size_t i = 0; i < count; ++i) {
        const glm::vec3 t = tangents[i];
        // Each ring's normal is the previous ring's normal with its component along the new
        // tangent removed.
        normal = glm::normalize(normal - glm::dot(normal, t) * t);
        const glm::vec3 binormal = glm::cross(t, normal);
        ringStart[i] = static_cast<std::uint32_t>(mesh.points.size());
        for (int j = 0; j < sides; ++j) {
            const float theta = kTwoPi * static_cast<float>(j) / static_cast<float>(sides);
            const glm::vec3 dir = std::cos(theta) * normal + std::sin(theta) * binormal;
            mesh.AddVertex(path[i] + radii[i] * dir, dir);
        }
    }
    for (std::size_t i = 0; i + 1 < count; ++i)
        for (int j = 0; j < sides; ++j) {
            // The modulo wraps the last side back to the ring's first vertex.
            const std::uint32_t a0 = ringStart[i] + j, a1 = ringStart[i] + (j + 1) % sides;
            const std::uint32_t b0 = ringStart[i + 1] + j, b1 = ringStart[i + 1] + (j + 1) % sides;
            mesh.AddTriangle(a0, a1, b0);
            mesh.AddTriangle(a1, b1, b0);
        }
    // Flat caps, each with its own vertices so the rim stays sharp.
    for (int end = 0; end < 2; ++end) {
        const std::size_t i = end ? count - 1 : 0;
        const glm::vec3 n = end ? tangents[i] : -tangents[i];
        const std::uint32_t centre = mesh.AddVertex(path[i], n);
        const auto rim = static_cast<std::uint32_t>(mesh.points.size());
        // The rim copies the ring's positions but carries the cap normal.
        for (int j = 0; j < sides; ++j) mesh.AddVertex(mesh.points[ringStart[i] + j], n);
        for (int j = 0; j < sides; ++j) {
            const std::uint32_t a = rim + j, b = rim + (j + 1) % sides;
            // The winding is reversed at the start cap so that both caps face outward along their
            // ±tangent normals.
            if (end) mesh.AddTriangle(centre, a, b);
            else mesh.AddTriangle(centre, b, a);
        }
    }
    return mesh;
}

Mesh Tube(const std::vector<glm::vec3>& path, float radius, int sides) {
    return Tube(path, std::vector<float>(path.size(), radius), sides);
}

Mesh Rod(glm::vec3 a, glm::vec3 b, float radius, int sides) { return Tube({a, b}, radius, sides); }

Mesh Slab(const std::vector<glm::vec2>& outline, float y0, float y1) {
    Mesh mesh;
    const auto n = static_cast<std::uint32_t>(outline.size());
    // The mesh is empty here, so top is 0 and bottom is n.
    const auto top = static_cast<std::uint32_t>(mesh.points.size());
    for (auto p : outline) mesh.AddVertex({p.x, y1, p.y}, {0, 1, 0});
    const auto bottom = static_cast<std::uint32_t>(mesh.points.size());
    for (auto p : outline) mesh.AddVertex({p.x, y0, p.y}, {0, -1, 0});
    // An outline counter-clockwise in the (x, z) plane faces -Y in its own order, so the top fan
    // runs backwards.
    for (std::uint32_t i = 1; i + 1 < n; ++i) {
        // Both caps are fans from the first outline point. That covers the outline correctly when
        // every point is visible from it, as in a convex outline.
        mesh.AddTriangle(top, top + i + 1, top + i);
        mesh.AddTriangle(bottom, bottom + i, bottom + i + 1);
    }
    for (std::uint32_t i = 0; i < n; ++i) {
        const glm::vec2 a = outline[i], b = outline[(i + 1) % n];
        const glm::vec2 d = glm::normalize(b - a);
        // The side normal is d turned a quarter turn, the same rule as SegmentNormal. It points
        // outward for a counter-clockwise outline.
        const glm::vec3 side(d.y, 0.0f, -d.x);
        // Each side quad has its own four vertices, so the side edges stay sharp.
        const std::uint32_t q = mesh.AddVertex({a.x, y0, a.y}, side);
        mesh.AddVertex({b.x, y0, b.y}, side);
        mesh.AddVertex({b.x, y1, b.y}, side);
        mesh.AddVertex({a.x, y1, a.y}, side);
        mesh.AddTriangle(q, q + 2, q + 1);
        mesh.AddTriangle(q, q + 3, q + 2);
    }
    return mesh;
}

glm::mat4 Translate(glm::vec3 v) { return glm::translate(glm::mat4(1.0f), v); }
glm::mat4 RotateX(float a) { return glm::rotate(glm::mat4(1.0f), a, {1, 0, 0}); }
glm::mat4 RotateZ(float a) { return glm::rotate(glm::mat4(1.0f), a, {0, 0, 1}); }
glm::mat4 ScaleBy(glm::vec3 s) { return glm::scale(glm::mat4(1.0f), s); }

// Takes the mesh by value, so the caller's mesh is left unchanged.
Mesh Moved(Mesh mesh, const glm::mat4& m) {
    mesh.Transform(m);
    return mesh;
}

}  // namespace makemodels
