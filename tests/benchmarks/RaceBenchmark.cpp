#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "model/race/session/RaceSession.h"
#include "support/model/HeadlessWeekend.h"

namespace {

std::atomic<long> allocationCount = 0;

}  // namespace

// Not inlined, or GCC takes the malloc inside for a mismatch with delete.
[[gnu::noinline]] void* operator new(std::size_t size) {
    allocationCount.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace undercut {

namespace {

/// A whole race, lights to flag. Only the sub-steps that record a lap, plan a stop or post a message may allocate.
void RaceToTheFlag(benchmark::State& state) {
    double steps = 0;
    double allocatingSteps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        HeadlessWeekend weekend({.circuitId = static_cast<int>(state.range(0))});
        weekend.StartRace();
        state.ResumeTiming();

        for (; !RaceSession::Current().finished; ++steps) {
            const long before = allocationCount;
            weekend.Step();
            if (allocationCount != before) ++allocatingSteps;
        }
    }
    state.counters["timesRealTime"] = {steps / HeadlessWeekend::kStepsPerSecond, benchmark::Counter::kIsRate};
    state.counters["allocatingStepsPercent"] = 100 * allocatingSteps / steps;
}

BENCHMARK(RaceToTheFlag)->Arg(0)->Arg(25)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace undercut
