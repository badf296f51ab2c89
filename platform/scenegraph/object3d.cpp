/*
 * Keeps an ordered list of shared, immutable shapes and builds new ones from metafile text or from
 * a picture. Shape picks the one CurrentShape returns, and ComputeBounds measures that shape after
 * ModelMatrix places it in the scene.
 */
#include "platform/scenegraph/object3d.h"

#include "platform/metafile/metafile_reader.h"
#include "platform/scenegraph/group3d.h"

#include <algorithm>
#include <limits>

namespace platform {

void Object3D::AddShape(std::shared_ptr<const ShapeData> shape, int at)
{
    // Any out-of-range index, -1 included, appends; at == ShapeCount appends through insert.
    if (at < 0 || at > ShapeCount())
        shapes_.push_back(std::move(shape));
    else
        shapes_.insert(shapes_.begin() + at, std::move(shape));
}

void Object3D::AddShapeFromString(std::string_view text, int at)
{
    AddShape(ReadMetafile(text), at);
}

void Object3D::AddShapePicture(std::shared_ptr<const Image> picture, double scale, int at)
{
    auto shape = std::make_shared<ShapeData>();
    // A null or zero-sized picture still adds a shape, an empty one, so each call adds exactly
    // one.
    if (picture && picture->width > 0 && picture->height > 0) {
        // Example: a 64×32 picture at scale 0.5 gives a quad from (-16,-8) to (16,8).
        const float hw = static_cast<float>(picture->width * scale / 2.0);
        const float hh = static_cast<float>(picture->height * scale / 2.0);
        const glm::vec3 n(0.0f, 0.0f, 1.0f);
        // Corners run counter-clockwise seen from +Z; v is 1 at the bottom and 0 at the top
        // because image rows start at the top.
        shape->vertices = {
            {{-hw, -hh, 0.0f}, n, glm::vec4(1.0f), {0.0f, 1.0f}},
            {{hw, -hh, 0.0f}, n, glm::vec4(1.0f), {1.0f, 1.0f}},
            {{hw, hh, 0.0f}, n, glm::vec4(1.0f), {1.0f, 0.0f}},
            {{-hw, hh, 0.0f}, n, glm::vec4(1.0f), {0.0f, 0.0f}},
        };
        // Two triangles, 0-1-2 and 0-2-3, cover the quad.
        shape->indices = {0, 1, 2, 0, 2, 3};
        shape->texture = picture;
        const auto& px = picture->rgba;
        // Index 3 is the first pixel's alpha and each step moves one pixel of 4 bytes; any alpha
        // below 255 marks the shape transparent.
        for (std::size_t i = 3; i < px.size(); i += 4) {
            if (px[i] < 255) {
                shape->hasTransparency = true;
                break;
            }
        }
    }
    AddShape(std::move(shape), at);
}

// The copy copies the shared_ptrs, not the shapes they point to.
std::shared_ptr<Object3D> Object3D::Clone() const { return std::make_shared<Object3D>(*this); }

const ShapeData* Object3D::CurrentShape() const
{
    // Any index out of range, negative ones included, gives nullptr, and ComputeBounds then
    // returns empty bounds.
    if (Shape < 0 || Shape >= ShapeCount())
        return nullptr;
    return shapes_[static_cast<std::size_t>(Shape)].get();
}

Bounds3D Object3D::ComputeBounds(int kind) const
{
    const ShapeData* shape = CurrentShape();
    if (!shape || shape->vertices.empty())
        return {};
    const glm::dmat4 m = ModelMatrix();
    constexpr double inf = std::numeric_limits<double>::infinity();
    glm::dvec3 lo(inf), hi(-inf);
    for (const ShapeVertex& v : shape->vertices) {
        // Each vertex is placed in scene space first, so the box is axis-aligned in the scene and
        // takes in scale and turn.
        const glm::dvec3 p(m * glm::dvec4(glm::dvec3(v.position), 1.0));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return BoundsFromBox(kind, Vector3D(lo), Vector3D(hi));
}

}  // namespace platform
