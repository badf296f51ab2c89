#pragma once
#include "platform/scenegraph/element3d.h"
#include "platform/scenegraph/shape_data.h"

#include <memory>
#include <string_view>
#include <vector>

namespace platform {

// A drawable element with a list of alternative shapes; `Shape` chooses the one drawn.
// Shapes are immutable and shared: a clone holds the very same ShapeData pointers.
class Object3D : public Element3D {
public:
    Object3D() = default;

    int Shape = 0;

    // Builds one shape from 3D Metafile text and inserts it at `at` (-1: after the last).
    void AddShapeFromString(std::string_view text, int at = -1);
    // One flat shape showing the picture, `scale` scene units a pixel, centred on the origin in
    // the XY plane and facing +Z.
    void AddShapePicture(std::shared_ptr<const Image> picture, double scale, int at = -1);
    void AddShape(std::shared_ptr<const ShapeData> shape, int at = -1);

    // A new object with the same shapes (shared), pose, scale, shape index and flags.
    std::shared_ptr<Object3D> Clone() const;

    int ShapeCount() const { return static_cast<int>(shapes_.size()); }
    const std::shared_ptr<const ShapeData>& ShapeAt(int i) const { return shapes_.at(static_cast<std::size_t>(i)); }
    // The shape drawn now, or nullptr when `Shape` names none.
    const ShapeData* CurrentShape() const;

    Bounds3D ComputeBounds(int kind) const override;

private:
    std::vector<std::shared_ptr<const ShapeData>> shapes_;
};

}  // namespace platform
