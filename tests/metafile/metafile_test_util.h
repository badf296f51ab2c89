/*
 * Helpers shared by the metafile tests: Model puts the fixed header before a body, BoundsOf folds
 * vertex positions into a box, and ExpectNear compares vectors component by component within a
 * tolerance.
 */
#pragma once
#include "platform/metafile/metafile_reader.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include <glm/common.hpp>

namespace metafile_test {

inline std::string Model(const std::string& body) { return "3DMetafile ( 1 6 Normal toc> )\n" + body; }

struct Box {
    // Starts inverted so the first vertex sets both corners; with no vertices, lo stays above hi.
    glm::vec3 lo{std::numeric_limits<float>::max()};
    glm::vec3 hi{-std::numeric_limits<float>::max()};
};

inline Box BoundsOf(const platform::ShapeData& s)
{
    Box b;
    for (const auto& v : s.vertices) {
        b.lo = glm::min(b.lo, v.position);
        b.hi = glm::max(b.hi, v.position);
    }
    return b;
}

inline void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace metafile_test
