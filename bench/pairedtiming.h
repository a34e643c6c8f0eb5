#ifndef PAIREDTIMING_H
#define PAIREDTIMING_H

#include <benchmark/benchmark.h>

#include <chrono>

// Times the module's work and the floor's in every iteration, so that both meet the same
// machine state, the module's first in one iteration and the floor's first in the next, so
// that neither gains by its place. The module's time is the benchmark's own (manual time); the floor's
// is the counter floor_ns, and ratio is the module's total over the floor's. The reset
// functions bring the work back to its start and are not timed.
template<typename ModuleWork, typename ModuleReset, typename FloorWork, typename FloorReset>
void timeBesideFloor(benchmark::State &state, ModuleWork moduleWork, ModuleReset moduleReset,
                     FloorWork floorWork, FloorReset floorReset)
{
    using Clock = std::chrono::steady_clock;
    Clock::duration moduleTotal{};
    Clock::duration floorTotal{};
    const auto timed = [](auto work, auto reset) {
        const Clock::time_point start = Clock::now();
        work();
        const Clock::duration taken = Clock::now() - start;
        reset();
        return taken;
    };
    // Kept from one run of a benchmark to its next (each call site is its own instantiation):
    // a benchmark of one iteration per repetition alternates across its repetitions.
    static bool moduleFirst = true;
    for (auto _ : state) {
        Clock::duration moduleTime{};
        Clock::duration floorTime{};
        if (moduleFirst) {
            moduleTime = timed(moduleWork, moduleReset);
            floorTime = timed(floorWork, floorReset);
        } else {
            floorTime = timed(floorWork, floorReset);
            moduleTime = timed(moduleWork, moduleReset);
        }
        moduleFirst = !moduleFirst;
        moduleTotal += moduleTime;
        floorTotal += floorTime;
        state.SetIterationTime(std::chrono::duration<double>(moduleTime).count());
    }
    const double floorNs = std::chrono::duration<double, std::nano>(floorTotal).count();
    state.counters["floor_ns"] = benchmark::Counter(floorNs, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = double(moduleTotal.count()) / double(floorTotal.count());
}

template<typename ModuleWork, typename FloorWork>
void timeBesideFloor(benchmark::State &state, ModuleWork moduleWork, FloorWork floorWork)
{
    timeBesideFloor(
            state, moduleWork, [] {}, floorWork, [] {});
}

#endif // PAIREDTIMING_H
