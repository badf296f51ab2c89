#pragma once
// The view's caches keep what they make for a shape under the shape's address and hold the shape
// only weakly, so an address freed and taken again by a new shape must not find the old entry.
#include "platform/scenegraph/shape_data.h"

#include <memory>

namespace platform::view3d {

// Whether `kept` was taken from `shape` itself. Asked for every object of every frame: comparing
// owners, unlike lock(), touches no reference count.
inline bool KeptFor(const std::weak_ptr<const ShapeData>& kept, const std::shared_ptr<const ShapeData>& shape)
{
    return !kept.owner_before(shape) && !shape.owner_before(kept);
}

}  // namespace platform::view3d
