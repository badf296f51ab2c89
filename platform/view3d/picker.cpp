/*
 * Casts a pixel's ray through each visible object's current shape and returns the nearest object
 * hit within the lens's clipping depths. Pick builds the ray, skips objects without a usable shape
 * or with zero scale, and asks hit for a distance. hit moves the ray into the object's frame,
 * rejects it early against a bounding sphere from sphereOf, then tests each triangle with
 * intersect, looking through texels whose alpha is 0. Spheres are cached by shape address with a
 * weak hold, so a reused address gets a fresh sphere.
 */
#include "platform/view3d/picker.h"

#include "platform/view3d/shape_key.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

namespace platform::view3d {

namespace {

// Möller–Trumbore: the ray parameter of the hit and its barycentric (u, v), or t < 0.
struct TriangleHit {
    // The default t of -1 marks a miss; every rejection in intersect returns it.
    double t = -1.0, u = 0.0, v = 0.0;
};

TriangleHit intersect(const glm::dvec3& o, const glm::dvec3& d, const glm::dvec3& a, const glm::dvec3& b,
                      const glm::dvec3& c, bool bothSides)
{
    const glm::dvec3 e1 = b - a, e2 = c - a;
    const glm::dvec3 p = glm::cross(d, e2);
    // A determinant near zero means the ray runs parallel to the triangle's plane.
    const double det = glm::dot(e1, p);
    // det > 0: the face's front (counter-clockwise side) looks toward the ray's origin.
    if (std::abs(det) < 1e-14 || (!bothSides && det < 0.0))
        return {};
    const double inv = 1.0 / det;
    const glm::dvec3 s = o - a;
    // u and v weight b and c, and a gets 1 - u - v, so u + v > 1 lies outside the triangle.
    const double u = glm::dot(s, p) * inv;
    if (u < 0.0 || u > 1.0)
        return {};
    const glm::dvec3 q = glm::cross(s, e1);
    const double v = glm::dot(d, q) * inv;
    if (v < 0.0 || u + v > 1.0)
        return {};
    // t is in units of d, and d is the transformed scene direction left unnormalized, so t is
    // still the scene distance.
    return {glm::dot(e2, q) * inv, u, v};
}

// The texel alpha (0 to 255) at texture coordinate uv, nearest sample.
int alphaAt(const Image& image, const glm::vec2& uv)
{
    if (image.width <= 0 || image.height <= 0 || image.rgba.size() < std::size_t(image.width) * image.height * 4)
        return 255;
    // uv from 0 to 1 is scaled to a texel index and clamped. For example, u = 1.0 on a width of 8
    // gives 8, which clamps to 7.
    const int x = std::clamp(static_cast<int>(uv.x * image.width), 0, image.width - 1);
    const int y = std::clamp(static_cast<int>(uv.y * image.height), 0, image.height - 1);
    return image.rgba[(std::size_t(y) * image.width + x) * 4 + 3];
}

bool rayMeetsSphere(const glm::dvec3& o, const glm::dvec3& d, const glm::dvec3& centre, double radius)
{
    // d need not be unit length here (the ray is in the object's scaled frame).
    const glm::dvec3 oc = centre - o;
    const double along = glm::dot(oc, d) / glm::dot(d, d);
    // The closest approach is clamped to the ray's origin, so a sphere wholly behind the origin is
    // missed unless it contains the origin.
    const glm::dvec3 closest = o + d * std::max(along, 0.0);
    return glm::dot(closest - centre, closest - centre) <= radius * radius;
}

}  // namespace

const Picker::Sphere& Picker::sphereOf(const std::shared_ptr<const ShapeData>& shape)
{
    auto it = spheres_.find(shape.get());
    if (it != spheres_.end() && KeptFor(it->second.shape, shape))
        return it->second;
    // The map is pruned only once it holds more than 4096 entries, and then only entries whose
    // shape has expired are dropped.
    if (spheres_.size() > 4096) // drop spheres of shapes that are gone
        std::erase_if(spheres_, [](const auto& entry) { return entry.second.shape.expired(); });
    // The centre is the middle of the vertices' box. The radius is the farthest vertex from it, so
    // the sphere holds every vertex, though it need not be the smallest such sphere.
    glm::dvec3 lo(std::numeric_limits<double>::max()), hi(-std::numeric_limits<double>::max());
    for (const ShapeVertex& v : shape->vertices) {
        lo = glm::min(lo, glm::dvec3(v.position));
        hi = glm::max(hi, glm::dvec3(v.position));
    }
    Sphere s{shape, (lo + hi) * 0.5, 0.0};
    for (const ShapeVertex& v : shape->vertices)
        s.radius = std::max(s.radius, glm::length(glm::dvec3(v.position) - s.centre));
    // operator[] overwrites any stale entry left at this address.
    return spheres_[shape.get()] = s;
}

double Picker::hit(const Object3D& object, const ShapeData& shape, const Sphere& sphere, const Ray& ray) const
{
    // Into the object's own frame; the ray parameter stays the scene distance.
    const glm::dmat4 toLocal = glm::inverse(object.ModelMatrix());
    const glm::dvec3 o(toLocal * glm::dvec4(ray.origin, 1.0));
    const glm::dvec3 d(toLocal * glm::dvec4(ray.direction, 0.0));
    // The radius is enlarged by 0.01% so that rounding does not reject a triangle touching the
    // sphere's edge.
    if (!rayMeetsSphere(o, d, sphere.centre, sphere.radius * 1.0001))
        return -1.0;
    // Back faces count only when the object renders them, matching the renderer's culling.
    const bool bothSides = object.RenderBackFaces;
    double best = -1.0;
    // Trailing indices that do not make a full triangle are ignored.
    for (std::size_t i = 0; i + 2 < shape.indices.size(); i += 3) {
        const ShapeVertex& a = shape.vertices[shape.indices[i]];
        const ShapeVertex& b = shape.vertices[shape.indices[i + 1]];
        const ShapeVertex& c = shape.vertices[shape.indices[i + 2]];
        const TriangleHit h = intersect(o, d, glm::dvec3(a.position), glm::dvec3(b.position), glm::dvec3(c.position), bothSides);
        // Misses, hits behind the origin and hits no nearer than the best so far are dropped
        // before any texture lookup.
        if (h.t <= 0.0 || (best >= 0.0 && h.t >= best))
            continue;
        if (shape.texture) {
            // The hit's uv is interpolated with the barycentric weights: a gets 1 - u - v.
            const glm::vec2 uv = a.uv * float(1.0 - h.u - h.v) + b.uv * float(h.u) + c.uv * float(h.v);
            // Only alpha exactly 0 is looked through, the same texels the shader discards for
            // falling below 0.5/255.
            if (alphaAt(*shape.texture, uv) == 0)
                continue;
        }
        best = h.t;
    }
    return best;
}

std::shared_ptr<Object3D> Picker::Pick(const std::vector<std::shared_ptr<Object3D>>& objects,
                                       const Element3D& camera, const Lens& lens, double x, double y)
{
    const Ray ray = RayThroughPixel(camera, lens, x, y);
    std::shared_ptr<Object3D> nearest;
    double nearestT = std::numeric_limits<double>::max();
    for (const auto& object : objects) {
        // These are the renderer's skips plus zero scale, whose model matrix hit could not invert.
        if (object->Shape < 0 || object->Shape >= object->ShapeCount() || object->Scale == 0.0)
            continue;
        const std::shared_ptr<const ShapeData>& shape = object->ShapeAt(object->Shape);
        if (!shape || shape->empty())
            continue;
        const double t = hit(*object, *shape, sphereOf(shape), ray);
        if (t < 0.0 || t >= nearestT)
            continue;
        // The distance along the ray becomes forward depth, so the hither and yon test matches
        // what clipping hides.
        const double depth = DepthAlong(camera, ray, t);
        if (depth < lens.hither || depth > lens.yon)
            continue;
        nearestT = t;
        nearest = object;
    }
    return nearest;
}

}  // namespace platform::view3d
