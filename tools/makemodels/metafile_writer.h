#pragma once
// Writes meshes as 3D Metafile text: one Container per coloured part holding a TriMesh, its
// vertex normals and an attribute set.
#include "mesh.h"

#include <string>
#include <vector>

namespace makemodels {

struct Part {
    Mesh mesh;
    glm::vec3 colour{1.0f};
    float opacity = 1.0f;    // 1 opaque; below 1 adds a TransparencyColor
    float shininess = 0.0f;  // above 0 adds a white highlight, written before the colour
};

// The whole model text. With one part and opacity 1 the text ends with that part's
// "DiffuseColor ( r g b )" and the closing of exactly two open groups, which is the form the
// game's recolouring rewrites.
std::string WriteMetafile(const std::string& title, const std::vector<Part>& parts);

}  // namespace makemodels
