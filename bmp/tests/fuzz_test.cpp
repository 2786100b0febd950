// Randomly damaged files: whatever the bytes, the reader either returns a picture or throws
// bmp::Error, and (under the sanitizers) never reads or writes outside its buffers.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "bmp/bmp.h"
#include "bmp/tests/test_pictures.h"

namespace bmp {
namespace {

using Bytes = std::vector<std::uint8_t>;

// One random damage: flipped bytes (mostly in the pixel data, where the reader has the most
// to get wrong), a cut, an insertion or a deletion. Cuts and length changes keep bfSize and
// biSizeImage in step half of the time, so the damage reaches the run decoder.
Bytes damage(const Bytes& file, std::mt19937& random) {
    Bytes out = file;
    const auto pick = [&](std::size_t from, std::size_t to) {
        return std::uniform_int_distribution<std::size_t>(from, to - 1)(random);
    };
    const auto byte = [&] { return static_cast<std::uint8_t>(random() & 0xFF); };
    switch (random() % 4) {
    case 0:
        for (std::size_t i = 1 + random() % 4; i > 0; --i) {
            const bool in_data = random() % 8 != 0;
            out[in_data ? pick(test::kPixelOffset, out.size()) : pick(0, test::kPixelOffset)] = byte();
        }
        break;
    case 1:
        out.resize(pick(0, out.size()));
        break;
    case 2:
        out.insert(out.begin() + static_cast<std::ptrdiff_t>(pick(test::kPixelOffset, out.size())), byte());
        break;
    default:
        out.erase(out.begin() + static_cast<std::ptrdiff_t>(pick(test::kPixelOffset, out.size())));
        break;
    }
    if (random() % 2 == 0 && out.size() >= test::kPixelOffset) {
        test::put32(out, 2, static_cast<std::uint32_t>(out.size()));
        test::put32(out, 34, static_cast<std::uint32_t>(out.size() - test::kPixelOffset));
    }
    return out;
}

void expect_returns_or_rejects(const Bytes& file, int width, int height) {
    try {
        const Bitmap bitmap = read(file, width, height);
        EXPECT_EQ(bitmap.pixels.size(), static_cast<std::size_t>(width * height));
    } catch (const Error&) {
    }
}

TEST(ReadFuzz, DamagedSmallFilesAreReadOrRejected) {
    std::mt19937 random(20240611);
    constexpr int kWidth = 29, kHeight = 9;
    const Bytes pixels = test::asymmetric_picture(kWidth, kHeight);
    for (const Coding coding : {Coding::stretch, Coding::pair}) {
        const Bytes file = write(pixels, kWidth, kHeight, frame_palette(0), 256, coding);
        for (int round = 0; round < 4000; ++round) {
            expect_returns_or_rejects(damage(file, random), kWidth, kHeight);
        }
    }
}

TEST(ReadFuzz, DamagedFramesAreReadOrRejected) {
    std::mt19937 random(71);
    const std::uint8_t colours[] = {0, 3, 7, 9, 11, 12};
    const Bytes pixels = test::stroke_frame(15, colours);
    for (const int index : {0, 1}) {
        const Bytes file = write_frame(index, pixels);
        for (int round = 0; round < 300; ++round) {
            expect_returns_or_rejects(damage(file, random), frame_set::kWidth, frame_set::kHeight);
        }
    }
}

}  // namespace
}  // namespace bmp
