// Pixel primitives for the frame drawings: thin one-pixel chains traced through curves, strokes
// that colour a chain entry by entry, and erasing the inside of a closed outline so that a part
// drawn later hides whatever lies behind it.
#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "drawing/ink.h"

namespace drawing {

// Canvas coordinates: x to the right, y down, pixel (x, y) centred on the integer point (x, y).
struct Vec {
    double x = 0, y = 0;
};

struct Pixel {
    int x = 0, y = 0;
    friend bool operator==(const Pixel&, const Pixel&) = default;
};

using Chain = std::vector<Pixel>;

// The pixel nearest to a point (halves round up).
Pixel nearest_pixel(Vec p);

// A thin 8-connected chain of the pixels nearest to the path through `points` (straight between
// consecutive points; closed back to the first when `closed`). No pixel of it has both chain
// neighbours touching each other, so the stroke is one pixel wide, except at the path's corners
// (turns of more than 30 degrees) and an open path's ends, which keep their own pixels.
Chain trace(std::span<const Vec> points, bool closed);

// Points every ~0.25 px along a circle, or along an arc from `from_deg` to `to_deg` (degrees,
// clockwise on screen, in either direction).
std::vector<Vec> circle_points(Vec centre, double radius);
std::vector<Vec> arc_points(Vec centre, double radius, double from_deg, double to_deg);

class Canvas {
public:
    Canvas(int width, int height, std::uint8_t background);

    int width() const { return width_; }
    int height() const { return height_; }
    std::uint8_t at(int x, int y) const;
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    std::vector<std::uint8_t> take_pixels() { return std::move(pixels_); }

    // Colours the chain's pixels in order with the ink's repeating pattern; pixels off the canvas
    // are skipped but still count in the pattern.
    void stroke(const Chain& chain, const Ink& ink);
    // Sets every pixel whose centre lies inside the closed polygon (even-odd) to the background.
    // A centre on a horizontal stretch of the outline counts as inside when the inside lies below
    // it; centres on any other stretch stay as they are.
    void erase_inside(std::span<const Vec> polygon);

private:
    int width_;
    int height_;
    std::uint8_t background_;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace drawing
