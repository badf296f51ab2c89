/*
 * Checks the cache that turns a shape's text into a shape. The same text must give back the very
 * same shape object, and a different text must give a new one. The cache must stay at 256 texts or
 * fewer while each text still reads. Each test clears the cache at its start and end, so sizes
 * never carry over between tests.
 */
#include "appearance/shape_cache.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Gives one triangle whose diffuse red is "0." followed by grey. For example, 5 gives 0.5 and 999
// gives 0.999, so each grey yields a distinct text.
std::string triangleIn(int grey)
{
    return "Container ( Triangle ( 0 0 0  1 0 0  0 1 0 ) Container ( AttributeSet ( ) DiffuseColor ( 0." +
           std::to_string(grey) + " 0 0 ) ) )";
}

TEST(ShapeCache, ATextSeenBeforeGivesBackTheVeryShapeMadeFromIt)
{
    ClearShapeCache();
    const auto first = ShapeFromText(triangleIn(5));
    EXPECT_EQ(ShapeFromText(triangleIn(5)), first);
    EXPECT_NE(ShapeFromText(triangleIn(6)), first);
    EXPECT_EQ(ShapeCacheSize(), 2u);
    ClearShapeCache();
}

// A slider dragged back and forth with ever new colours must not grow the cache without end.
TEST(ShapeCache, KeepsABoundedNumberOfTextsAndStillReadsEachOne)
{
    ClearShapeCache();
    for (int grey = 0; grey < 1000; ++grey) {
        const auto shape = ShapeFromText(triangleIn(grey));
        ASSERT_EQ(shape->triangleCount(), 1u) << grey;
        ASSERT_LE(ShapeCacheSize(), 256u) << grey;
    }
    EXPECT_EQ(ShapeFromText(triangleIn(999))->triangleCount(), 1u);
    ClearShapeCache();
}

}  // namespace
