#pragma once

#include <time.h>

#include <chrono>

namespace astrivo::bench {

// Wall time and this thread's processor time since construction, in
// seconds: on a shared machine the processor time is the steadier of the two.
struct Stopwatch {
    std::chrono::steady_clock::time_point wall = std::chrono::steady_clock::now();
    double cpu = threadCpuSeconds();

    static double threadCpuSeconds() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
    }
    double wallSeconds() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count();
    }
    double cpuSeconds() const { return threadCpuSeconds() - cpu; }
};

}  // namespace astrivo::bench
