#pragma once
#include "platform/scenegraph/shape_data.h"

#include <memory>
#include <string_view>

namespace platform {

// Reads 3D Metafile text into one shape: the geometries TriMesh (with its attribute arrays),
// Triangle, Polygon, GeneralPolygon, Mesh, Box, Ellipsoid, Cylinder, Cone, Disk and Torus; the
// transforms Translate, Scale, Rotate, RotateAboutPoint, RotateAboutAxis and Matrix; attribute
// sets with DiffuseColor, TransparencyColor (1 1 1 opaque; opacity is the mean), SpecularColor and
// SpecularControl; groups, containers, labels and references (grammar: metafile/parser.h).
// Unknown objects are passed over. Numbers are read the same in every locale.
//
// Bad text never throws: it yields an empty or partial shape whose messages name the line and
// what was expected there ("line 12: expected a number in TriMesh"). Counts in the text are
// never trusted for allocation, and a shape holds at most 4 000 000 triangles.
std::shared_ptr<const ShapeData> ReadMetafile(std::string_view text);

}  // namespace platform
