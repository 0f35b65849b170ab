#pragma once
// The one rule for a database file that another program holds locked: every wait of one step (an open
// with its first read, a statement, a whole backup copy, a run of mkdb) counts against one allowance of
// 5 seconds, or a shorter limit given. While a step waits, the hook lockWaitStarts tells the windows
// (the window runtime installs it: a busy cursor). Plain C++ over SQLite, so tools/mkdb uses it too.

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <iterator>

namespace sys {

// Called once per step, when the step first waits for a lock; null: nothing is shown.
inline void (*lockWaitStarts)() = nullptr;

class LockWait {
public:
    static constexpr std::chrono::milliseconds Allowance{5000};

    LockWait() { start(); }

    // A new step: its waits together last at most the allowance, or the limit when that is shorter.
    void start(std::chrono::milliseconds limit = Allowance) {
        end_ = std::chrono::steady_clock::now() + std::min(limit, Allowance);
        pauses_ = 0;
    }
    // How many times this step has paused for a lock.
    int pauses() const { return pauses_; }
    // The handle asks this step whenever it finds the file locked (it replaces any busy timeout).
    void attach(sqlite3* db) { sqlite3_busy_handler(db, &LockWait::onBusy, this); }

private:
    static int onBusy(void* self, int attempt) {
        using namespace std::chrono;
        auto* w = static_cast<LockWait*>(self);
        const auto left = duration_cast<milliseconds>(w->end_ - steady_clock::now());
        if (left.count() <= 0) return 0;
        if (w->pauses_ == 0 && lockWaitStarts) lockWaitStarts();
        // Short sleeps first, as SQLite's own busy timeout takes them, then a tenth of a second.
        static constexpr int Sleeps[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50};
        const int sleep = attempt < int(std::size(Sleeps)) ? Sleeps[attempt] : 100;
        sqlite3_sleep(int(std::min<long long>(sleep, left.count())));
        ++w->pauses_;
        return 1;
    }

    std::chrono::steady_clock::time_point end_;
    int pauses_ = 0;
};

}  // namespace sys
