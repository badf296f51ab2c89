#pragma once
#include "platform/scenegraph/shape_data.h"

#include <memory>
#include <string_view>

namespace platform {

// Reads 3D Metafile text into one shape. Bad text never throws: it yields an empty or partial
// shape whose messages name the line and what was expected there.
std::shared_ptr<const ShapeData> ReadMetafile(std::string_view text);

}  // namespace platform
