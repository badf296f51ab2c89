// Each geometry of the format: how many triangles it yields, where it lies, and that every face
// looks outward.
#include "metafile_test_util.h"

#include <glm/geometric.hpp>

using namespace metafile_test;

namespace {

// body is metafile text handed to Model. triangles is the expected count, and lo and hi the
// expected bounds.
struct GeometryRow {
    const char* name;
    std::string body;
    std::size_t triangles;
    glm::vec3 lo, hi;
    bool closed; // every face should look away from the centre of the bounds
};

void PrintTo(const GeometryRow& row, std::ostream* os) { *os << row.name; }

class GeometryTest : public ::testing::TestWithParam<GeometryRow> {};

TEST_P(GeometryTest, ReadsTrianglesAndBounds)
{
    // EXPECT_TRUE streams its message only on failure, so front() is called only when messages is
    // not empty.
    const auto shape = platform::ReadMetafile(Model(GetParam().body));
    EXPECT_TRUE(shape->messages.empty()) << shape->messages.front();
    EXPECT_EQ(shape->triangleCount(), GetParam().triangles);
    const Box b = BoundsOf(*shape);
    ExpectNear(b.lo, GetParam().lo);
    ExpectNear(b.hi, GetParam().hi);
}

// Polygon: 5 vertices give 3 triangles. Box: 6 faces × 2 = 12. Mirrored: Scale −1 maps the unit
// box's x from 0..1 to −1..0. MirroredSmooth: the ellipsoid's x −1..1 is negated and moved by 5,
// giving 4..6, and its y is doubled to −2..2. Only rows marked closed are checked for facing.
const GeometryRow kGeometries[] = {
    {"TriMesh", "TriMesh ( 2 0 0 0 4 0  0 1 2  0 2 3  0 0 0  2 0 0  2 1 0  0 1 0  0 0 0 2 1 0 False )", 2,
     {0, 0, 0}, {2, 1, 0}, false},
    {"Triangle", "Triangle ( 0 0 0  1 0 0  0 1 -1 )", 1, {0, 0, -1}, {1, 1, 0}, false},
    {"Polygon", "Polygon ( 5  0 0 0  2 0 0  3 1 0  1 2 0  -1 1 0 )", 3, {-1, 0, 0}, {3, 2, 0}, false},
    {"GeneralPolygon", "GeneralPolygon ( 2  3  0 0 0 1 0 0 0 1 0  4  5 5 5 6 5 5 6 6 5 5 6 5  0 )", 3, {0, 0, 0},
     {6, 6, 5}, false},
    {"Mesh", "Mesh ( 5  0 0 0  1 0 0  1 1 0  0 1 0  0 0 1  2 0  4 0 1 2 3  3 0 1 4 )", 3, {0, 0, 0}, {1, 1, 1}, false},
    {"BoxDefault", "Box ( )", 12, {0, 0, 0}, {1, 1, 1}, true},
    {"BoxFramed", "Box ( 0 2 0  0 0 3  1 0 0  5 5 5 )", 12, {5, 5, 5}, {6, 7, 8}, true},
    {"EllipsoidDefault", "Ellipsoid ( )", 576, {-1, -1, -1}, {1, 1, 1}, true},
    {"EllipsoidStretched", "Ellipsoid ( 0 0 3  2 0 0  0 1 0  1 1 1 )", 576, {-1, 0, -2}, {3, 2, 4}, true},
    {"Cylinder", "Cylinder ( 0 2 0  0 0 1  1 0 0  0 0 0 )", 96, {-1, 0, -1}, {1, 2, 1}, true},
    {"Cone", "Cone ( 0 3 0  0 0 1  1 0 0  0 -1 0 )", 72, {-1, -1, -1}, {1, 2, 1}, true},
    {"Disk", "Disk ( 0 0 2  2 0 0  0 1 0 )", 24, {-2, 1, -2}, {2, 1, 2}, false},
    {"Torus", "Torus ( 0 1 0  0 0 3  3 0 0  0 0 0  0.5 )", 1152, {-3.5f, -1, -3.5f}, {3.5f, 1, 3.5f}, false},
    {"Mirrored", "Scale ( -1 1 1 ) Box ( )", 12, {-1, 0, 0}, {0, 1, 1}, true},
    {"MirroredSmooth", "Translate ( 5 0 0 ) Scale ( -1 2 1 ) Ellipsoid ( )", 576, {4, -2, -1}, {6, 2, 1}, true},
};

INSTANTIATE_TEST_SUITE_P(Metafile, GeometryTest, ::testing::ValuesIn(kGeometries),
                         [](const auto& info) { return std::string(info.param.name); });

// For each closed row, the winding normal of every face must point away from the centre of the
// bounds. The mirrored rows require a negative scale not to turn faces inward.
TEST(MetafileGeometry, ClosedFormsFaceOutward)
{
    for (const GeometryRow& row : kGeometries) {
        if (!row.closed)
            continue;
        SCOPED_TRACE(row.name);
        const auto shape = platform::ReadMetafile(Model(row.body));
        const Box b = BoundsOf(*shape);
        const glm::vec3 centre = (b.lo + b.hi) * 0.5f;
        for (std::size_t i = 0; i < shape->indices.size(); i += 3) {
            const glm::vec3 p0 = shape->vertices[shape->indices[i]].position;
            const glm::vec3 p1 = shape->vertices[shape->indices[i + 1]].position;
            const glm::vec3 p2 = shape->vertices[shape->indices[i + 2]].position;
            // The cross product of the two edges from p0 gives the face normal by right-hand
            // winding.
            const glm::vec3 n = glm::cross(p1 - p0, p2 - p0);
            // A triangle of near-zero area has no direction to check.
            if (glm::length(n) < 1e-6f)
                continue; // the poles of a sphere
            const glm::vec3 out = (p0 + p1 + p2) / 3.0f - centre;
            // ASSERT stops the whole test at the first inward face, so one bad row does not flood
            // the output.
            ASSERT_GT(glm::dot(n, out), 0.0f) << "face " << i / 3 << " turned inward";
            // Each vertex normal must lie on the same side as its face's winding normal.
            for (int k = 0; k < 3; ++k)
                ASSERT_GT(glm::dot(shape->vertices[shape->indices[i + k]].normal, n), 0.0f) << "normal of face " << i / 3;
        }
    }
}

}  // namespace
