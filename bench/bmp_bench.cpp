// How long the frame files take to decode into an 8-bit picture (the viewer does it for all 72 at
// start) and to write (the drawing tool does it once per frame), on frames shaped like ours.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "bmp/bmp.h"
#include "bmp/tests/test_pictures.h"

namespace {

// Rounds the width up to a multiple of 4 bytes: a width of 471 gives (474) & ~3 = 472, so each
// surface row has one byte past the picture that decode_into leaves alone.
constexpr std::ptrdiff_t kPitch = (frame_set::kWidth + 3) & ~3;  // as an 8-bit surface's rows

// Frames below kStepsPerSet get stroke_frame with 15 and the first value list, the rest with 255
// and the second; 15 and 255 are the two values add_counters does not count as strokes.
std::vector<std::uint8_t> frame_pixels(int index) {
    static const std::uint8_t set0[] = {0, 3, 7, 9, 11, 12};
    static const std::uint8_t set1[] = {0, 3, 82, 224, 232, 236, 252};
    return index < frame_set::kStepsPerSet ? bmp::test::stroke_frame(15, set0) : bmp::test::stroke_frame(255, set1);
}

// Counters are attached after the timed loop, so counting pixels never adds to the measured time.
void add_counters(benchmark::State& state, const std::vector<std::uint8_t>& pixels, std::size_t file_size) {
    const auto strokes = std::count_if(pixels.begin(), pixels.end(), [](std::uint8_t p) { return p != 15 && p != 255; });
    state.counters["stroke_pixels"] = static_cast<double>(strokes);
    state.counters["file_bytes"] = static_cast<double>(file_size);
}

void decode_one(benchmark::State& state, int index) {
    const std::vector<std::uint8_t> pixels = frame_pixels(index);
    // The file is built once, outside the loop, so only decode_into is timed, always into the same
    // surface.
    const std::vector<std::uint8_t> file = bmp::write_frame(index, pixels);
    std::vector<std::uint8_t> surface(kPitch * frame_set::kHeight);
    for (auto _ : state) {
        bmp::Info info = bmp::decode_into(file, surface.data(), kPitch);
        benchmark::DoNotOptimize(info);
        // Keeping the surface pointer and clobbering memory stops the compiler from dropping the
        // decoder's writes as unused.
        benchmark::DoNotOptimize(surface.data());
        benchmark::ClobberMemory();
    }
    add_counters(state, pixels, file.size());
}

// Frame 30 lies outside files 1 to 11, so frame_coding gives it pair coding; frame 5 lies inside
// and is stretch-coded.
void BM_DecodePairCodedFrame(benchmark::State& state) { decode_one(state, 30); }
void BM_DecodeStretchCodedFrame(benchmark::State& state) { decode_one(state, 5); }

// All 72 files into 72 surfaces, as the viewer does before its first tick.
void BM_DecodeAllFrames(benchmark::State& state) {
    // All files and surfaces are made before timing; each frame decodes into its own surface, as a
    // store of 72 pictures would.
    std::vector<std::vector<std::uint8_t>> files;
    for (int index = 0; index < frame_set::kFrames; ++index) files.push_back(bmp::write_frame(index, frame_pixels(index)));
    std::vector<std::vector<std::uint8_t>> surfaces(frame_set::kFrames, std::vector<std::uint8_t>(kPitch * frame_set::kHeight));
    for (auto _ : state) {
        for (int index = 0; index < frame_set::kFrames; ++index) {
            bmp::Info info = bmp::decode_into(files[static_cast<std::size_t>(index)],
                                              surfaces[static_cast<std::size_t>(index)].data(), kPitch);
            benchmark::DoNotOptimize(info);
        }
        benchmark::ClobberMemory();
    }
}

void BM_WriteFrame(benchmark::State& state) {
    // The arguments 5 and 30 give one stretch-coded and one pair-coded frame, matching the two
    // decode benchmarks.
    const int index = static_cast<int>(state.range(0));
    const std::vector<std::uint8_t> pixels = frame_pixels(index);
    std::size_t size = 0;
    for (auto _ : state) {
        std::vector<std::uint8_t> file = bmp::write_frame(index, pixels);
        // The size is kept from the last iteration, since the file itself is freed at the end of
        // each one.
        size = file.size();
        benchmark::DoNotOptimize(file.data());
    }
    add_counters(state, pixels, size);
}

BENCHMARK(BM_DecodePairCodedFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecodeStretchCodedFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecodeAllFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteFrame)->Arg(5)->Arg(30)->Unit(benchmark::kMicrosecond);

}  // namespace
