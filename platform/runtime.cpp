/*
 * Provides the default Runtime, built on steady_clock and a 64-bit Mersenne Twister, and a
 * process-wide pointer that lets another runtime stand in for it. The free DoEvents wraps each
 * call to the current runtime in a depth counter, so Yielding sees nested loops and the
 * yieldsEnded hook runs when the outermost one returns.
 */
#include "platform/runtime.h"

#include <chrono>
#include <random>

namespace platform {
namespace {

class SystemRuntime final : public Runtime {
public:
    double Rnd() override { return uniform_(engine_); }
    // Whole sixtieths since start_, truncated: 100 ms gives 6.
    std::int64_t Ticks() override { return elapsed<std::ratio<1, 60>>(); }
    // Counted in whole microseconds, then converted to double.
    double Microseconds() override { return static_cast<double>(elapsed<std::micro>()); }
    void DoEvents() override { runPump(); }
    void runPump() const
    {
        if (pump_)
            pump_();
    }
    void setPump(std::function<void()> pump) { pump_ = std::move(pump); }

private:
    template <typename Period>
    std::int64_t elapsed() const
    {
        return std::chrono::duration_cast<std::chrono::duration<std::int64_t, Period>>(
                   std::chrono::steady_clock::now() - start_)
            .count();
    }

    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    // Seeded once from random_device, so draws differ between runs unless another runtime is
    // installed.
    std::mt19937_64 engine_{std::random_device{}()};
    std::uniform_real_distribution<double> uniform_{0.0, 1.0};
    std::function<void()> pump_;
};

SystemRuntime& systemRuntime()
{
    static SystemRuntime runtime;
    return runtime;
}

Runtime* current = nullptr;
int yieldDepth = 0;
std::function<void()> yieldsEnded;

}  // namespace

Runtime& CurrentRuntime() { return current ? *current : systemRuntime(); }

// Storing the system runtime itself as nullptr lets ScopedRuntime restore it through previous_
// just as SetRuntime(nullptr) would.
void SetRuntime(Runtime* r) { current = (r == &systemRuntime()) ? nullptr : r; }

void SetEventPump(std::function<void()> pump) { systemRuntime().setPump(std::move(pump)); }

void RunEventPump() { systemRuntime().runPump(); }

void DoEvents()
{
    // The destructor runs even when the pump throws, and the hook fires only when the count is
    // back at zero, so nested calls fire it once, at the outermost return.
    struct Depth {
        Depth() { ++yieldDepth; }
        ~Depth()
        {
            if (--yieldDepth == 0 && yieldsEnded)
                yieldsEnded();
        }
    } depth;
    CurrentRuntime().DoEvents();
}

bool Yielding() { return yieldDepth > 0; }

int YieldDepth() { return yieldDepth; }

void SetYieldsEndedHook(std::function<void()> hook) { yieldsEnded = std::move(hook); }

}  // namespace platform
