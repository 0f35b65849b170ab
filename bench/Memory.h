#pragma once
// The program's memory as the benchmarks report it: resident set now and at its peak (Linux /proc),
// and the bytes the heap holds (glibc), for the cost of a data structure.

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>

namespace bench {

// A line "<key>: <n> kB" of /proc/self/status, in MiB; 0 when it cannot be read.
inline double statusMiB(const char* key) {
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return 0;
    char line[256];
    double kb = 0;
    const size_t n = std::strlen(key);
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, key, n) == 0 && line[n] == ':') {
            kb = std::atof(line + n + 1);
            break;
        }
    std::fclose(f);
    return kb / 1024.0;
}

inline double residentMiB() { return statusMiB("VmRSS"); }
inline double peakResidentMiB() { return statusMiB("VmHWM"); }

// Starts the peak afresh from what is resident now (Linux 4.0 and later; otherwise the peak stays the
// program's since it started).
inline void resetPeakResident() {
    if (std::FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", f);
        std::fclose(f);
    }
}

// Bytes handed out by the heap and not freed yet, malloc's own bookkeeping included.
inline double heapBytes() {
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks + m.hblkhd);
}

// Freed heap memory back to the system, as the program does when a preview closes.
inline void trimHeap() { malloc_trim(0); }

// Reports the program's peak resident memory over one benchmark as the counter "peak_MiB".
class PeakMemory {
public:
    explicit PeakMemory(benchmark::State& state) : state_(state) { resetPeakResident(); }
    ~PeakMemory() { state_.counters["peak_MiB"] = peakResidentMiB(); }
    PeakMemory(const PeakMemory&) = delete;
    PeakMemory& operator=(const PeakMemory&) = delete;

private:
    benchmark::State& state_;
};

}  // namespace bench
