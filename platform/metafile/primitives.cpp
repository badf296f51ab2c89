/*
 * Tessellates the analytic shapes as a unit shape mapped through a Frame. Mapper turns unit
 * coordinates into points (origin plus the axes) and into normals (the inverse-transpose of the
 * axis matrix), so stretched or skewed frames keep their normals perpendicular. addRevolution
 * sweeps a profile about the orientation axis into a grid of quads, addCap adds flat discs, and
 * MakeTorus builds its own grid. Every Make function ends with fixWinding, which reverses each
 * triangle when the axes form a mirrored frame.
 */
#include "platform/metafile/primitives.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

namespace platform::metafile {

namespace {

constexpr float kTwoPi = 6.28318530718f;
constexpr float kPi = 3.14159265359f;

// Maps the unit shape's coordinates (u along major, v along minor, w along orientation).
struct Mapper {
    const Frame& f;
    // Columns are major, minor, orientation. Example: with axes (2,0,0), (0,1,0), (0,0,1) the unit
    // normal (1,1,0) becomes (0.5,1,0), the true normal of the stretched surface at that point.
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(f.majorRadius, f.minorRadius, f.orientation)));

    glm::vec3 Point(float u, float v, float w) const { return f.origin + f.majorRadius * u + f.minorRadius * v + f.orientation * w; }
    glm::vec3 Normal(float u, float v, float w) const
    {
        const glm::vec3 n = normalMatrix * glm::vec3(u, v, w);
        const float len = glm::length(n);
        // Zero or NaN lengths fall back to world +z, not to the frame's axis.
        return len > 1e-12f ? n / len : glm::vec3(0.0f, 0.0f, 1.0f);
    }
};

// Keeps points and pointNormals the same length and returns the new point's index.
std::uint32_t addPoint(Piece& p, const glm::vec3& at, const glm::vec3& normal)
{
    p.points.push_back(at);
    p.pointNormals.push_back(normal);
    return static_cast<std::uint32_t>(p.points.size() - 1);
}

void addQuad(Piece& p, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d)
{
    // Splits the quad along a–c into two triangles with the quad's winding.
    p.triangles.insert(p.triangles.end(), {a, b, c, a, c, d});
}

// A surface of revolution about the orientation axis: profile(t) gives (radius, height) and the
// unit-frame normal's (radial, axial) parts for t from 0 to 1 in `rows` steps.
template <typename Profile>
void addRevolution(Piece& p, const Mapper& m, int rows, Profile profile)
{
    const auto base = static_cast<std::uint32_t>(p.points.size());
    for (int r = 0; r <= rows; ++r) {
        const auto [radius, height, nRadial, nAxial] = profile(static_cast<float>(r) / static_cast<float>(rows));
        // s runs to kRoundSteps inclusive, so each ring has 25 points and the seam point is
        // doubled; seams then need no wrap-around in the indices.
        for (int s = 0; s <= kRoundSteps; ++s) {
            const float a = kTwoPi * static_cast<float>(s) / kRoundSteps;
            const float cu = std::cos(a), sv = std::sin(a);
            addPoint(p, m.Point(radius * cu, radius * sv, height), m.Normal(nRadial * cu, nRadial * sv, nAxial));
        }
    }
    const std::uint32_t stride = kRoundSteps + 1;
    for (int r = 0; r < rows; ++r) {
        for (std::uint32_t s = 0; s < kRoundSteps; ++s) {
            // Example: r = 1, s = 3 gives base + 28, and the quad is 28, 29, 54, 53 over base.
            const std::uint32_t i = base + static_cast<std::uint32_t>(r) * stride + s;
            addQuad(p, i, i + 1, i + stride + 1, i + stride);
        }
    }
}

// A flat round cap at height w, facing +w (up) or -w.
void addCap(Piece& p, const Mapper& m, float w, bool up)
{
    const glm::vec3 n = m.Normal(0.0f, 0.0f, up ? 1.0f : -1.0f);
    // The cap has its own points rather than sharing the side's, so its flat normal gives a hard
    // rim.
    const std::uint32_t centre = addPoint(p, m.Point(0.0f, 0.0f, w), n);
    for (int s = 0; s <= kRoundSteps; ++s) {
        const float a = kTwoPi * static_cast<float>(s) / kRoundSteps;
        addPoint(p, m.Point(std::cos(a), std::sin(a), w), n);
    }
    for (std::uint32_t s = 0; s < kRoundSteps; ++s) {
        const std::uint32_t a = centre + 1 + s, b = a + 1;
        // Seen from +w, centre, a, b turns counter-clockwise; the downward cap swaps a and b.
        if (up)
            p.triangles.insert(p.triangles.end(), {centre, a, b});
        else
            p.triangles.insert(p.triangles.end(), {centre, b, a});
    }
}

// Keeps every face counter-clockwise from outside when the frame's axes are left-handed.
void fixWinding(Piece& p, const Frame& f)
{
    // A zero determinant (a flat frame) counts as unmirrored.
    if (glm::determinant(glm::mat3(f.majorRadius, f.minorRadius, f.orientation)) >= 0.0f)
        return;
    for (std::size_t i = 0; i + 2 < p.triangles.size(); i += 3)
        std::swap(p.triangles[i + 1], p.triangles[i + 2]);
}

