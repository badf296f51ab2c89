#pragma once
// Collects the triangles of every geometry of a 3D Metafile into one plain ShapeData: places
// them by the current transform and colours them by their attributes.
#include "platform/scenegraph/shape_data.h"

#include <cstdint>
#include <optional>
#include <vector>

#include <glm/mat4x4.hpp>

namespace platform::metafile {

// Surface attributes as the format gives them; unset ones fall back to the enclosing level.
struct Attributes {
    std::optional<glm::vec3> diffuse;
    std::optional<glm::vec3> transparency; // 1 1 1 is opaque
    std::optional<glm::vec3> specular;
    std::optional<float> specularControl;  // the specular exponent

    // This set with every unset attribute taken from `outer`.
    Attributes Over(const Attributes& outer) const;
};

// One geometry in its own coordinates, before transform and colouring. Per-point and per-face
// arrays are either empty or hold one entry a point or face.
struct Piece {
    std::vector<glm::vec3> points;
    std::vector<std::uint32_t> triangles; // three point indices a face, counter-clockwise in front
    std::vector<glm::vec3> pointNormals;
    std::vector<glm::vec3> faceNormals;
    std::vector<Attributes> pointAttributes;
    std::vector<Attributes> faceAttributes;

    std::size_t FaceCount() const { return triangles.size() / 3; }
};

class MeshBuilder {
public:
    // Most triangles one shape may hold; more is treated as bad text rather than exhausting memory.
    static constexpr std::size_t kMaxTriangles = 4'000'000;

    // Adds the piece placed by `transform` and coloured by `attributes`; false when the shape would
    // grow beyond kMaxTriangles (nothing is added then).
    bool Add(const Piece& piece, const glm::dmat4& transform, const Attributes& attributes);
    std::size_t TriangleCount() const { return shape_.indices.size() / 3; }
    ShapeData Take();

private:
    void addShared(const Piece& piece, const std::vector<glm::vec3>& points, const std::vector<glm::vec3>& normals,
                   const glm::vec4& colour, bool mirrored);
    void keepSpecular(const Attributes& attributes);
    static glm::vec4 colourOf(const Piece& piece, std::size_t face, std::size_t point, const Attributes& base);

    ShapeData shape_;
};

}  // namespace platform::metafile
