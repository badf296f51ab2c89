/*
 * Drives a QTimer from a mode and a period: each change is stored, and restart applies them to the
 * QTimer.
 */
#include "platform/gui/timer.h"

#include <QTimer>

#include <algorithm>

namespace platform {

Timer::Timer(const std::string& name, int mode, int periodMs) : timer_(std::make_unique<QTimer>())
{
    setObjectName(QString::fromStdString(name));
    timer_->setTimerType(Qt::PreciseTimer);
    // The QTimer is the connection's context, so the connection ends with it.
    QObject::connect(timer_.get(), &QTimer::timeout, timer_.get(), [this] { fire(); });
    // A negative period is taken as 0.
    period_ = std::max(0, periodMs);
    SetMode(mode);
}

Timer::~Timer() = default;

void Timer::SetMode(int mode)
{
    // Any other value turns the timer off.
    mode_ = (mode == ModeSingle || mode == ModeMultiple) ? mode : ModeOff;
    restart();
}

void Timer::SetPeriod(int periodMs)
{
    period_ = std::max(0, periodMs);
    if (mode_ != ModeOff)
        restart();
}

void Timer::restart()
{
    // Stopping first lets every change begin a fresh countdown.
    timer_->stop();
    if (mode_ == ModeOff)
        return;
    timer_->setSingleShot(mode_ == ModeSingle);
    timer_->start(period_);
}

void Timer::fire()
{
    // Turning off before the Action runs lets the Action see mode 0 and set a new mode itself.
    if (mode_ == ModeSingle)
        mode_ = ModeOff;
    if (Action)
        Action();
}

}  // namespace platform
