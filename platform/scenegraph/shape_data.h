#pragma once
// Plain mesh data of one shape, as the 3D Metafile reader and the picture shape produce it.
// Nothing here touches the GPU: the renderer uploads each ShapeData once and every object that
// shares the pointer (clones) reuses those buffers.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace platform {

// An RGBA picture, 8 bits a channel, rows from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

struct ShapeVertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 0.0f, 1.0f};
    glm::vec4 color{1.0f};  // diffuse colour; alpha < 1 is transparency
    glm::vec2 uv{0.0f};
};

struct ShapeData {
    std::vector<ShapeVertex> vertices;
    std::vector<std::uint32_t> indices;   // triangles, three a face
    std::shared_ptr<const Image> texture; // picture shapes: sampled and multiplied with color
    glm::vec3 specular{0.0f};
    float shininess = 0.0f;
    bool hasTransparency = false;
    // Messages about text the reader could not use, each naming its line.
    std::vector<std::string> messages;

    std::size_t triangleCount() const { return indices.size() / 3; }
    bool empty() const { return indices.empty(); }
};

}  // namespace platform
