#pragma once
// The framework's clock, random source and cooperative yield, with no GUI dependency, so that the
// rules can use them and tests can replace them (instant two-second waits, repeatable draws).
#include <cstdint>
#include <functional>

namespace platform {

class Runtime {
public:
    virtual ~Runtime() = default;
    // A uniform real in [0, 1).
    virtual double Rnd() = 0;
    // A counter of 1/60 s since some fixed start.
    virtual std::int64_t Ticks() = 0;
    // Microseconds since some fixed start.
    virtual double Microseconds() = 0;
    // Hands control to the event loop once, so the window repaints during long loops.
    virtual void DoEvents() = 0;
};

// The runtime in use: the system's own unless a test or the application installed another.
Runtime& CurrentRuntime();
// Installs r (not owned) in place of the current runtime; nullptr brings the system's back.
void SetRuntime(Runtime* r);
// The system runtime hands DoEvents to this pump (the application installs its event loop's).
void SetEventPump(std::function<void()> pump);
// Runs the installed pump once; a runtime of a test that keeps the real event loop uses it too.
void RunEventPump();

inline double Rnd() { return CurrentRuntime().Rnd(); }
inline std::int64_t Ticks() { return CurrentRuntime().Ticks(); }
inline double Microseconds() { return CurrentRuntime().Microseconds(); }

// The cooperative yield of a long loop (a ball's fall, the gold flash, the computer's answer, the
// reset between games, a colour rebuild): the window repaints and the timers run, while the loop
// that yields is half way through its work.
void DoEvents();
// True while some long loop is inside DoEvents. Whatever runs now runs in the middle of that loop,
// so nothing may act that would change what it works on: the player's input is refused or waits
// for the loop's end, and the game's own timers and the network hold their player-driven work.
bool Yielding();
// How many long loops are inside DoEvents now, one within another.
int YieldDepth();
// Called each time the outermost DoEvents returns, so work held back can be run once the loops
// are done with it.
void SetYieldsEndedHook(std::function<void()> hook);

// Installs a runtime for the lifetime of the scope.
class ScopedRuntime {
public:
    explicit ScopedRuntime(Runtime& r) : previous_(&CurrentRuntime()) { SetRuntime(&r); }
    ~ScopedRuntime() { SetRuntime(previous_); }
    ScopedRuntime(const ScopedRuntime&) = delete;
    ScopedRuntime& operator=(const ScopedRuntime&) = delete;

private:
    Runtime* previous_;
};

}  // namespace platform
