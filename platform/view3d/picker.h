#pragma once
// Finds the object seen at a pixel by casting the pixel's ray against the triangles of the
// visible objects' current shapes on the CPU, so picking needs no GL context and sees exactly
// what the renderer draws: culled back faces and fully transparent texels are looked through.
#include "platform/scenegraph/object3d.h"
#include "platform/view3d/view_geometry.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace platform::view3d {

class Picker {
public:
    std::shared_ptr<Object3D> Pick(const std::vector<std::shared_ptr<Object3D>>& objects, const Element3D& camera,
                                   const Lens& lens, double x, double y);

private:
    struct Sphere {
        std::weak_ptr<const ShapeData> shape;
        glm::dvec3 centre;
        double radius = 0.0;
    };
    const Sphere& sphereOf(const std::shared_ptr<const ShapeData>& shape);
    // Distance along the ray to the nearest face of the object hit, or a negative value.
    double hit(const Object3D& object, const ShapeData& shape, const Sphere& sphere, const Ray& ray) const;

    std::unordered_map<const ShapeData*, Sphere> spheres_;
};

}  // namespace platform::view3d
