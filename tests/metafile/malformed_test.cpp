// Bad text never crashes: it yields a partial shape and a message naming the line.
#include "metafile_test_util.h"

using namespace metafile_test;

namespace {

// One case: the text given to the reader, the first message expected, and how many triangles the
// reader keeps despite the fault.
struct MalformedRow {
    const char* name;
    std::string text;
    std::string message;  // the first message
    std::size_t triangles; // kept from before the fault
};

// Lets googletest print a failing row by its name instead of its raw bytes.
void PrintTo(const MalformedRow& row, std::ostream* os) { *os << row.name; }

class MalformedTest : public ::testing::TestWithParam<MalformedRow> {};

TEST_P(MalformedTest, NamesTheLineAndKeepsWhatCameBefore)
{
    // Only the first message is compared, so messages from reading on after the fault do not
    // matter; the ASSERT keeps front() off an empty list.
    const auto shape = platform::ReadMetafile(GetParam().text);
    ASSERT_FALSE(shape->messages.empty());
    EXPECT_EQ(shape->messages.front(), GetParam().message);
    EXPECT_EQ(shape->triangleCount(), GetParam().triangles);
}

const std::string kHead = "3DMetafile ( 1 6 Normal toc> )\nTriangle ( 0 0 0 1 0 0 0 1 0 )\n";

const MalformedRow kMalformed[] = {
    {"NoHeader", "Triangle ( 0 0 0 1 0 0 0 1 0 )", "line 1: expected the 3DMetafile header", 1},
    {"MissingNumber", kHead + "TriMesh ( 1 0 0 0 3 0\n0 1 2\n0 0 0 1 0 0 0 1 )", "line 5: expected a number in TriMesh", 1},
    {"WordForNumber", kHead + "Polygon ( 3 0 0 0 1 0 0 x 1 0 )", "line 3: expected a number in Polygon", 1},
    {"NumberWithTail", kHead + "Triangle ( 0 0 0 1 0 0 0 1 0z )", "line 3: expected a number in Triangle", 1},
    {"IndexOutOfRange", kHead + "TriMesh ( 1 0 0 0 3 0  0 1 3  0 0 0 1 0 0 0 1 0 )",
     "line 3: point index 3 out of range in TriMesh", 1},
    {"HugeCounts", kHead + "TriMesh ( 4000000000 0 0 0 4000000000 0  0 1 2 )", "line 3: expected a whole number in TriMesh", 1},
    {"HugePolygon", kHead + "Polygon ( 4294967295 0 0 0 )", "line 3: expected a number in Polygon", 1},
    {"NegativeCount", kHead + "Polygon ( -3 0 0 0 )", "line 3: expected a whole number in Polygon", 1},
    {"Unclosed", kHead + "Container ( Triangle ( 0 0 0 1 0 0 0 1 0 )\n", "line 4: missing ')' at the end of the text", 2},
    {"ExtraClose", kHead + ") Triangle ( 0 0 0 1 0 0 0 1 0 )", "line 3: unexpected ')'", 1},
    {"MissingOpen", kHead + "Translate 1 2 3", "line 3: expected '(' after Translate", 1},
    {"BadAxis", kHead + "Rotate ( W 1 )", "line 3: expected the axis X, Y or Z in Rotate", 1},
    {"MissingEndGroup", kHead + "BeginGroup ( DisplayGroup ( ) ) Triangle ( 0 0 0 1 0 0 0 1 0 )",
     "line 3: missing EndGroup at the end of the text", 2},
    {"UnknownReference", kHead + "Reference ( 9 )", "line 3: unknown reference 9", 1},
    {"SelfReference", "3DMetafile ( 1 6 Normal toc> )\nme: Container ( DisplayGroup ( ) Reference ( 1 ) )\n"
                      "toc: TableOfContents ( -1 2 -1 0 16 1  1 me> )",
     "line 2: too many references", 0},
    {"NotANumberValue", kHead + "Triangle ( nan 0 0 1 0 0 0 1 0 )", "line 3: expected a number in Triangle", 1},
};

// Test names come from the rows, so each name must be unique and usable as an identifier.
INSTANTIATE_TEST_SUITE_P(Metafile, MalformedTest, ::testing::ValuesIn(kMalformed),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MetafileMalformed, DeepNestingIsRefused)
{
    std::string text = "3DMetafile ( 1 6 Normal toc> )\n";
    // Opens 100000 Containers and closes none; the reader must stop with a nesting message, found
    // as a substring.
    for (int i = 0; i < 100000; ++i)
        text += "Container ( DisplayGroup ( ) ";
    const auto shape = platform::ReadMetafile(text);
    ASSERT_FALSE(shape->messages.empty());
    EXPECT_NE(shape->messages.front().find("nested too deeply"), std::string::npos);
}

// Objects that reference each other over and over: the reading stops instead of running on.
std::string ReferenceChain(int levels, int referencesEach, const std::string& leaf)
{
    // Level 0 holds the leaf itself; every higher level only refers to the level below it.
    std::string text = "3DMetafile ( 1 6 Normal toc> )\nl0: Container ( DisplayGroup ( ) " + leaf + " )\n";
    // The table of contents lists levels + 1 entries, and entry n names label ln, so Reference ( n
    // ) reaches level n.
    std::string toc = "toc: TableOfContents ( -1 0 -1 0 16 " + std::to_string(levels + 1) + "  0 l0>";
    for (int level = 1; level <= levels; ++level) {
        text += "l" + std::to_string(level) + ": Container ( DisplayGroup ( ) ";
        for (int i = 0; i < referencesEach; ++i)
            text += "Reference ( " + std::to_string(level - 1) + " ) ";
        text += ")\n";
        toc += "  " + std::to_string(level) + " l" + std::to_string(level) + ">";
    }
    return text + toc + " )\n";
}

TEST(MetafileMalformed, ReferencesCannotMultiplyWithoutEnd)
{
    // The polygon has 3000 points, or 9000 numbers; with 40 references on each of 2 levels it
    // would be read 1600 times.
    std::string bigPolygon = "Polygon ( 3000 ";
    for (int i = 0; i < 3000; ++i)
        bigPolygon += "0.125 0.25 0.375 ";
    bigPolygon += ")";
    const struct {
        const char* name;
        std::string text;
    } rows[] = {
        {"ManyExpansions", ReferenceChain(16, 2, "Triangle ( 0 0 0 1 0 0 0 1 0 )")},
        {"MuchTextReadAgain", ReferenceChain(2, 40, bigPolygon)},
    };
    for (const auto& row : rows) {
        const auto shape = platform::ReadMetafile(row.text);
        ASSERT_FALSE(shape->messages.empty()) << row.name;
        EXPECT_NE(shape->messages.back().find("too many references"), std::string::npos) << row.name;
    }
}

TEST(MetafileMalformed, LongRunOfLabelsIsRead)
{
    std::string text = "3DMetafile ( 1 6 Normal toc> )\n";
    for (int i = 0; i < 200000; ++i)
        text += "x: ";
    const auto shape = platform::ReadMetafile(text + "Triangle ( 0 0 0 1 0 0 0 1 0 )");
    EXPECT_TRUE(shape->messages.empty());
    EXPECT_EQ(shape->triangleCount(), 1u);
}

TEST(MetafileMalformed, TextCutAnywhereNeverCrashes)
{
    const std::string whole = Model(
        "BeginGroup ( DisplayGroup ( ) ) Translate ( 1 2 3 ) Rotate ( X 0.5 )\n"
        "t: Container ( TriMesh ( 2 0 0 0 4 1  0 1 2 0 2 3  0 0 0 1 0 0 1 1 0 0 1 0  0 0 0 1 1 0 False )\n"
        "  AttributeArray ( 3 0 2 0 0  0 0 1 0 0 1 0 0 1 0 0 1 )\n"
        "  Container ( AttributeSet ( ) DiffuseColor ( 1 0 0 ) TransparencyColor ( .5 .5 .5 ) ) )\n"
        "Mesh ( 3  0 0 0 1 0 0 0 1 0  1 0  3 0 1 2 ) Torus ( ) Reference ( 1 )\n"
        "EndGroup ( )\ntoc: TableOfContents ( -1 2 -1 0 16 1  1 t> )\n");
    const auto full = platform::ReadMetafile(whole);
    // The whole text must read cleanly for the cuts to be compared with it; the streamed front()
    // is evaluated only on failure, when the list is not empty.
    ASSERT_TRUE(full->messages.empty()) << full->messages.front();
    // Reads every proper prefix, from empty to one character short; each may keep no more
    // triangles than the whole, and every index must point into that prefix's own vertices.
    for (std::size_t cut = 0; cut < whole.size(); ++cut) {
        const auto part = platform::ReadMetafile(std::string_view(whole).substr(0, cut));
        ASSERT_LE(part->triangleCount(), full->triangleCount()) << "cut at " << cut;
        for (std::uint32_t index : part->indices)
            ASSERT_LT(index, part->vertices.size());
    }
}

}  // namespace
