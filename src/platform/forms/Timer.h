#pragma once
// The timer control.

#include "platform/forms/Control.h"

class QTimer;

namespace forms {

// Timer: raises Timer every Interval ms while Enabled and its window is loaded. With manual timers
// (tests, forms::setManualTimers) nothing runs by itself: Tick() raises one tick.
class Timer : public Control {
    Q_OBJECT
public:
    explicit Timer(QWidget* parent);
    int Interval() const { return interval_; }
    void setInterval(int ms);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool e);
    bool isRunning() const;  // Enabled, Interval > 0 and the window loaded
    void Tick();              // one tick now, when running
    void windowLoaded() override;
    void windowUnloaded() override;

private:
    void restart();
    QTimer* timer_;
    int interval_ = 0;
    bool enabled_ = true;
};

}  // namespace forms
