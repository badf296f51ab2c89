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

inline double Rnd() { return CurrentRuntime().Rnd(); }
inline std::int64_t Ticks() { return CurrentRuntime().Ticks(); }
inline double Microseconds() { return CurrentRuntime().Microseconds(); }
inline void DoEvents() { CurrentRuntime().DoEvents(); }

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
