#pragma once
// A fresh game that records what it asks of the presentation, under a scripted runtime installed
// for the length of the test.
#include "fake_runtime.h"
#include "recording_rules.h"

#include <gtest/gtest.h>

#include <cstdint>

class RulesTest : public ::testing::Test {
protected:
    explicit RulesTest(std::uint64_t seed = 1) : runtime(seed) {}

    FakeRuntime runtime;
    platform::ScopedRuntime scoped{runtime};
    RecordingRules g;
};
