// A second opinion from outside: SDL's own bitmap loader reads what the writer writes, in both
// codings and both closings of the top row, to the same indices and colours.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bmp/bmp.h"
#include "bmp/tests/test_pictures.h"

namespace bmp {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Wraps the bytes in a read-only SDL stream without copying them. The 1 passed to SDL_LoadBMP_RW
// makes SDL close the stream itself. A failure gives an empty Surface, which the caller checks.
Surface load_with_sdl(const Bytes& file) {
    SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    if (stream == nullptr) return {nullptr, SDL_FreeSurface};
    return {SDL_LoadBMP_RW(stream, 1), SDL_FreeSurface};
}

// Besides the size, this checks that SDL kept the indices rather than converting them to colours,
// and that all 256 palette entries match.
void expect_sdl_reads(const Bytes& file, const Bytes& pixels, int width, int height, const Palette& palette) {
    const Surface surface = load_with_sdl(file);
    ASSERT_NE(surface, nullptr) << SDL_GetError();
    ASSERT_EQ(surface->w, width);
    ASSERT_EQ(surface->h, height);
    // SDL keeps an 8-bit bitmap as an indexed surface with the file's colour table.
    ASSERT_EQ(surface->format->format, SDL_PIXELFORMAT_INDEX8);
    const SDL_Palette* sdl_palette = surface->format->palette;
    ASSERT_NE(sdl_palette, nullptr);
    ASSERT_EQ(sdl_palette->ncolors, 256);
    for (int e = 0; e < 256; ++e) {
        const SDL_Color c = sdl_palette->colors[e];
        const Rgb want = palette[static_cast<std::size_t>(e)];
        EXPECT_EQ((Rgb{c.r, c.g, c.b}), want) << "entry " << e;
    }
    // Rows are read at surface->pitch, which can exceed the width, so SDL's row padding is
    // skipped.
    const auto* rows = static_cast<const std::uint8_t*>(surface->pixels);
    int wrong = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint8_t got = rows[y * surface->pitch + x];
            const std::uint8_t want = pixels[static_cast<std::size_t>(y * width + x)];
            // Only the first five wrong pixels are reported; the count checked below still covers
            // all of them.
            if (got != want && ++wrong <= 5) ADD_FAILURE() << "row " << y << " column " << x << ": " << int(got) << " != " << int(want);
        }
    }
    EXPECT_EQ(wrong, 0);
}

// 37 x 23 in both codings, with biClrUsed 0 and 256; SDL must take 0 as a full 256-entry table.
TEST(SdlLoader, ReadsSmallPicturesInBothCodings) {
    constexpr int kWidth = 37, kHeight = 23;
    const Bytes pixels = test::asymmetric_picture(kWidth, kHeight);
    for (const Coding coding : {Coding::stretch, Coding::pair}) {
        for (const std::uint32_t clr_used : {0u, 256u}) {
            SCOPED_TRACE(std::string(coding == Coding::stretch ? "stretch" : "pair") + ", biClrUsed " +
                         std::to_string(clr_used));
            const Bytes file = write(pixels, kWidth, kHeight, frame_palette(40), clr_used, coding);
            expect_sdl_reads(file, pixels, kWidth, kHeight, frame_palette(40));
        }
    }
}

// Frames 0, 5, 12, 24 and 48 fall in the five file groups, so both colour tables and both codings
// pass through SDL.
TEST(SdlLoader, ReadsFramesOfEveryGroup) {
    const std::uint8_t set0[] = {0, 3, 7, 9, 11, 12};
    const std::uint8_t set1[] = {0, 3, 224, 232, 236, 252};
    for (const int index : {0, 5, 12, 24, 48}) {
        SCOPED_TRACE("frame " + std::to_string(index));
        const Bytes pixels = index < 24 ? test::stroke_frame(15, set0) : test::stroke_frame(255, set1);
        expect_sdl_reads(write_frame(index, pixels), pixels, 471, 558, frame_palette(index));
    }
}

}  // namespace
}  // namespace bmp
