#pragma once
#include "platform/scenegraph/shape_data.h"

#include <ostream>

// Writes what was read: "triangles: N", the bounds, the distinct colours, transparency,
// specular and every message about bad text.
void WriteModelReport(const platform::ShapeData& shape, std::ostream& out);
