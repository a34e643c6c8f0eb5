#ifndef PAIREDTIMING_H
#define PAIREDTIMING_H

#include <benchmark/benchmark.h>

#include <chrono>

// Times the module's work and then the floor's in every iteration, so that both meet the
// same machine state. The module's time is the benchmark's own (manual time); the floor's
// is the counter floor_ns, and ratio is the module's total over the floor's. The reset
// functions bring the work back to its start and are not timed.
template<typename ModuleWork, typename ModuleReset, typename FloorWork, typename FloorReset>
void timeBesideFloor(benchmark::State &state, ModuleWork moduleWork, ModuleReset moduleReset,
                     FloorWork floorWork, FloorReset floorReset)
{
    using Clock = std::chrono::steady_clock;
    Clock::duration moduleTotal{};
    Clock::duration floorTotal{};
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        moduleWork();
        const Clock::time_point moduleEnd = Clock::now();
        moduleReset();
        const Clock::time_point floorStart = Clock::now();
        floorWork();
        const Clock::time_point floorEnd = Clock::now();
        floorReset();
        moduleTotal += moduleEnd - start;
        floorTotal += floorEnd - floorStart;
        state.SetIterationTime(std::chrono::duration<double>(moduleEnd - start).count());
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
