// Containers, groups, transforms, attributes and references.
#include "metafile_test_util.h"

#include <cmath>

using namespace metafile_test;

namespace {

// Its corners are the origin, (1, 0, 0) and (0, 1, 0), all at z = 0.
const char* kTriangle = "Triangle ( 0 0 0  1 0 0  0 1 0 )";

// Puts the attribute set in the same Container as the geometry, after it, so the attributes apply
// to that geometry.
std::string Coloured(const std::string& geometry, const std::string& attributes)
{
    return "Container ( " + geometry + " Container ( AttributeSet ( ) " + attributes + " ) )";
}

// One case: a model body, the colour every vertex must carry, and the shape's transparency flag.
struct AttributeRow {
    const char* name;
    std::string body;
    glm::vec4 colour; // of every vertex
    bool transparent;
};

void PrintTo(const AttributeRow& row, std::ostream* os) { *os << row.name; }

class AttributeTest : public ::testing::TestWithParam<AttributeRow> {};

TEST_P(AttributeTest, ColoursEveryVertex)
{
    const auto shape = platform::ReadMetafile(Model(GetParam().body));
    // The streamed front() is evaluated only when the check fails, so the list is then not empty.
    ASSERT_TRUE(shape->messages.empty()) << shape->messages.front();
    ASSERT_FALSE(shape->empty());
    for (const auto& v : shape->vertices) {
        // Colour is checked as RGB and then as alpha, each within 1e-4.
        ExpectNear(glm::vec3(v.color), glm::vec3(GetParam().colour), 1e-4f);
        EXPECT_NEAR(v.color.a, GetParam().colour.a, 1e-4f);
    }
    EXPECT_EQ(shape->hasTransparency, GetParam().transparent);
}

// Alpha is the mean of the TransparencyColor figures: (0.2 + 0.4 + 0.6) / 3 = 0.4, while 1 1 1
// gives 1, which is opaque. A group's attributes apply whether they come before or after the
// geometry, a Container's own attributes beat the group's, and vertex colours from an
// AttributeArray beat DiffuseColor.
const AttributeRow kAttributes[] = {
    {"PlainIsWhite", kTriangle, {1, 1, 1, 1}, false},
    {"DiffuseAfterGeometry", Coloured(kTriangle, "DiffuseColor ( 1 0 0.5 )"), {1, 0, 0.5f, 1}, false},
    // The form the recolouring writes: colour figures cut to six characters, fractions without 0.
    {"RecolouredBall",
     "Container ( Ellipsoid ( ) Container ( AttributeSet ( ) DiffuseColor ( 0.0039 1 0.5019 )TransparencyColor (  .40  .40  .40  ))) ",
     {0.0039f, 1, 0.5019f, 0.4f}, true},
    {"OpaqueTransparencyColour", Coloured(kTriangle, "DiffuseColor ( 0 0 1 ) TransparencyColor (  1 1 1 )"),
     {0, 0, 1, 1}, false},
    {"TransparencyIsMean", Coloured(kTriangle, "TransparencyColor ( 0.2 0.4 0.6 )"), {1, 1, 1, 0.4f}, true},
    {"GroupAttributeBefore",
     "BeginGroup ( DisplayGroup ( ) ) Container ( AttributeSet ( ) DiffuseColor ( 0 1 0 ) ) " + std::string(kTriangle) +
         " EndGroup ( )",
     {0, 1, 0, 1}, false},
    {"GroupAttributeAfter",
     "BeginGroup ( DisplayGroup ( ) ) " + std::string(kTriangle) +
         " Container ( AttributeSet ( ) DiffuseColor ( 0 1 0 ) ) EndGroup ( )",
     {0, 1, 0, 1}, false},
    {"OwnAttributeWins",
     "Container ( AttributeSet ( ) DiffuseColor ( 0 1 0 ) ) " + Coloured(kTriangle, "DiffuseColor ( 1 0 0 )"),
     {1, 0, 0, 1}, false},
    {"VertexColours",
     "Container ( TriMesh ( 1 0 0 0 3 1  0 1 2  0 0 0 1 0 0 0 1 0  0 0 0 1 1 0 False ) "
     "AttributeArray ( 5 0 2 0 0  0.5 0.5 0.5  0.5 0.5 0.5  0.5 0.5 0.5 ) "
     "Container ( AttributeSet ( ) DiffuseColor ( 1 0 0 ) ) )",
     {0.5f, 0.5f, 0.5f, 1}, false},
    {"FaceTransparency",
     "Container ( TriMesh ( 1 1 0 0 3 0  0 1 2  0 0 0 1 0 0 0 1 0  0 0 0 1 1 0 False ) "
     "AttributeArray ( 8 0 0 0 0  0.5 0.5 0.5 ) )",
     {1, 1, 1, 0.5f}, true},
};

INSTANTIATE_TEST_SUITE_P(Metafile, AttributeTest, ::testing::ValuesIn(kAttributes),
                         [](const auto& info) { return std::string(info.param.name); });

struct TransformRow {
    const char* name;
    std::string transforms;
    glm::vec3 image; // where the point (1, 0, 0) lands
};

void PrintTo(const TransformRow& row, std::ostream* os) { *os << row.name; }

class TransformTest : public ::testing::TestWithParam<TransformRow> {};

TEST_P(TransformTest, MovesThePointsAfterIt)
{
    // All three corners sit at (1, 0, 0), so vertex 0 shows where the transforms send that point.
    const auto shape = platform::ReadMetafile(Model(GetParam().transforms + " Triangle ( 1 0 0  1 0 0  1 0 0 )"));
    ASSERT_TRUE(shape->messages.empty()) << shape->messages.front();
    ASSERT_EQ(shape->vertices.size(), 3u);
    ExpectNear(shape->vertices[0].position, GetParam().image);
}

// Transforms act in the reverse of their written order: in LastActsFirst, scaling gives 2 and the
// translate then gives 12. RotateAboutPoint turns (1, 0, 0) a quarter turn about (2, 0, 0): the
// offset (-1, 0, 0) becomes (0, -1, 0), giving (2, -1, 0). Matrix takes row vectors, so its last
// row is the translation: 1 + 5 = 6.
const TransformRow kTransforms[] = {
    {"Translate", "Translate ( 1 2 3 )", {2, 2, 3}},
    {"Scale", "Scale ( 2 3 4 )", {2, 0, 0}},
    {"RotateZ", "Rotate ( Z 1.5707963268 )", {0, 1, 0}},
    {"RotateY", "Rotate ( Y 1.5707963268 )", {0, 0, -1}},
    {"RotateAboutPoint", "RotateAboutPoint ( Z 1.5707963268  2 0 0 )", {2, -1, 0}},
    {"RotateAboutAxis", "RotateAboutAxis ( 0 1 0  0 0 1  1.5707963268 )", {1, 2, 0}},
    {"MatrixRowVectors", "Matrix ( 1 0 0 0  0 1 0 0  0 0 1 0  5 6 7 1 )", {6, 6, 7}},
    {"LastActsFirst", "Translate ( 10 0 0 ) Scale ( 2 2 2 )", {12, 0, 0}},
    {"GroupEndsItsTransforms", "BeginGroup ( DisplayGroup ( ) ) Translate ( 5 0 0 ) EndGroup ( )", {1, 0, 0}},
    {"ContainerGroup", "Container ( DisplayGroup ( ) Translate ( 5 0 0 ) ) Translate ( 0 1 0 )", {1, 1, 0}},
};

INSTANTIATE_TEST_SUITE_P(Metafile, TransformTest, ::testing::ValuesIn(kTransforms),
                         [](const auto& info) { return std::string(info.param.name); });

// The inner triangle gets both group translates, 5 + 1 = 6, and the outer group's blue. The
// triangle after the groups is back at z = 0 and white, so each group keeps its transform and
// colour to itself. Vertex 3 is the first corner of the second triangle.
TEST(MetafileStructure, GroupsKeepTheirOwnTransformAndColour)
{
    const auto shape = platform::ReadMetafile(Model(
        "BeginGroup ( DisplayGroup ( ) )\n"
        "  Translate ( 0 0 5 )\n"
        "  Container ( AttributeSet ( ) DiffuseColor ( 0 0 1 ) )\n"
        "  BeginGroup ( DisplayGroup ( ) ) Translate ( 0 0 1 ) Triangle ( 0 0 0 1 0 0 0 1 0 ) EndGroup ( )\n"
        "EndGroup ( )\n"
        "Triangle ( 0 0 0 1 0 0 0 1 0 )\n"));
    ASSERT_TRUE(shape->messages.empty()) << shape->messages.front();
    ASSERT_EQ(shape->triangleCount(), 2u);
    EXPECT_FLOAT_EQ(shape->vertices[0].position.z, 6.0f);
    ExpectNear(glm::vec3(shape->vertices[0].color), {0, 0, 1});
    EXPECT_FLOAT_EQ(shape->vertices[3].position.z, 0.0f);
    ExpectNear(glm::vec3(shape->vertices[3].color), {1, 1, 1});
}

TEST(MetafileStructure, SkipsUnknownObjectsCommentsAndStrings)
{
    // A comment holding '(', a string holding ')' and an escaped quote, unknown objects with
    // nested parentheses, and CRLF line ends are all skipped, leaving the one triangle.
    const auto shape = platform::ReadMetafile(Model(
        "# a comment ( with parentheses\r\n"
        "Container ( Light ( 1 ( 2 ) ) DirectionalLight ( 0 0 -1 ) )\r\n"
        "String ( \"a ) b ( \\\" c\" )\r\n"
        "ViewHints ( ) Triangle ( 0 0 0 1 0 0 0 1 0 ) # done\r\n"));
    EXPECT_TRUE(shape->messages.empty()) << shape->messages.front();
    EXPECT_EQ(shape->triangleCount(), 1u);
}

TEST(MetafileStructure, SpecularGoesToTheShape)
{
    const auto shape = platform::ReadMetafile(Model(
        Coloured(kTriangle, "SpecularColor ( 0.5 0.5 0.5 ) SpecularControl ( 20 )")));
    // Specular colour and shininess are kept on the shape, not on the vertices.
    ExpectNear(shape->specular, {0.5f, 0.5f, 0.5f});
    EXPECT_FLOAT_EQ(shape->shininess, 20.0f);
}

TEST(MetafileStructure, ReferencesDrawTheLabelledObjectAgain)
{
    // Reference ( 1 ) is resolved through table entry 1, label tri. The copy takes the translate
    // written before it, z = 4, and keeps its own red, while the labelled object is also drawn
    // once in place, giving 2 triangles.
    const auto shape = platform::ReadMetafile(
        "3DMetafile ( 1 6 Normal toc> )\n"
        "tri: Container ( Triangle ( 0 0 0 1 0 0 0 1 0 ) Container ( AttributeSet ( ) DiffuseColor ( 1 0 0 ) ) )\n"
        "Translate ( 0 0 4 )\n"
        "Reference ( 1 )\n"
        "toc: TableOfContents ( -1 2 -1 0 16 1  1 tri> )\n");
    ASSERT_TRUE(shape->messages.empty()) << shape->messages.front();
    ASSERT_EQ(shape->triangleCount(), 2u);
    EXPECT_FLOAT_EQ(shape->vertices[3].position.z, 4.0f);
    ExpectNear(glm::vec3(shape->vertices[3].color), {1, 0, 0});
}

TEST(MetafileStructure, VertexNormalsAreKept)
{
    const auto shape = platform::ReadMetafile(Model(
        "Container ( TriMesh ( 1 0 0 0 3 1  0 1 2  0 0 0 1 0 0 0 1 0  0 0 0 1 1 0 False ) "
        "AttributeArray ( 3 0 2 0 0  0 0 2  0 0.6 0.8  0 0 1 ) )"));
    // Normals come from the AttributeArray and are scaled to unit length: (0, 0, 2) becomes (0, 0,
    // 1).
    ASSERT_EQ(shape->vertices.size(), 3u);
    ExpectNear(shape->vertices[0].normal, {0, 0, 1});
    ExpectNear(shape->vertices[1].normal, {0, 0.6f, 0.8f});
}

}  // namespace
