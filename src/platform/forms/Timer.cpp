#include "platform/forms/Timer.h"

#include "platform/forms/Form.h"

#include <QTimer>
#include <algorithm>

namespace forms {

// ---- Timer ----

Timer::Timer(QWidget* parent) : Control(parent), timer_(new QTimer(this)) {
    connect(timer_, &QTimer::timeout, this, [this] { Tick(); });
}
void Timer::setInterval(int ms) {
    interval_ = std::max(0, ms);
    restart();
}
void Timer::setEnabled(bool e) {
    enabled_ = e;
    restart();
}
bool Timer::isRunning() const {
    Form* f = parentForm();
    return enabled_ && interval_ > 0 && f && f->isLoaded() && f->controls().contains(const_cast<Timer*>(this));
}
void Timer::Tick() {
    if (isRunning()) fire("Timer");
}
void Timer::restart() {
    timer_->stop();
    if (isRunning() && !manualTimers()) timer_->start(interval_);
}
void Timer::windowLoaded() { restart(); }
void Timer::windowUnloaded() { timer_->stop(); }

}  // namespace forms
