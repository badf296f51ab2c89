/*
 * Checks the menu-bar reveal rule and the options-window placement against tables of inputs and
 * hand-worked positions.
 */
#include "view/menu_bar_reveal.h"
#include "view/options_placement.h"

#include <gtest/gtest.h>

namespace {

TEST(MenuBarReveal, ShownNearTheTopOfTheScreenOnlyInFullScreen)
{
    // In full screen the bar shows only for y below 15, negative values included; outside full
    // screen it always shows.
    const struct {
        int pointerY;
        bool fullScreen;
        bool shown;
    } rows[] = {
        {14, true, true}, {15, true, false}, {-3, true, true}, {0, true, true}, {600, true, false},
        {600, false, true}, {15, false, true},
    };
    for (const auto& row : rows)
        EXPECT_EQ(view::MenuBarWanted(row.pointerY, row.fullScreen), row.shown)
            << "y " << row.pointerY << " full screen " << row.fullScreen;
}

TEST(OptionsWindowPlace, CentredAcrossAndTenPixelsBelowTheMiddle)
{
    // Left is 100 + (540 - 282) / 2 = 229 and top 50 + (400 - 72) / 2 + 10 = 224; the small window
    // gives (200 - 282) / 2 = -41.
    const auto at = view::OptionsWindowPlace({100, 50, 540, 400}, 282, 72);
    EXPECT_EQ(at.left, 229);
    EXPECT_EQ(at.top, 224);
    const auto small = view::OptionsWindowPlace({0, 0, 200, 100}, 282, 72);
    EXPECT_EQ(small.left, -41);
    EXPECT_EQ(small.top, 24);
}

}  // namespace
