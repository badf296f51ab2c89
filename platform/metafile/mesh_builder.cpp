/*
 * Turns Pieces into one ShapeData. Add transforms points and normals, and colours each corner by
 * layering point attributes over face attributes over the given ones. It then appends either one
 * shared vertex per point or three fresh vertices per triangle. Take hands over the built shape by
 * move.
 */
#include "platform/metafile/mesh_builder.h"

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

namespace platform::metafile {

namespace {

// Opacity from a transparency colour: its mean, where 1 1 1 is fully opaque.
float alphaOf(const glm::vec3& transparency)
{
    // Example: transparency 1 0.5 0 gives alpha 0.5; values outside 0 to 1 are clamped.
    return glm::clamp((transparency.x + transparency.y + transparency.z) / 3.0f, 0.0f, 1.0f);
}

glm::vec3 unitOr(const glm::dvec3& v, const glm::vec3& fallback)
{
    const double len = glm::length(v);
    // A near-zero vector, such as the cross product of a degenerate triangle, gets the fallback
    // instead of dividing by almost nothing.
    return len > 1e-12 ? glm::vec3(v / len) : fallback;
}

}  // namespace

Attributes Attributes::Over(const Attributes& outer) const
{
    Attributes a = *this;
    // Only unset fields take the outer value; a set field wins even when it holds zero.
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

glm::vec4 MeshBuilder::colourOf(const Piece& piece, std::size_t face, std::size_t point, const Attributes& base)
{
    // Point attributes override face attributes, which override the base. An unset diffuse means
    // white, and an unset transparency means alpha 1.
    Attributes a = base;
    if (!piece.faceAttributes.empty())
        a = piece.faceAttributes[face].Over(a);
    if (!piece.pointAttributes.empty())
        a = piece.pointAttributes[point].Over(a);
    const glm::vec3 diffuse = glm::clamp(a.diffuse.value_or(glm::vec3(1.0f)), 0.0f, 1.0f);
    return glm::vec4(diffuse, a.transparency ? alphaOf(*a.transparency) : 1.0f);
}

bool MeshBuilder::Add(const Piece& piece, const glm::dmat4& transform, const Attributes& attributes)
{
    const std::size_t faces = piece.FaceCount();
    // The check comes before anything is appended, so a refused piece leaves the shape unchanged.
    if (TriangleCount() + faces > kMaxTriangles)
        return false;
    // Every point and given normal is placed once, then shared by the corners that use it.
    std::vector<glm::vec3> points(piece.points.size());
    for (std::size_t i = 0; i < points.size(); ++i)
        points[i] = glm::vec3(transform * glm::dvec4(glm::dvec3(piece.points[i]), 1.0));
    // The inverse transpose of the linear part keeps normals perpendicular to surfaces under
    // non-uniform scaling; translation does not touch normals.
    const glm::mat3 normalMatrix(glm::transpose(glm::inverse(glm::dmat3(transform))));
    const auto placeNormals = [&normalMatrix](const std::vector<glm::vec3>& given) {
        std::vector<glm::vec3> out(given.size());
        for (std::size_t i = 0; i < given.size(); ++i)
            out[i] = unitOr(glm::dvec3(normalMatrix * given[i]), glm::vec3(0.0f));
        return out;
    };
    const std::vector<glm::vec3> pointNormals = placeNormals(piece.pointNormals);
    const std::vector<glm::vec3> faceNormals = placeNormals(piece.faceNormals);
    const bool uniformColour = piece.faceAttributes.empty() && piece.pointAttributes.empty();
    // The 0 indices are never looked up here, because this colour is only used when both attribute
    // arrays are empty.
    const glm::vec4 pieceColour = colourOf(piece, 0, 0, attributes);
    // A mirroring transform turns the winding around; swap two corners to keep fronts in front.
    const bool mirrored = glm::determinant(glm::dmat3(transform)) < 0.0;
    // Vertices are shared only when there is one colour, no face normals and given point normals.
    // In every other case each triangle gets three fresh vertices, so face normals or colours stay
    // flat.
    if (uniformColour && faceNormals.empty() && !pointNormals.empty()) {
        addShared(piece, points, pointNormals, pieceColour, mirrored);
        keepSpecular(attributes);
        return true;
    }

    shape_.vertices.reserve(shape_.vertices.size() + faces * 3);
    shape_.indices.reserve(shape_.indices.size() + faces * 3);
    for (std::size_t f = 0; f < faces; ++f) {
        std::uint32_t p[3] = {piece.triangles[f * 3], piece.triangles[f * 3 + 1], piece.triangles[f * 3 + 2]};
        if (mirrored)
            std::swap(p[1], p[2]);
        // The cross product is taken after any swap, so mirrored triangles still get a
        // front-facing normal; a degenerate triangle gets +Z.
        const glm::vec3 geometric = unitOr(glm::dvec3(glm::cross(points[p[1]] - points[p[0]], points[p[2]] - points[p[0]])),
                                           glm::vec3(0.0f, 0.0f, 1.0f));
        glm::vec3 faceNormal = faceNormals.empty() ? geometric : faceNormals[f];
        // A given face normal that unitOr reduced to zero is replaced by the geometric one.
        if (faceNormal == glm::vec3(0.0f))
            faceNormal = geometric;
        for (std::uint32_t point : p) {
            ShapeVertex v;
            v.position = points[point];
            // A missing or zero point normal falls back to the face normal, which shades that
            // corner flat.
            v.normal = pointNormals.empty() || pointNormals[point] == glm::vec3(0.0f) ? faceNormal : pointNormals[point];
            v.color = uniformColour ? pieceColour : colourOf(piece, f, point, attributes);
            shape_.hasTransparency = shape_.hasTransparency || v.color.a < 1.0f;
            shape_.indices.push_back(static_cast<std::uint32_t>(shape_.vertices.size()));
            shape_.vertices.push_back(v);
        }
    }
    keepSpecular(attributes);
    return true;
}

void MeshBuilder::addShared(const Piece& piece, const std::vector<glm::vec3>& points,
                            const std::vector<glm::vec3>& normals, const glm::vec4& colour, bool mirrored)
{
    // Smooth and of one colour: each point is one vertex, shared by all its faces.
    const auto base = static_cast<std::uint32_t>(shape_.vertices.size());
    for (std::size_t i = 0; i < points.size(); ++i)
        shape_.vertices.push_back({points[i], normals[i] == glm::vec3(0.0f) ? glm::vec3(0.0f, 0.0f, 1.0f) : normals[i], colour, {}});
    for (std::size_t f = 0; f < piece.FaceCount(); ++f) {
        const std::uint32_t* t = &piece.triangles[f * 3];
        // Offsetting by base points past the vertices already in the shape; mirroring swaps the
        // second and third corners.
        shape_.indices.insert(shape_.indices.end(), {base + t[0], base + (mirrored ? t[2] : t[1]), base + (mirrored ? t[1] : t[2])});
    }
    shape_.hasTransparency = shape_.hasTransparency || colour.a < 1.0f;
}

void MeshBuilder::keepSpecular(const Attributes& attributes)
{
    // Specular values are shape-wide, so the last Add that sets them wins.
    if (attributes.specular)
        shape_.specular = *attributes.specular;
    if (attributes.specularControl)
        shape_.shininess = *attributes.specularControl;
}

ShapeData MeshBuilder::Take() { return std::move(shape_); }

}  // namespace platform::metafile
