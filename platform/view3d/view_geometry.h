#pragma once
// The camera's view of the scene as plain maths (no GL, no Qt): the matrices the renderer uses
// and the rays and tests that picking and culling use, so all three agree on every pixel.
#include "platform/scenegraph/bounds3d.h"
#include "platform/scenegraph/element3d.h"

#include <optional>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace platform::view3d {

struct Lens {
    double fieldOfView = 50.0; // vertical, degrees
    double hither = 0.05;      // near clipping distance, scene units (> 0)
    double yon = 600.0;        // far clipping distance
    int width = 1;             // viewport, pixels
    int height = 1;
};

// The camera looks along its own forward (+Z) with its +Y up.
glm::dmat4 ViewMatrix(const Element3D& camera);
glm::dmat4 ProjectionMatrix(const Lens& lens);

struct Ray {
    glm::dvec3 origin;
    glm::dvec3 direction; // unit length
};

// The ray from the camera through the centre of pixel (x, y), y growing downward.
Ray RayThroughPixel(const Element3D& camera, const Lens& lens, double x, double y);
// How far ahead of the camera a point on `ray` at distance t lies (the depth clipped against).
double DepthAlong(const Element3D& camera, const Ray& ray, double t);

// True when any part of the sphere lies inside the view volume.
bool SphereInView(const Element3D& camera, const Lens& lens, const glm::dvec3& centre, double radius);
// Kind 2 bounds are tested as they are, kind 1 through the sphere around the box; kind 0 is
// never in view.
bool BoundsInView(const Element3D& camera, const Lens& lens, const Bounds3D& bounds);

// The pixel where a scene point appears, or nothing when it lies behind the camera.
std::optional<glm::dvec2> ProjectToPixel(const Element3D& camera, const Lens& lens, const glm::dvec3& point);

}  // namespace platform::view3d
