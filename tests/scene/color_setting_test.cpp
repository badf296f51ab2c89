/*
 * Checks how a stored colour text becomes a colour. Hex digits are read in either case, up to the
 * first other character, and only the low 24 bits are kept. The fallback is used only for an empty
 * text. The file also checks the three default colours.
 */
#include "scene/color_setting.h"

#include <gtest/gtest.h>

namespace {

struct ColorRow {
    const char* name;
    const char* value;
    Color fallback;
    Color expected;
};

class ColorSettingTest : public ::testing::TestWithParam<ColorRow> {};

TEST_P(ColorSettingTest, StoredValueGivesColour)
{
    const ColorRow& row = GetParam();
    EXPECT_EQ(ColorFromSetting(row.value, row.fallback), row.expected);
}

// Colours pack red in the high byte, so "ff" alone is full blue. "xyz" gives black rather than the
// fallback. "1FF4000" drops its top digit and becomes 0xFF4000.
INSTANTIATE_TEST_SUITE_P(Values, ColorSettingTest,
    ::testing::Values(
        ColorRow{"upperCase", "80FF00", kDefaultPlayer2Color, RGB(128, 255, 0)},
        ColorRow{"lowerCase", "80ff00", 0, RGB(128, 255, 0)},
        ColorRow{"sevenDigitsKeepLow24Bits", "1FF4000", 0, RGB(255, 64, 0)},
        ColorRow{"manyDigitsKeepLow24Bits", "ABCDEF0123456", 0, 0x123456},
        ColorRow{"emptyGivesDefault", "", kDefaultWinnerColor, RGB(255, 0, 128)},
        ColorRow{"noDigitGivesBlack", "xyz", kDefaultWinnerColor, RGB(0, 0, 0)},
        ColorRow{"stopsAtFirstOtherCharacter", "ff0g12", 0, 0xFF0},
        ColorRow{"shortValue", "ff", 0, RGB(0, 0, 255)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ColorDefaults, PlayersAndWinner)
{
    EXPECT_EQ(kDefaultPlayer1Color, 0xFF4000u);
    EXPECT_EQ(kDefaultPlayer2Color, 0x80FF00u);
    EXPECT_EQ(kDefaultWinnerColor, 0xFF0080u);
}

}  // namespace
