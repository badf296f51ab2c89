// Numbers of the settings file: the leading number of the text, and the numbers no int holds,
// which read as a missing setting.
#include "app/setting_number.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// expected is nullopt for text whose number no int holds, and the setting then counts as missing.
struct NumberCase {
    const char* name;
    const char* text;
    std::optional<int> expected;
};

class SettingNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(SettingNumberTest, ReadsTheLeadingNumber)
{
    EXPECT_EQ(SettingNumber(GetParam().text), GetParam().expected) << '"' << GetParam().text << '"';
}

// Text without a number, or empty text, gives 0, not nullopt. A fraction is cut toward zero, so
// "-2.9" gives -2, and "1e3" is read with its exponent as 1000. The smallest int is written as
// -2147483647 - 1 because the literal 2147483648 does not fit an int.
INSTANTIATE_TEST_SUITE_P(
    Numbers, SettingNumberTest,
    ::testing::Values(NumberCase{"Plain", "7", 7}, NumberCase{"Negative", "-20", -20},
                      NumberCase{"BlanksAndPlus", "  +3", 3}, NumberCase{"TextAfter", "6 levels", 6},
                      NumberCase{"FractionCutTowardsZero", "2.9", 2}, NumberCase{"NegativeFraction", "-2.9", -2},
                      NumberCase{"Exponent", "1e3", 1000}, NumberCase{"NoNumber", "abc", 0},
                      NumberCase{"Empty", "", 0}, NumberCase{"Largest", "2147483647", 2147483647},
                      NumberCase{"Smallest", "-2147483648", -2147483647 - 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Every value here lies outside int: NaN in any letter case, infinities, "1e99", a number beyond
// double, and the first integers past either end, such as 2147483648 = 2147483647 + 1.
INSTANTIATE_TEST_SUITE_P(
    NoIntHoldsThem, SettingNumberTest,
    ::testing::Values(NumberCase{"NaN", "nan", std::nullopt}, NumberCase{"NaNCapitals", "NaN", std::nullopt},
                      NumberCase{"Infinity", "inf", std::nullopt}, NumberCase{"MinusInfinity", "-inf", std::nullopt},
                      NumberCase{"InfinitySpelledOut", "infinity", std::nullopt},
                      NumberCase{"Huge", "1e99", std::nullopt}, NumberCase{"BeyondDouble", "1e999", std::nullopt},
                      NumberCase{"OnePastLargest", "2147483648", std::nullopt},
                      NumberCase{"OnePastSmallest", "-2147483649", std::nullopt},
                      NumberCase{"TwentyDigits", "99999999999999999999", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
