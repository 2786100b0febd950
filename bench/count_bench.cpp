// How long the count that paces the animation takes: one busy step, and a whole count to 10000,
// the k of mouse-step mode (a tick at the start speed counts a hundred times as far).
#include <benchmark/benchmark.h>

#include "viewer/count.h"

namespace {

void BM_BusyStep(benchmark::State& state) {
    for (auto _ : state) {
        qlm::busy_step();
    }
}
BENCHMARK(BM_BusyStep);

void BM_CountTo10000(benchmark::State& state) {
    const std::function<void()> step = qlm::busy_step;
    for (auto _ : state) {
        qlm::count_to(10000, step);
    }
}
BENCHMARK(BM_CountTo10000)->Unit(benchmark::kMillisecond);

}  // namespace
