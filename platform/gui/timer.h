#pragma once
// A timer control: Mode 0 off, 1 once, 2 repeating; Period in milliseconds; Action runs on the
// event thread. Setting Mode starts or stops it; a one-shot timer turns itself off (Mode 0)
// before its Action runs.
#include <QObject>

#include <functional>
#include <memory>
#include <string>

class QTimer;

namespace platform {

class Timer : public QObject {
public:
    enum : int { ModeOff = 0, ModeSingle = 1, ModeMultiple = 2 };

    explicit Timer(const std::string& name, int mode = ModeOff, int periodMs = 1000);
    ~Timer() override;

    int Mode() const { return mode_; }
    void SetMode(int mode);
    int Period() const { return period_; }
    // A running timer restarts with the new period.
    void SetPeriod(int periodMs);

    std::function<void()> Action;

private:
    void fire();
    void restart();

    std::unique_ptr<QTimer> timer_;
    int mode_ = ModeOff;
    int period_ = 1000;
};

}  // namespace platform
