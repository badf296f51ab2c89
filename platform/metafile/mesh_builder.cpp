#include "platform/metafile/mesh_builder.h"

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

namespace platform::metafile {

namespace {

// Opacity from a transparency colour: its mean, where 1 1 1 is fully opaque.
float alphaOf(const glm::vec3& transparency)
{
    return glm::clamp((transparency.x + transparency.y + transparency.z) / 3.0f, 0.0f, 1.0f);
}

glm::vec3 unitOr(const glm::dvec3& v, const glm::vec3& fallback)
{
    const double len = glm::length(v);
    return len > 1e-12 ? glm::vec3(v / len) : fallback;
}

}  // namespace

Attributes Attributes::Over(const Attributes& outer) const
{
    Attributes a = *this;
    if (!a.diffuse)
        a.diffuse = outer.diffuse;
    if (!a.transparency)
        a.transparency = outer.transparency;
    if (!a.specular)
        a.specular = outer.specular;
    if (!a.specularControl)
        a.specularControl = outer.specularControl;
    return a;
}

ShapeVertex MeshBuilder::corner(const Piece& piece, std::size_t face, std::size_t point, const Attributes& base,
                                const glm::dmat4& transform, const glm::dmat3& normalMatrix,
                                const glm::vec3& faceNormal) const
{
    Attributes a = base;
    if (!piece.faceAttributes.empty())
        a = piece.faceAttributes[face].Over(a);
    if (!piece.pointAttributes.empty())
        a = piece.pointAttributes[point].Over(a);

    ShapeVertex v;
    v.position = glm::vec3(transform * glm::dvec4(glm::dvec3(piece.points[point]), 1.0));
    if (!piece.pointNormals.empty())
        v.normal = unitOr(normalMatrix * glm::dvec3(piece.pointNormals[point]), faceNormal);
    else if (!piece.faceNormals.empty())
        v.normal = unitOr(normalMatrix * glm::dvec3(piece.faceNormals[face]), faceNormal);
    else
        v.normal = faceNormal;
    const glm::vec3 diffuse = a.diffuse.value_or(glm::vec3(1.0f));
    v.color = glm::vec4(glm::clamp(diffuse, 0.0f, 1.0f), a.transparency ? alphaOf(*a.transparency) : 1.0f);
    return v;
}

bool MeshBuilder::Add(const Piece& piece, const glm::dmat4& transform, const Attributes& attributes)
{
    const std::size_t faces = piece.FaceCount();
    if (TriangleCount() + faces > kMaxTriangles)
        return false;
    const glm::dmat3 normalMatrix = glm::transpose(glm::inverse(glm::dmat3(transform)));
    // A mirroring transform turns the winding around; swap two corners to keep fronts in front.
    const bool mirrored = glm::determinant(glm::dmat3(transform)) < 0.0;
    shape_.vertices.reserve(shape_.vertices.size() + faces * 3);
    shape_.indices.reserve(shape_.indices.size() + faces * 3);
    for (std::size_t f = 0; f < faces; ++f) {
        std::uint32_t p[3] = {piece.triangles[f * 3], piece.triangles[f * 3 + 1], piece.triangles[f * 3 + 2]};
        if (mirrored)
            std::swap(p[1], p[2]);
        const glm::dvec3 a = transform * glm::dvec4(glm::dvec3(piece.points[p[0]]), 1.0);
        const glm::dvec3 b = transform * glm::dvec4(glm::dvec3(piece.points[p[1]]), 1.0);
        const glm::dvec3 c = transform * glm::dvec4(glm::dvec3(piece.points[p[2]]), 1.0);
        const glm::vec3 faceNormal = unitOr(glm::cross(b - a, c - a), glm::vec3(0.0f, 0.0f, 1.0f));
        for (std::uint32_t point : p) {
            shape_.indices.push_back(static_cast<std::uint32_t>(shape_.vertices.size()));
            shape_.vertices.push_back(corner(piece, f, point, attributes, transform, normalMatrix, faceNormal));
            if (shape_.vertices.back().color.a < 1.0f)
                shape_.hasTransparency = true;
        }
    }
    if (attributes.specular)
        shape_.specular = *attributes.specular;
    if (attributes.specularControl)
        shape_.shininess = *attributes.specularControl;
    return true;
}

ShapeData MeshBuilder::Take() { return std::move(shape_); }

}  // namespace platform::metafile
