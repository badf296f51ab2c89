// Keeping a window on the screens: one screen or several, side by side, above one another, of
// different sizes, and windows larger than any of them. Screens are available areas in pixels.
#include "platform/gui/screen_fit.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

// Lets googletest print a QRect as its corner and size in failure messages. It sits in Qt's
// namespace, as QT_BEGIN_NAMESPACE sets it, so argument-dependent lookup finds it for QRect.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QRect& r, std::ostream* os)
{
    *os << "(" << r.x() << ", " << r.y() << ") " << r.width() << " x " << r.height();
}
QT_END_NAMESPACE

namespace {

// Screens meet edge to edge. kMain covers x 0 to 1920. kRight starts at 1920 and ends at 3200.
// kLeft ends at x 0, and kAbove ends at y 0.
const QRect kMain(0, 0, 1920, 1080);
const QRect kRight(1920, 0, 1280, 1024);
const QRect kLeft(-1280, 0, 1280, 1024);
const QRect kAbove(0, -1080, 1920, 1080);
// kShortRight ends at y 720, so the strip x ≥ 1920, y 720 to 1080 lies on no screen.
const QRect kShortRight(1920, 0, 1280, 720);  // its bottom leaves a gap beside the main screen
const QRect kSmall(0, 0, 800, 600);

// window is the frame asked for, placed the frame KeepOnScreens must return, and mayShrink whether
// it may reduce the size to fit.
struct FitCase {
    const char* name;
    std::vector<QRect> screens;
    QRect window;
    bool mayShrink;
    QRect placed;
};

// Prints only the case name, so a failing parameter is reported by name rather than as raw bytes.
void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

class KeepOnScreensTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(KeepOnScreensTest, PlacesTheWindowWhollyOnTheScreens)
{
    const FitCase& c = GetParam();
    EXPECT_EQ(platform::KeepOnScreens(c.window, c.screens, c.mayShrink), c.placed);
}

// IntoTheGap: x 1700 to 2240 reaches kShortRight, whose bottom is 720, so the expected top is 720
// − 407 = 313. PastTheFarEdge: the expected left is 3200 − 540 = 2660. Too large to shrink, 1000 x
// 700 keeps its size at the screen's corner; allowed to shrink, it becomes 800 x 600.
// WiderThanItsScreen: x −100 moves to 0, and 900 spans into the screen starting at 800. With no
// screen the frame comes back unchanged.
INSTANTIATE_TEST_SUITE_P(
    Screens, KeepOnScreensTest,
    ::testing::Values(
        FitCase{"OnTheMainScreen", {kMain}, {100, 100, 540, 407}, true, {100, 100, 540, 407}},
        FitCase{"OnASecondScreenToTheRight", {kMain, kRight}, {2300, 200, 540, 407}, true, {2300, 200, 540, 407}},
        FitCase{"OnASecondScreenToTheLeft", {kMain, kLeft}, {-1000, 100, 540, 407}, true, {-1000, 100, 540, 407}},
        FitCase{"ALittleUpIntoAScreenAbove", {kMain, kAbove}, {100, -50, 540, 407}, true, {100, -50, 540, 407}},
        FitCase{"ALittleAboveTheOnlyScreen", {kMain}, {100, -50, 540, 407}, true, {100, 0, 540, 407}},
        FitCase{"ALittleLeftOfTheOnlyScreen", {kMain}, {-30, 100, 540, 407}, true, {0, 100, 540, 407}},
        FitCase{"SpanningTwoScreens", {kMain, kRight}, {1700, 100, 540, 407}, true, {1700, 100, 540, 407}},
        FitCase{"IntoTheGapBesideAShorterScreen", {kMain, kShortRight}, {1700, 600, 540, 407}, true,
                {1700, 313, 540, 407}},
        FitCase{"PastTheFarEdgeOfTheSecondScreen", {kMain, kRight}, {9000, 100, 540, 407}, true,
                {2660, 100, 540, 407}},
        FitCase{"FarAbove", {kMain, kRight}, {100, -50000, 540, 407}, true, {100, 0, 540, 407}},
        FitCase{"LargerThanAnyScreen", {kSmall}, {300, 200, 1000, 700}, false, {0, 0, 1000, 700}},
        FitCase{"LargerThanAnyScreenAndResizable", {kSmall}, {300, 200, 1000, 700}, true, {0, 0, 800, 600}},
        FitCase{"WiderThanItsScreenSpansTheNext", {kSmall, {800, 0, 1920, 1080}}, {-100, 50, 900, 400}, false,
                {0, 50, 900, 400}},
        FitCase{"NoScreenKnown", {}, {-100, -100, 540, 407}, true, {-100, -100, 540, 407}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