struct Ring {
    float radius, height, nRadial, nAxial;
};

}  // namespace

void AddFan(Piece& piece, std::uint32_t first, std::uint32_t count)
{
    // Fewer than 3 points add nothing; count 4 gives (f, f+1, f+2) and (f, f+2, f+3).
    for (std::uint32_t i = 1; i + 1 < count; ++i)
        piece.triangles.insert(piece.triangles.end(), {first, first + i, first + i + 1});
}

Piece MakeBox(const Frame& f)
{
    // Corners at origin + any sum of the three axes; each face with its own flat normal.
    static constexpr int kFaces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    const glm::vec3 axes[3] = {f.majorRadius, f.minorRadius, f.orientation};
    Piece p;
    glm::vec3 corners[8];
    for (int i = 0; i < 8; ++i)
        corners[i] = f.origin + axes[0] * float(i & 1) + axes[1] * float((i >> 1) & 1) + axes[2] * float((i >> 2) & 1);
    for (const auto& face : kFaces) {
        const auto base = static_cast<std::uint32_t>(p.points.size());
        for (int c : face)
            p.points.push_back(corners[c]);
        AddFan(p, base, 4);
    }
    fixWinding(p, f);
    return p;
}

Piece MakeEllipsoid(const Frame& f)
{
    Piece p;
    const Mapper m{f};
    // 12 rows give 13 rings of 25 points and 576 triangles; at both poles the radius is 0, so
    // those rings are single repeated points.
    addRevolution(p, m, kRoundSteps / 2, [](float t) {
        const float polar = kPi * (1.0f - t); // from the -w pole (t = 0) to the +w pole
        const float r = std::sin(polar), h = std::cos(polar);
        return Ring{r, h, r, h};
    });
    fixWinding(p, f);
    return p;
}

Piece MakeCylinder(const Frame& f)
{
    Piece p;
    const Mapper m{f};
    // Unit cylinder of radius 1 from w = 0 to w = 1; its radial normal has no axial part.
    addRevolution(p, m, 1, [](float t) { return Ring{1.0f, t, 1.0f, 0.0f}; });
    addCap(p, m, 0.0f, false);
    addCap(p, m, 1.0f, true);
    fixWinding(p, f);
    return p;
}

Piece MakeCone(const Frame& f)
{
    Piece p;
    const Mapper m{f};
    const float slope = 1.0f / std::sqrt(2.0f);
    // The side runs from radius 1 at w = 0 to the apex at w = 1; at slope 1 the unit normal is
    // (1,1)/√2 in radial and axial parts.
    addRevolution(p, m, 1, [slope](float t) { return Ring{1.0f - t, t, slope, slope}; });
    addCap(p, m, 0.0f, false);
    fixWinding(p, f);
    return p;
}

Piece MakeDisk(const Frame& f)
{
    Frame flat = f;
    // The given orientation is ignored. The determinant of (major, minor, major × minor) is |major
    // × minor|², never negative, so fixWinding never swaps here.
    flat.orientation = glm::cross(f.majorRadius, f.minorRadius);
    Piece p;
    addCap(p, Mapper{flat}, 0.0f, true);
    fixWinding(p, flat);
    return p;
}

Piece MakeTorus(const Frame& f, float ratio)
{
    Piece p;
    const Mapper m{f};
    // The ring has radius 1 in the frame and the tube is 1 high along the orientation; in the
    // ring's plane the tube is `ratio` times as wide as high, measured in scene units.
    const float planeLength = 0.5f * (glm::length(f.majorRadius) + glm::length(f.minorRadius));
    // Example: major and minor of length 2, orientation of length 1, ratio 0.5 give inPlane 0.25,
    // a tube 0.5 scene units wide in the plane against 1 along the orientation. A zero plane
    // length gives a flat ring of radius 1.
    const float inPlane = planeLength > 0.0f ? ratio * glm::length(f.orientation) / planeLength : 0.0f;
    // The cross-section is an ellipse with radial radius inPlane and height 1; its normal is
    // (cos/inPlane, sin) in those parts.
    const float normalScale = inPlane > 0.0f ? 1.0f / inPlane : 1.0f;
    const auto base = static_cast<std::uint32_t>(p.points.size());
    for (int r = 0; r <= kRoundSteps; ++r) {
        const float b = kTwoPi * static_cast<float>(r) / kRoundSteps;
        const float cb = std::cos(b), sb = std::sin(b);
        for (int s = 0; s <= kRoundSteps; ++s) {
            const float a = kTwoPi * static_cast<float>(s) / kRoundSteps;
            const float ca = std::cos(a), sa = std::sin(a);
            const float radial = 1.0f + inPlane * cb;
            addPoint(p, m.Point(radial * ca, radial * sa, sb), m.Normal(cb * ca * normalScale, cb * sa * normalScale, sb));
        }
    }
    // 25 by 25 points give 625 points and 1152 triangles.
    const std::uint32_t stride = kRoundSteps + 1;
    for (std::uint32_t r = 0; r < kRoundSteps; ++r) {
        for (std::uint32_t s = 0; s < kRoundSteps; ++s) {
            const std::uint32_t i = base + r * stride + s;
            addQuad(p, i, i + 1, i + stride + 1, i + stride);
        }
    }
    fixWinding(p, f);
    return p;
}

}  // namespace platform::metafile
