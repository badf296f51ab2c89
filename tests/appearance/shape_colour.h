#pragma once
// The colour an object's shape was made in, read from its first vertex, and the check that it is
// a given game colour.
#include "appearance/module1.h"
#include "platform/scenegraph/object3d.h"

#include <gtest/gtest.h>

// Shape `shape` of o's colour; -1 in every channel when the shape is missing or empty.
inline glm::vec4 ShapeColour(const platform::Object3D& o, int shape)
{
    const auto& data = o.ShapeAt(shape);
    return data && !data->vertices.empty() ? data->vertices[0].color : glm::vec4(-1.0f);
}

// Expects shape `shape` of o in colour c at opacity alpha (0 to 1), to within rounding.
inline void ExpectShapeColour(const platform::Object3D& o, int shape, Color c, float alpha = 1.0f)
{
    const glm::vec4 got = ShapeColour(o, shape);
    EXPECT_NEAR(got.r, ((c >> 16) & 255) / 255.0f, 1e-3f) << "shape " << shape;
    EXPECT_NEAR(got.g, ((c >> 8) & 255) / 255.0f, 1e-3f) << "shape " << shape;
    EXPECT_NEAR(got.b, (c & 255) / 255.0f, 1e-3f) << "shape " << shape;
    EXPECT_NEAR(got.a, alpha, 1e-3f) << "shape " << shape;
}
