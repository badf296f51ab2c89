/*
 * One static game side serves the whole test program through DefaultNetGameSide, and PumpUntil
 * runs the event loop in 20 ms slices until done() holds or kPatienceMs passes.
 */
#include "net_window_fixture.h"

#include <QElapsedTimer>

FakeNetGameSide& Side()
{
    static FakeNetGameSide side;
    return side;
}

NetGameSide& DefaultNetGameSide() { return Side(); }

bool PumpUntil(const std::function<bool()>& done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < kPatienceMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}
