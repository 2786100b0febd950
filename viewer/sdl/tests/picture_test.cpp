// Frame files into 8-bit surfaces: every embedded frame decodes to the pixels and colours that
// SDL's own bitmap loader reads from it, and a damaged file is refused with our reader's error.
#include "viewer/sdl/picture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "bmp/bmp.h"
#include "frames/frame_files.h"

namespace {

// Deleter for std::unique_ptr, so SDL's surface is freed on every exit, including an ASSERT's
// early return.
struct SurfaceFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

TEST(Picture, EveryFrameMatchesSdlsOwnReader) {
    for (int index = 0; index < frame_set::kFrames; ++index) {
        // Adds the frame index to every failure message from this iteration.
        SCOPED_TRACE(index);
        const auto file = qlm::frame_file(index);
        const qlm::Picture picture = qlm::sdl::make_picture(file);
        const SDL_Surface* ours = picture.surface.get();
        ASSERT_NE(ours, nullptr);
        EXPECT_EQ(ours->format->format, SDL_PIXELFORMAT_INDEX8);
        // The sizes must hold before the row loop, which reads ours->w bytes from each row of both
        // surfaces.
        ASSERT_EQ(ours->w, 471);
        ASSERT_EQ(ours->h, 558);

        std::unique_ptr<SDL_Surface, SurfaceFree> theirs(
            SDL_LoadBMP_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1));
        ASSERT_NE(theirs, nullptr) << SDL_GetError();
        ASSERT_EQ(theirs->format->format, SDL_PIXELFORMAT_INDEX8);
        for (int y = 0; y < ours->h; ++y) {
            // Rows are stepped by pitch, which may exceed the width, and only the first w bytes of
            // each row are compared.
            const auto* a = static_cast<const std::uint8_t*>(ours->pixels) + y * ours->pitch;
            const auto* b = static_cast<const std::uint8_t*>(theirs->pixels) + y * theirs->pitch;
            ASSERT_EQ(std::memcmp(a, b, static_cast<std::size_t>(ours->w)), 0) << "row " << y;
        }
        const SDL_Palette* p = ours->format->palette;
        const SDL_Palette* q = theirs->format->palette;
        // Ours must carry 256 entries; SDL's palette may be shorter, so only its entries are
        // compared.
        ASSERT_EQ(p->ncolors, 256);
        for (int i = 0; i < q->ncolors; ++i) {
            EXPECT_EQ(p->colors[i].r, q->colors[i].r);
            EXPECT_EQ(p->colors[i].g, q->colors[i].g);
            EXPECT_EQ(p->colors[i].b, q->colors[i].b);
        }
    }
}

TEST(Picture, DamagedFileIsRefusedWithTheReadersError) {
    const auto file = qlm::frame_file(5);
    // Half of a good frame file, which must be refused rather than decoded from partial data.
    const std::vector<std::uint8_t> cut(file.begin(), file.begin() + static_cast<long>(file.size() / 2));
    EXPECT_THROW(qlm::sdl::make_picture(cut), bmp::Error);
    std::vector<std::uint8_t> not_a_bitmap(file.begin(), file.end());
    // Breaks the 'B' of the bitmap's "BM" signature while leaving the rest of the file intact.
    not_a_bitmap[0] = 'X';
    EXPECT_THROW(qlm::sdl::make_picture(not_a_bitmap), bmp::Error);
}

}  // namespace
