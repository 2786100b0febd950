// How each of the 72 frame files is stored: the colour table of its set, its biClrUsed value and
// its pixel coding. Frame set 0 (files 0 to 23) draws with the 16 standard colours, sets 1 and 2
// with the 3-3-2 table; files 1 to 11 are the stretch-coded group.
#include <stdexcept>
#include <string>

#include "bmp/bmp.h"

namespace bmp {
namespace {

// Entries 16 to 255 of the 16-colour table are never used by a pixel; we store them black.
constexpr Rgb kUnusedEntry{0x00, 0x00, 0x00};

constexpr std::array<Rgb, 16> kSixteenColours{{
    {0x00, 0x00, 0x00}, {0x80, 0x00, 0x00}, {0x00, 0x80, 0x00}, {0x80, 0x80, 0x00},
    {0x00, 0x00, 0x80}, {0x80, 0x00, 0x80}, {0x00, 0x80, 0x80}, {0x80, 0x80, 0x80},
    {0xc0, 0xc0, 0xc0}, {0xff, 0x00, 0x00}, {0x00, 0xff, 0x00}, {0xff, 0xff, 0x00},
    {0x00, 0x00, 0xff}, {0xff, 0x00, 0xff}, {0x00, 0xff, 0xff}, {0xff, 0xff, 0xff},
}};

Palette make_sixteen_colour_table() {
    Palette palette;
    palette.fill(kUnusedEntry);
    for (std::size_t e = 0; e < kSixteenColours.size(); ++e) palette[e] = kSixteenColours[e];
    return palette;
}

// Level k of `levels` (8 for red and green, 4 for blue) scaled to 0..255, rounded to nearest.
constexpr std::uint8_t scale_level(int k, int levels) {
    const int top = levels - 1;
    return static_cast<std::uint8_t>((k * 255 * 2 + top) / (2 * top));
}

Palette make_three_three_two_table() {
    Palette palette;
    for (int e = 0; e < 256; ++e) {
        palette[static_cast<std::size_t>(e)] = {scale_level(e / 32, 8), scale_level((e / 4) % 8, 8),
                                                scale_level(e % 4, 4)};
    }
    return palette;
}

void check_index(int index) {
    if (index < 0 || index >= frame_set::kFrames) {
        throw std::invalid_argument("bmp: frame index " + std::to_string(index) + " is not 0 to 71");
    }
}

}  // namespace

const Palette& frame_palette(int index) {
    check_index(index);
    static const Palette sixteen = make_sixteen_colour_table();
    static const Palette three_three_two = make_three_three_two_table();
    return index < frame_set::kStepsPerSet ? sixteen : three_three_two;
}

std::uint32_t frame_clr_used(int index) {
    check_index(index);
    return index >= 1 && index <= 11 ? 0 : 256;
}

Coding frame_coding(int index) {
    check_index(index);
    return index >= 1 && index <= 11 ? Coding::stretch : Coding::pair;
}

}  // namespace bmp
