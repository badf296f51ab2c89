#pragma once
#include "platform/scenegraph/group3d.h"
#include "platform/scenegraph/object3d.h"

#include <memory>
#include <vector>

namespace platform::view3d {

// The objects to draw: visible members of the root and of the visible groups inside it (at any
// depth), each distinct object once, in the order first met. Hidden groups hide their members.
std::vector<std::shared_ptr<Object3D>> VisibleObjects(const Group3D& root);

}  // namespace platform::view3d
