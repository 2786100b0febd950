// Speed of the SDL platform: decoding frame files into 8-bit pictures (frame 0 alone, the one
// decoded before the window shows anything, and all 72, the whole store), and one tick of the
// real window at speed 0, which is the picture's display plus one event pump.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdlib>

#include "frames/frame_files.h"
#include "frames/frame_set.h"
#include "viewer/qlm.h"
#include "viewer/sdl/picture.h"
#include "viewer/sdl/sdl_platform.h"

namespace {

void BM_MakeFirstPicture(benchmark::State& state) {
    for (auto _ : state) {
        qlm::Picture picture = qlm::sdl::make_picture(qlm::frame_file(0));
        benchmark::DoNotOptimize(picture.surface.get());
    }
}
BENCHMARK(BM_MakeFirstPicture)->Unit(benchmark::kMicrosecond);

void BM_MakeAllPictures(benchmark::State& state) {
    for (auto _ : state) {
        std::array<qlm::Picture, frame_set::kFrames> store;
        for (int i = 0; i < frame_set::kFrames; ++i) store[static_cast<std::size_t>(i)] = qlm::sdl::make_picture(qlm::frame_file(i));
        benchmark::DoNotOptimize(store[71].surface.get());
    }
}
BENCHMARK(BM_MakeAllPictures)->Unit(benchmark::kMillisecond);

struct Stop {};

// Runs the real program's window under $DISPLAY and times `ticks` ticks at k = 0. The count's
// step stands in for the busy step: it sets k = 0 during the first tick (which still counts to
// the start value), and from then on each of its calls ends one tick.
void BM_TickAtSpeedZero(benchmark::State& state) {
    if (std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("needs an X display (DISPLAY)");
        return;
    }
    constexpr long kTicks = 5000;
    constexpr long kFirstTickSteps = 1000001;
    for (auto _ : state) {
        qlm::SdlPlatform platform;
        long steps = 0;
        std::chrono::steady_clock::time_point start;
        double seconds = 0;
        qlm::QLM* window_ptr = nullptr;
        qlm::QLM window(platform, [&] {
            ++steps;
            if (steps == 1) window_ptr->k = qlm::Num::i16(0);
            if (steps == kFirstTickSteps) start = std::chrono::steady_clock::now();
            if (steps == kFirstTickSteps + kTicks) {
                seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                throw Stop{};
            }
        });
        window_ptr = &window;
        try {
            platform.run(window);
        } catch (const Stop&) {
        }
        state.SetIterationTime(seconds);
        state.counters["tick_us"] = seconds / kTicks * 1e6;
        state.counters["ticks_per_s"] = kTicks / seconds;
    }
}
BENCHMARK(BM_TickAtSpeedZero)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
