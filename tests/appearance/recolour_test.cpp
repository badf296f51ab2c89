/*
 * Tests the text rewriting behind recolouring. ChannelText writes a 0 to 255 channel as a decimal
 * fraction. RecolouredText keeps a model text up to its first DiffuseColor, then writes the new
 * colour followed by a given tail. Module1's SetBallsToColor, setPegsToColor and SetScoreColors
 * apply this to the global model texts. Balls also get a TransparencyColor taken from transamount,
 * and the score texts yield through the runtime after each one.
 */
#include "appearance/recolour.h"

#include "fake_runtime.h"
#include "platform/runtime.h"

#include <gtest/gtest.h>

#include <functional>
#include <locale>
#include <string>

namespace {

// Two groups left open before the attribute, as the model texts are written.
const std::string kHead = "Container ( TriMesh ( 3 1 ) Container ( AttributeSet ( ) D";
// The split after "D" lets each expected string be built as kHead plus the rewritten part. The " )
// )\n" after the old colour is not kept in the output.
const std::string kModel = kHead + "iffuseColor ( 0.5 0.5 0.5 ) ) )\n";

struct ChannelRow {
    const char* name;
    int channel;
    const char* text;
};

class ChannelTextTest : public ::testing::TestWithParam<ChannelRow> {};

TEST_P(ChannelTextTest, WritesTheChannelCutToSixCharacters)
{
    EXPECT_EQ(ChannelText(GetParam().channel), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Channels, ChannelTextTest,
                         ::testing::Values(ChannelRow{"Zero", 0, "0"}, ChannelRow{"One", 1, "0.0039"},
                                           ChannelRow{"SixtyFour", 64, "0.2509"},
                                           ChannelRow{"Half", 128, "0.5019"}, ChannelRow{"Full", 255, "1"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST(ChannelText, KeepsThePointUnderALocaleWithACommaDecimal)
{
    // The locale takes ownership of the facet. The global locale is restored before the check so
    // later tests run under the previous one.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    const std::string text = ChannelText(128);
    std::locale::global(previous);
    EXPECT_EQ(text, "0.5019");
}

TEST(RecolouredText, KeepsTheHeadAndWritesTheColourAndTail)
{
    EXPECT_EQ(RecolouredText(kModel, RGB(255, 64, 0), " )))"), kHead + "iffuseColor ( 1 0.2509 0 )))");
}

TEST(RecolouredText, KeepsOnlyTheFirstOfTwoDiffuseColours)
{
    const std::string twice = kModel + "DiffuseColor ( 1 1 1 ) ) )";
    // Everything from the first DiffuseColor onward is replaced, so the second one disappears.
    EXPECT_EQ(RecolouredText(twice, RGB(0, 0, 255), " )))"), kHead + "iffuseColor ( 0 0 1 )))");
}

TEST(RecolouredText, RefusesATextWithoutDiffuseColour)
{
    EXPECT_FALSE(RecolouredText("Container ( TriMesh ( 3 1 ) )", RGB(1, 2, 3), " )))"));
}

struct TransparencyRow {
    const char* name;
    int transamount;
    const char* ending;
};

// Serves as the base both for the parameterised transparency test and for the plain test below it.
class BallColourTest : public ::testing::TestWithParam<TransparencyRow> {
protected:
    void SetUp() override { Module1::ball3DMF = kModel; }
    void TearDown() override
    {
        Module1::ball3DMF.clear();
        Module1::transamount = 0;
    }
};

TEST_P(BallColourTest, EndsWithTheTransparencyOfTheBalls)
{
    Module1::transamount = GetParam().transamount;
    ASSERT_TRUE(Module1::SetBallsToColor(RGB(128, 0, 255)));
    // The colour 128, 0, 255 is written "0.5019 0 1". The transparency part follows it, ".40"
    // style for 40 and 25 and "1 1 1" for 100.
    EXPECT_EQ(Module1::ball3DMF, kHead + "iffuseColor ( 0.5019 0 1" + GetParam().ending);
}

INSTANTIATE_TEST_SUITE_P(
    Transparency, BallColourTest,
    ::testing::Values(TransparencyRow{"Forty", 40, " )TransparencyColor (  .40  .40  .40  )))"},
                      TransparencyRow{"Least", 25, " )TransparencyColor (  .25  .25  .25  )))"},
                      TransparencyRow{"Opaque", 100, " )TransparencyColor (  1 1 1 )))"}),
    [](const auto& info) { return std::string(info.param.name); });

// Recolouring an already rewritten text with the same colour gives the same text. Changing only
// transamount changes only the TransparencyColor part.
TEST_F(BallColourTest, RepeatsIdenticallyAndFollowsTransparencyAlone)
{
    Module1::transamount = 40;
    Module1::SetBallsToColor(RGB(255, 64, 0));
    const std::string first = Module1::ball3DMF;
    Module1::SetBallsToColor(RGB(255, 64, 0));
    EXPECT_EQ(Module1::ball3DMF, first);

    Module1::transamount = 100;
    Module1::SetBallsToColor(RGB(255, 64, 0));
    EXPECT_EQ(Module1::ball3DMF, kHead + "iffuseColor ( 1 0.2509 0 )TransparencyColor (  1 1 1 )))");
}

TEST(PegColour, RecoloursTwiceFromTheRewrittenText)
{
    Module1::peg3DMF = kModel;
    ASSERT_TRUE(Module1::setPegsToColor(RGB(255, 255, 255)));
    // The second call works on the text the first one wrote. Pegs get no TransparencyColor: 1, 128
    // and 64 become 0.0039, 0.5019 and 0.2509.
    ASSERT_TRUE(Module1::setPegsToColor(RGB(1, 128, 64)));
    EXPECT_EQ(Module1::peg3DMF, kHead + "iffuseColor ( 0.0039 0.5019 0.2509 )))");
    Module1::peg3DMF.clear();
}

TEST(PegColour, LeavesAModelWithoutDiffuseColourAsItWas)
{
    Module1::peg3DMF = "Container ( TriMesh ( 3 1 ) )";
    EXPECT_FALSE(Module1::setPegsToColor(RGB(1, 2, 3)));
    EXPECT_EQ(Module1::peg3DMF, "Container ( TriMesh ( 3 1 ) )");
    Module1::peg3DMF.clear();
}

TEST(ScoreColours, YieldsAfterEachOfTheFiveTexts)
{
    Module1::Score3DMF.fill(kModel);
    const std::string coloured = kHead + "iffuseColor ( 0 0 1 )))";
    std::vector<int> colouredAtYield;
    FakeRuntime runtime;
    // At each yield, counts how many of the five score texts already hold the new colour.
    runtime.onYield = [&] {
        int n = 0;
        for (const auto& text : Module1::Score3DMF)
            n += text == coloured ? 1 : 0;
        colouredAtYield.push_back(n);
    };
    platform::ScopedRuntime scoped(runtime);

    EXPECT_TRUE(Module1::SetScoreColors(RGB(0, 0, 255)));
    // One, two, three, four and five coloured texts show a yield after each text, in order.
    EXPECT_EQ(colouredAtYield, (std::vector<int>{1, 2, 3, 4, 5}));
    Module1::Score3DMF = {};
}

TEST(ScoreColours, ReportsATextWithoutDiffuseColourAndColoursTheRest)
{
    Module1::Score3DMF.fill(kModel);
    // Only text 2 lacks DiffuseColor. The call reports false, leaves that text unchanged and still
    // colours the others.
    Module1::Score3DMF[2] = "Container ( )";
    EXPECT_FALSE(Module1::SetScoreColors(RGB(0, 0, 255)));
    EXPECT_EQ(Module1::Score3DMF[2], "Container ( )");
    EXPECT_EQ(Module1::Score3DMF[4], kHead + "iffuseColor ( 0 0 1 )))");
    Module1::Score3DMF = {};
}

}  // namespace
