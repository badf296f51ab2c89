#pragma once
// A runtime for tests: draws come from a script and then from a seeded generator, the clock
// advances one tick per reading or per yield (so the two-second flash takes no time), and each
// yield can run a hook that stands for an event handled meanwhile.
#include "platform/runtime.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <random>

class FakeRuntime final : public platform::Runtime {
public:
    explicit FakeRuntime(std::uint64_t seed = 1) : engine_(seed) {}

    // Queues the draws that pick peg (w, l): w first, then l.
    void QueuePeg(int w, int l)
    {
        draws.push_back((w + 0.5) / 4.0);
        draws.push_back((l + 0.5) / 4.0);
    }

    double Rnd() override
    {
        ++rndCalls;
        if (draws.empty())
            return uniform_(engine_);
        const double d = draws.front();
        draws.pop_front();
        return d;
    }
    std::int64_t Ticks() override { return clockMovesOnYield ? ticks : ++ticks; }
    double Microseconds() override { return static_cast<double>(ticks) * 1e6 / 60.0; }
    void DoEvents() override
    {
        ++yields;
        if (clockMovesOnYield)
            ++ticks;
        if (onYield)
            onYield();
    }

    std::deque<double> draws;
    std::function<void()> onYield;
    std::int64_t ticks = 0;
    bool clockMovesOnYield = false;  // one tick per yield instead of one per reading
    long rndCalls = 0;
    long yields = 0;

private:
    std::mt19937_64 engine_;
    std::uniform_real_distribution<double> uniform_{0.0, 1.0};
};
