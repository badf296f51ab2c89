#include "platform/view3d/view_geometry.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

namespace platform::view3d {

namespace {

double aspectOf(const Lens& lens) { return static_cast<double>(std::max(lens.width, 1)) / std::max(lens.height, 1); }
double halfHeight(const Lens& lens) { return std::tan(glm::radians(lens.fieldOfView) / 2.0); }

// The camera's pose without its scale: scaling the camera must not zoom the view.
glm::dmat4 cameraPose(const Element3D& camera)
{
    return glm::translate(glm::dmat4(1.0), camera.Position.toGlm()) *
           glm::mat4_cast(glm::normalize(camera.Orientation.toGlm()));
}

}  // namespace

glm::dmat4 ViewMatrix(const Element3D& camera)
{
    // GL looks down -Z; the camera looks down its +Z: a half turn about Y maps one onto the other.
    const glm::dmat4 halfTurn = glm::rotate(glm::dmat4(1.0), glm::pi<double>(), glm::dvec3(0, 1, 0));
    return halfTurn * glm::inverse(cameraPose(camera));
}

glm::dmat4 ProjectionMatrix(const Lens& lens)
{
    return glm::perspective(glm::radians(lens.fieldOfView), aspectOf(lens), lens.hither, lens.yon);
}

Ray RayThroughPixel(const Element3D& camera, const Lens& lens, double x, double y)
{
    const double h = halfHeight(lens);
    const double ndcX = 2.0 * (x + 0.5) / std::max(lens.width, 1) - 1.0;
    const double ndcY = 1.0 - 2.0 * (y + 0.5) / std::max(lens.height, 1);
    // In the camera's own frame: forward +Z, up +Y, and screen right is its -X.
    const glm::dvec3 local(-ndcX * h * aspectOf(lens), ndcY * h, 1.0);
    const glm::dmat4 pose = cameraPose(camera);
    return {glm::dvec3(pose[3]), glm::normalize(glm::dmat3(pose) * local)};
}

double DepthAlong(const Element3D& camera, const Ray& ray, double t)
{
    const glm::dvec3 forward = camera.Forward().toGlm();
    return t * glm::dot(ray.direction, glm::normalize(forward));
}

bool SphereInView(const Element3D& camera, const Lens& lens, const glm::dvec3& centre, double radius)
{
    const glm::dvec3 c = glm::dvec3(ViewMatrix(camera) * glm::dvec4(centre, 1.0));
    const double depth = -c.z;
    if (depth + radius < lens.hither || depth - radius > lens.yon)
        return false;
    // Side planes through the eye; their unit normals point into the view volume.
    const double h = halfHeight(lens);
    const double w = h * aspectOf(lens);
    const glm::dvec3 planes[4] = {
        glm::normalize(glm::dvec3(1.0, 0.0, -w)), glm::normalize(glm::dvec3(-1.0, 0.0, -w)),
        glm::normalize(glm::dvec3(0.0, 1.0, -h)), glm::normalize(glm::dvec3(0.0, -1.0, -h))};
    return std::all_of(std::begin(planes), std::end(planes),
                       [&](const glm::dvec3& n) { return glm::dot(n, c) >= -radius; });
}

bool BoundsInView(const Element3D& camera, const Lens& lens, const Bounds3D& bounds)
{
    if (bounds.Kind == 2)
        return SphereInView(camera, lens, bounds.Center.toGlm(), bounds.Radius);
    if (bounds.Kind == 1) {
        const glm::dvec3 lo = bounds.Min.toGlm(), hi = bounds.Max.toGlm();
        return SphereInView(camera, lens, (lo + hi) * 0.5, glm::length(hi - lo) * 0.5);
    }
    return false;
}

std::optional<glm::dvec2> ProjectToPixel(const Element3D& camera, const Lens& lens, const glm::dvec3& point)
{
    const glm::dvec4 clip = ProjectionMatrix(lens) * ViewMatrix(camera) * glm::dvec4(point, 1.0);
    if (clip.w <= 1e-12)
        return std::nullopt;
    const glm::dvec2 ndc(clip.x / clip.w, clip.y / clip.w);
    return glm::dvec2((ndc.x + 1.0) * 0.5 * lens.width, (1.0 - ndc.y) * 0.5 * lens.height);
}

}  // namespace platform::view3d
