// Pictures and byte helpers shared by the bitmap tests and the bitmap benchmark: a small picture
// with no symmetry (a flipped row or a swapped channel shows), a frame shaped like the real ones
// (white ground, thin strokes), and access to a file's pixel data.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <utility>
#include <vector>

#include "bmp/bmp.h"

namespace bmp::test {

inline constexpr std::size_t kPixelOffset = 1078;

// Runs of many lengths, single pixels and stretches, different in every row, with marker pixels
// in two corners so that a flip in either direction is caught.
inline std::vector<std::uint8_t> asymmetric_picture(int width, int height) {
    std::vector<std::uint8_t> pixels;
    pixels.reserve(static_cast<std::size_t>(width * height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int band = (x / (1 + y % 6) + 3 * y) % 9;
            pixels.push_back(static_cast<std::uint8_t>(band < 4 ? 15 : band * 17 + y % 3));
        }
    }
    pixels.front() = 9;
    pixels[static_cast<std::size_t>(width * height - 1)] = 12;
    return pixels;
}

// A 1-pixel line from (x0, y0) to (x1, y1).
inline void draw_line(std::vector<std::uint8_t>& pixels, int width, int x0, int y0, int x1, int y1,
                      std::uint8_t colour) {
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        pixels[static_cast<std::size_t>(y0 * width + x0)] = colour;
        if (x0 == x1 && y0 == y1) return;
        const int e2 = 2 * err;
        if (e2 >= dy) err += dy, x0 += sx;
        if (e2 <= dx) err += dx, y0 += sy;
    }
}

// A 1-pixel circle around (cx, cy); it must lie inside the picture.
inline void draw_circle(std::vector<std::uint8_t>& pixels, int width, int cx, int cy, int r,
                        std::uint8_t colour) {
    int x = r, y = 0, err = 1 - r;
    while (x >= y) {
        const std::pair<int, int> octants[] = {{x, y}, {y, x}, {-y, x}, {-x, y}, {-x, -y}, {-y, -x}, {y, -x}, {x, -y}};
        for (const auto& [px, py] : octants) {
            pixels[static_cast<std::size_t>((cy + py) * width + cx + px)] = colour;
        }
        ++y;
        if (err < 0) {
            err += 2 * y + 1;
        } else {
            --x;
            err += 2 * (y - x) + 1;
        }
    }
}

// A frame of the frames' size drawn like theirs: a white ground (`white`) and a few thousand
// stroke pixels in a handful of colours.
inline std::vector<std::uint8_t> stroke_frame(std::uint8_t white, std::span<const std::uint8_t> colours) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(frame_set::kWidth * frame_set::kHeight), white);
    const auto colour = [&](std::size_t i) { return colours[i % colours.size()]; };
    draw_circle(pixels, frame_set::kWidth, 235, 180, 150, colour(0));
    draw_circle(pixels, frame_set::kWidth, 235, 180, 60, colour(1));
    draw_circle(pixels, frame_set::kWidth, 120, 400, 45, colour(2));
    draw_circle(pixels, frame_set::kWidth, 330, 420, 90, colour(3));
    draw_circle(pixels, frame_set::kWidth, 330, 420, 20, colour(4));
    draw_line(pixels, frame_set::kWidth, 20, 30, 450, 520, colour(5));
    draw_line(pixels, frame_set::kWidth, 460, 10, 15, 540, colour(0));
    draw_line(pixels, frame_set::kWidth, 0, 300, 470, 310, colour(1));
    draw_line(pixels, frame_set::kWidth, 100, 0, 110, 557, colour(2));
    draw_line(pixels, frame_set::kWidth, 40, 500, 430, 500, colour(3));
    draw_line(pixels, frame_set::kWidth, 235, 180, 120, 400, colour(4));
    // Hatching and bolt circles: the short runs and stretches that make up most of a real frame's bytes.
    for (int i = 0; i < 24; ++i) {
        draw_line(pixels, frame_set::kWidth, 20 + 8 * i, 545, 60 + 8 * i, 470, colour(static_cast<std::size_t>(i)));
        draw_circle(pixels, frame_set::kWidth, 60 + 15 * i, 70 + (i % 4) * 10, 6 + i % 5, colour(static_cast<std::size_t>(i + 1)));
    }
    return pixels;
}

inline std::vector<std::uint8_t> pixel_data(std::span<const std::uint8_t> file) {
    return {file.begin() + static_cast<std::ptrdiff_t>(kPixelOffset), file.end()};
}

inline std::uint32_t get32(std::span<const std::uint8_t> file, std::size_t at) {
    return file[at] | file[at + 1] << 8 | file[at + 2] << 16 | static_cast<std::uint32_t>(file[at + 3]) << 24;
}

inline void put32(std::vector<std::uint8_t>& file, std::size_t at, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) file[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// `file`'s headers and colour table with other pixel data, bfSize and biSizeImage made to match.
inline std::vector<std::uint8_t> with_pixel_data(std::span<const std::uint8_t> file,
                                                 std::span<const std::uint8_t> data) {
    std::vector<std::uint8_t> out(kPixelOffset + data.size());
    std::copy_n(file.begin(), kPixelOffset, out.begin());
    std::copy(data.begin(), data.end(), out.begin() + static_cast<std::ptrdiff_t>(kPixelOffset));
    put32(out, 2, static_cast<std::uint32_t>(out.size()));
    put32(out, 34, static_cast<std::uint32_t>(data.size()));
    return out;
}

}  // namespace bmp::test
