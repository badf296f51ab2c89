// Timer modes: off, once (turning itself off), repeating, stopped by Mode 0.
#include "platform/gui/timer.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

namespace {

// Runs the event loop until done() or a generous limit, so slow machines do not fail the test.
template <class Done>
void runUntil(Done done, int limitMs = 2000)
{
    // The clock bounds the wait, and QTest::qWait processes events in 5 ms steps so the timer can
    // fire between checks.
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < limitMs)
        QTest::qWait(5);
}

TEST(Timer, OffNeverFires)
{
    platform::Timer timer("T", platform::Timer::ModeOff, 1);
    int fired = 0;
    timer.Action = [&] { ++fired; };
    // 50 ms is fifty periods of 1 ms, so a timer that fired while off would show a count above
    // zero.
    QTest::qWait(50);
    EXPECT_EQ(fired, 0);
}

TEST(Timer, OnceFiresOnceAndTurnsItselfOff)
{
    // Created off, so Action is set before the timer can fire.
    platform::Timer timer("T", platform::Timer::ModeOff, 5);
    int fired = 0;
    int modeDuringAction = -1;
    timer.Action = [&] {
        ++fired;
        // Read inside Action, so the test sees the mode the timer has at the moment it fires:
        // already off for a single shot.
        modeDuringAction = timer.Mode();
    };
    timer.SetMode(platform::Timer::ModeSingle);
    runUntil([&] { return fired > 0; });
    // The extra wait leaves time for a second firing, which would show as fired == 2 had the timer
    // not turned itself off.
    QTest::qWait(50);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(modeDuringAction, platform::Timer::ModeOff);
    EXPECT_EQ(timer.Mode(), platform::Timer::ModeOff);
}

TEST(Timer, RepeatingFiresUntilTurnedOff)
{
    platform::Timer timer("T", platform::Timer::ModeOff, 5);
    int fired = 0;
    timer.Action = [&] {
        // Turning the timer off from inside its own Action must stop further firings.
        if (++fired == 3)
            timer.SetMode(platform::Timer::ModeOff);
    };
    timer.SetMode(platform::Timer::ModeMultiple);
    runUntil([&] { return fired >= 3; });
    // Waits past the third firing so a fourth, had SetMode(ModeOff) not held, would be counted.
    QTest::qWait(50);
    EXPECT_EQ(fired, 3);
}

TEST(Timer, ModeAndPeriodAreKept)
{
    platform::Timer timer("Timer4", platform::Timer::ModeMultiple, 500);
    EXPECT_EQ(timer.objectName(), QStringLiteral("Timer4"));
    EXPECT_EQ(timer.Mode(), platform::Timer::ModeMultiple);
    timer.SetPeriod(10);
    EXPECT_EQ(timer.Period(), 10);
    EXPECT_EQ(timer.Mode(), platform::Timer::ModeMultiple);
    // 7 is none of the modes, and the timer must read it back as ModeOff.
    timer.SetMode(7);
    EXPECT_EQ(timer.Mode(), platform::Timer::ModeOff) << "an unknown mode is off";
}

}  // namespace
