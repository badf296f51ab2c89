// The bodies of geometries, transforms and attributes, read by the Parser.
#include "platform/metafile/parser.h"
#include "platform/metafile/primitives.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace platform::metafile {

namespace {

// Element names each reader accepts; the is* tests only check membership, and the readers branch
// on the same strings.
constexpr std::array kGeometries{"TriMesh", "Triangle", "Polygon", "GeneralPolygon", "Mesh", "Box",
                                 "Ellipsoid", "Cylinder", "Cone", "Disk", "Torus"};
constexpr std::array kTransforms{"Translate", "Scale", "Rotate", "RotateAboutAxis", "RotateAboutPoint", "Matrix"};
constexpr std::array kAttributes{"DiffuseColor", "TransparencyColor", "SpecularColor", "SpecularControl",
                                 "AmbientCoefficient"};

template <std::size_t N>
bool among(const std::array<const char*, N>& names, std::string_view name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Room for at most this many items: every number takes two characters at least, so a count
// larger than the text can hold is never allocated up front.
std::size_t reserveFor(std::size_t items, std::size_t numbersEach, std::size_t remaining)
{
    // Example: a count of 1,000,000 points with 3 numbers each and 600 characters left reserves
    // 600/6+1 = 101. A small honest count is reserved in full.
    return std::min(items, remaining / (2 * numbersEach) + 1);
}

// Numbers a element carries in an attribute array, by attribute type; 0 for unknown types.
std::size_t attributeWidth(std::uint32_t type)
{
    // readAttributeArray stores only types 3, 5, 6, 7 and 8; the other known types are read for
    // their width and dropped.
    switch (type) {
    case 1: case 2: return 2;          // UV
    case 3: case 5: case 6: case 8: return 3; // normal, colours
    case 4: case 7: case 10: return 1; // coefficients, highlight
    case 9: return 6;                  // tangent
    default: return 0;
    }
}

// Accepts a letter in either case or a digit 0 to 2; anything else gives the zero vector, which
// readTransform rejects.
glm::dvec3 axisOf(std::string_view word)
{
    if (word == "X" || word == "x" || word == "0")
        return {1, 0, 0};
    if (word == "Y" || word == "y" || word == "1")
        return {0, 1, 0};
    if (word == "Z" || word == "z" || word == "2")
        return {0, 0, 1};
    return {0, 0, 0};
}

}  // namespace

bool Parser::isGeometry(std::string_view name) { return among(kGeometries, name); }
bool Parser::isTransform(std::string_view name) { return among(kTransforms, name); }
bool Parser::isAttribute(std::string_view name) { return among(kAttributes, name); }

Piece Parser::readGeometry(std::string_view name)
{
    // The opening is consumed here before dispatch, so each reader starts at the first field of
    // the body.
    expectOpen(name);
    if (name == "TriMesh")
        return readTriMesh();
    if (name == "Triangle")
        return readTriangle();
    if (name == "Polygon")
        return readPolygon();
    if (name == "GeneralPolygon")
        return readGeneralPolygon();
    if (name == "Mesh")
        return readMesh();
    // The analytic forms: an empty body is the unit form; trailing fields (caps, parameter
    // ranges) are not needed for a closed tessellation and are passed over.
    Frame f;
    float ratio = 1.0f;
    // A body that closes at once gives the unit form with a default Frame. Otherwise the fields
    // come in a fixed order: orientation (never for Disk), major radius, minor radius and origin,
    // and Torus adds its ratio.
    if (tok_.Peek().kind != TokenKind::Close) {
        if (name != "Disk")
            f.orientation = vec3(name);
        f.majorRadius = vec3(name);
        f.minorRadius = vec3(name);
        f.origin = vec3(name);
        if (name == "Torus")
            ratio = static_cast<float>(number(name));
    }
    skipToClose();
    if (name == "Box")
        return MakeBox(f);
    if (name == "Ellipsoid")
        return MakeEllipsoid(f);
    if (name == "Cylinder")
        return MakeCylinder(f);
    if (name == "Cone")
        return MakeCone(f);
    if (name == "Disk")
        return MakeDisk(f);
    return MakeTorus(f, ratio);
}

Piece Parser::readTriMesh()
{
    constexpr std::string_view in = "TriMesh";
    // The header holds six counts; the second, fourth and sixth are read only to step past them.
    const std::uint32_t faces = count(in);
    count(in); // face attribute types: their arrays follow as AttributeArray objects
    const std::uint32_t edges = count(in);
    count(in);
    const std::uint32_t points = count(in);
    count(in);
    Piece p;
    // Multiplying in size_t keeps faces * 3 from overflowing a 32-bit count.
    p.triangles.reserve(reserveFor(std::size_t{faces} * 3, 1, tok_.Remaining()));
    for (std::size_t i = 0; i < std::size_t{faces} * 3; ++i) {
        const std::uint32_t index = count(in);
        // Indices are checked against the declared point count before the points are read, so
        // every triangle index is valid.
        if (index >= points)
            fail("point index " + std::to_string(index) + " out of range in TriMesh");
        p.triangles.push_back(index);
    }
    // Each edge carries four numbers that the mesh does not use; they are read so the stream stays
    // in step.
    for (std::size_t i = 0; i < std::size_t{edges} * 4; ++i)
        count(in);
    p.points.reserve(reserveFor(points, 3, tok_.Remaining()));
    for (std::uint32_t i = 0; i < points; ++i)
        p.points.push_back(vec3(in));
    skipToClose(); // the bounding box
    return p;
}

Piece Parser::readTriangle()
{
    Piece p;
    for (int i = 0; i < 3; ++i)
        p.points.push_back(vec3("Triangle"));
    // The corners keep the order they were given in.
    p.triangles = {0, 1, 2};
    skipToClose();
    return p;
}

Piece Parser::readPolygon()
{
    const std::uint32_t n = count("Polygon");
    Piece p;
    p.points.reserve(reserveFor(n, 3, tok_.Remaining()));
    for (std::uint32_t i = 0; i < n; ++i)
        p.points.push_back(vec3("Polygon"));
    AddFan(p, 0, n);
    skipToClose();
    return p;
}

Piece Parser::readGeneralPolygon()
{
    // Each contour is filled as a fan: outlines must be convex and holes are not cut out.
    const std::uint32_t contours = count("GeneralPolygon");
    Piece p;
    for (std::uint32_t c = 0; c < contours; ++c) {
        const std::uint32_t n = count("GeneralPolygon");
        // first is where this contour's points begin, so its fan refers only to its own points.
        const auto first = static_cast<std::uint32_t>(p.points.size());
        for (std::uint32_t i = 0; i < n; ++i)
            p.points.push_back(vec3("GeneralPolygon"));
        AddFan(p, first, n);
    }
    skipToClose(); // the shape hint
    return p;
}

Piece Parser::readMesh()
{
    // Mesh ( points  x y z…  faces contours  {n index…}… ); a negative n is a hole of the face
    // before it, which a fan cannot cut out and is passed over.
    constexpr std::string_view in = "Mesh";
    const std::uint32_t n = count(in);
    Piece p;
    p.points.reserve(reserveFor(n, 3, tok_.Remaining()));
    for (std::uint32_t i = 0; i < n; ++i)
        p.points.push_back(vec3(in));
    // The face and contour counts are not used; faces are read until the close instead.
    count(in);
    count(in);
    std::vector<std::uint32_t> face; // one face's corners; its storage serves every face
    while (tok_.Peek().kind != TokenKind::Close) {
        const double corners = number(in);
        // The corner count must be whole and no larger than tok_.Remaining(), which bounds the
        // loop below. For example, 3.5 fails, and so does a count beyond the text left.
        if (corners != std::floor(corners) || std::abs(corners) > static_cast<double>(tok_.Remaining()))
            fail("expected a corner count in Mesh");
        face.clear();
        // Corners of a hole are still read and range-checked so that the next count is read from
        // the right place.
        for (double i = 0; i < std::abs(corners); ++i) {
            const std::uint32_t index = count(in);
            if (index >= n)
                fail("point index " + std::to_string(index) + " out of range in Mesh");
            face.push_back(index);
        }
        // A face of k corners gives k−2 triangles fanned from its first corner: a b c d gives a b
        // c and a c d. A negative count adds none.
        for (std::size_t i = 1; corners > 0 && i + 1 < face.size(); ++i)
            p.triangles.insert(p.triangles.end(), {face[0], face[i], face[i + 1]});
    }
    expectClose(in);
    return p;
}

void Parser::readAttributeArray(Piece& piece)
{
    constexpr std::string_view in = "AttributeArray";
    // Five counts open the array: the type, an unused one, which elements it covers (0 faces, 2
    // points), another unused one, and whether a per-element flag list follows.
    const std::uint32_t type = count(in);
    count(in);
    const std::uint32_t which = count(in);
    count(in);
    const std::uint32_t useFlag = count(in);
    const std::size_t width = attributeWidth(type);
    // Any other value of which, or a piece without faces or points, gives 0 elements, and the
    // whole body is skipped.
    const std::size_t elements = which == 0 ? piece.FaceCount() : which == 2 ? piece.points.size() : 0;
    if (width == 0 || elements == 0) {
        skipToClose();
        return;
    }
    // A nonzero flag puts one value per element before the data; these are consumed and not kept.
    if (useFlag != 0) {
        for (std::size_t i = 0; i < elements; ++i)
            count(in);
    }
    auto& normals = which == 0 ? piece.faceNormals : piece.pointNormals;
    auto& attributes = which == 0 ? piece.faceAttributes : piece.pointAttributes;
    // Normals are reset to +Z each time. Attributes already of the right size are kept, so a
    // diffuse array followed by a specular array fills the same entries.
    if (type == 3)
        normals.assign(elements, glm::vec3(0.0f, 0.0f, 1.0f));
    else if (attributes.size() != elements)
        attributes.assign(elements, Attributes{});
    for (std::size_t i = 0; i < elements; ++i) {
        if (width == 3) {
            const glm::vec3 v = vec3(in);
            if (type == 3)
                normals[i] = v;
            else if (type == 5)
                attributes[i].diffuse = v;
            else if (type == 6)
                attributes[i].specular = v;
            else
                attributes[i].transparency = v;
        } else {
            // Numbers of widths 1, 2 and 6 are read to stay in step; only type 7 keeps its value.
            for (std::size_t k = 0; k < width; ++k) {
                const double v = number(in);
                if (type == 7)
                    attributes[i].specularControl = static_cast<float>(v);
            }
        }
    }
    skipToClose();
}

glm::dmat4 Parser::readTransform(std::string_view name)
{
    expectOpen(name);
    glm::dmat4 m(1.0);
    if (name == "Translate") {
        m = glm::translate(m, glm::dvec3(vec3(name)));
    } else if (name == "Scale") {
        m = glm::scale(m, glm::dvec3(vec3(name)));
    } else if (name == "Rotate" || name == "RotateAboutPoint") {
        const Token axis = tok_.Next();
        const glm::dvec3 a = axisOf(axis.text);
        if (axis.kind != TokenKind::Word || a == glm::dvec3(0.0))
            failAt(axis.line, "expected the axis X, Y or Z in " + std::string(name));
        const double angle = number(name);
        const glm::dvec3 about = name == "Rotate" ? glm::dvec3(0.0) : glm::dvec3(vec3(name));
        // m is still the identity here, so this translates to the pivot, rotates and translates
        // back. For Rotate the pivot is the origin and both translations do nothing. The angle
        // goes to glm::rotate unconverted, as radians.
        m = glm::translate(m, about) * glm::rotate(glm::dmat4(1.0), angle, a) * glm::translate(m, -about);
    } else if (name == "RotateAboutAxis") {
        const glm::dvec3 origin(vec3(name));
        const glm::dvec3 axis(vec3(name));
        const double angle = number(name);
        // A zero axis has no direction, so the transform stays the identity.
        if (glm::length(axis) > 0.0)
            m = glm::translate(m, origin) * glm::rotate(glm::dmat4(1.0), angle, axis) * glm::translate(m, -origin);
    } else {
        // Matrix: sixteen numbers, row by row, for row vectors (p' = p M); read column by
        // column they are the same map for column vectors.
        double values[16];
        for (double& v : values)
            v = number(name);
        m = glm::make_mat4(values);
    }
    expectClose(name);
    return m;
}

void Parser::readAttribute(std::string_view name, Attributes& into)
{
    expectOpen(name);
    if (name == "DiffuseColor")
        into.diffuse = vec3(name);
    else if (name == "TransparencyColor")
        into.transparency = vec3(name);
    else if (name == "SpecularColor")
        into.specular = vec3(name);
    else if (name == "SpecularControl")
        into.specularControl = static_cast<float>(number(name));
    else
        number(name);
    expectClose(name);
}

}  // namespace platform::metafile
