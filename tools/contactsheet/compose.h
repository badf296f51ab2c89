#pragma once
// Builds 3D Metafile texts of several stored models placed in the scene: each model goes into
// its own group behind a Matrix that holds the object's scale, turn and position.
#include "platform/scenegraph/object3d.h"

#include <string>

namespace contactsheet {

// The stored model text without its "3DMetafile ( … )" header line.
std::string Body(const std::string& modelText);

// The model recoloured as the game recolours it: everything from the first "DiffuseColor"
// written anew with the colour (0 … 1 per channel).
std::string Recoloured(const std::string& modelText, float r, float g, float b);

class Composition {
public:
    // Adds the model as the element stands (ModelMatrix of `pose`).
    void Add(const std::string& modelText, const platform::Element3D& pose);
    std::string Text() const;

private:
    std::string body_;
};

}  // namespace contactsheet
