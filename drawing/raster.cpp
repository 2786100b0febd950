// Pixel primitives: nearest-pixel tracing of paths into thin chains, circle and arc samples,
// strokes, and scanline erasing of a closed outline's inside.
#include "drawing/raster.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace drawing {
namespace {

// Sampling step along a path: fine enough that consecutive samples round to touching pixels.
constexpr double kTraceStep = 0.125;
// Spacing of the points handed out for circles and arcs; trace() fills in between them.
constexpr double kCurveSpacing = 0.25;

bool touching(Pixel a, Pixel b) { return std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1; }

// Appends a pixel to a chain being built and drops the corner pixels that would make it thicker
// than one pixel: a pixel whose two neighbours touch each other is not needed.
void append_thin(Chain& chain, Pixel p) {
    if (!chain.empty() && chain.back() == p) return;
    chain.push_back(p);
    while (chain.size() >= 3 && touching(chain[chain.size() - 3], chain.back())) {
        chain.erase(chain.end() - 2);
        if (chain.size() >= 2 && chain[chain.size() - 2] == chain.back()) chain.pop_back();
    }
}

// The same rule across the seam of a closed chain.
void thin_seam(Chain& chain) {
    bool changed = true;
    while (changed && chain.size() >= 4) {
        changed = false;
        if (chain.back() == chain.front()) {
            chain.pop_back();
            changed = true;
        } else if (touching(chain[chain.size() - 2], chain.front())) {
            chain.pop_back();
            changed = true;
        } else if (touching(chain.back(), chain[1])) {
            chain.erase(chain.begin());
            changed = true;
        }
    }
}

}  // namespace

Pixel nearest_pixel(Vec p) {
    return {static_cast<int>(std::floor(p.x + 0.5)), static_cast<int>(std::floor(p.y + 0.5))};
}

Chain trace(std::span<const Vec> points, bool closed) {
    Chain chain;
    if (points.empty()) return chain;
    append_thin(chain, nearest_pixel(points[0]));
    const std::size_t segments = closed ? points.size() : points.size() - 1;
    for (std::size_t i = 0; i < segments; ++i) {
        const Vec a = points[i];
        const Vec b = points[(i + 1) % points.size()];
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        const int steps = std::max(1, static_cast<int>(std::ceil(length / kTraceStep)));
        for (int s = 1; s <= steps; ++s) {
            const double t = static_cast<double>(s) / steps;
            append_thin(chain, nearest_pixel({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}));
        }
    }
    if (closed) thin_seam(chain);
    return chain;
}

std::vector<Vec> arc_points(Vec centre, double radius, double from_deg, double to_deg) {
    const double sweep = (to_deg - from_deg) * std::numbers::pi / 180.0;
    const int n = std::max(8, static_cast<int>(std::ceil(std::abs(sweep) * radius / kCurveSpacing)));
    std::vector<Vec> points;
    points.reserve(static_cast<std::size_t>(n) + 1);
    const double start = from_deg * std::numbers::pi / 180.0;
    for (int i = 0; i <= n; ++i) {
        const double a = start + sweep * i / n;
        points.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
    }
    return points;
}

std::vector<Vec> circle_points(Vec centre, double radius) {
    std::vector<Vec> points = arc_points(centre, radius, 0.0, 360.0);
    points.pop_back();  // the full turn ends where it began
    return points;
}

Canvas::Canvas(int width, int height, std::uint8_t background)
    : width_(width),
      height_(height),
      background_(background),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), background) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("drawing: empty canvas");
}

std::uint8_t Canvas::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        throw std::out_of_range("drawing: pixel off the canvas");
    }
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                   static_cast<std::size_t>(x)];
}

void Canvas::stroke(const Chain& chain, const Ink& ink) {
    for (std::size_t k = 0; k < chain.size(); ++k) {
        const Pixel p = chain[k];
        if (p.x < 0 || p.y < 0 || p.x >= width_ || p.y >= height_) continue;
        pixels_[static_cast<std::size_t>(p.y) * static_cast<std::size_t>(width_) +
                static_cast<std::size_t>(p.x)] = ink.entry(k);
    }
}

void Canvas::erase_inside(std::span<const Vec> polygon) {
    // Crossings of the polygon's edges with each row's centre line, gathered per row.
    std::vector<std::vector<double>> crossings(static_cast<std::size_t>(height_));
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        Vec a = polygon[i];
        Vec b = polygon[(i + 1) % polygon.size()];
        if (a.y == b.y) continue;
        if (a.y > b.y) std::swap(a, b);
        // Half-open in y, so a vertex shared by two edges counts once.
        const int first = std::max(0, static_cast<int>(std::ceil(a.y)));
        const int last = std::min(height_ - 1, static_cast<int>(std::ceil(b.y)) - 1);
        for (int y = first; y <= last; ++y) {
            crossings[static_cast<std::size_t>(y)].push_back(a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y));
        }
    }
    for (int y = 0; y < height_; ++y) {
        auto& xs = crossings[static_cast<std::size_t>(y)];
        std::sort(xs.begin(), xs.end());
        for (std::size_t j = 0; j + 1 < xs.size(); j += 2) {
            // Only centres strictly inside: a pixel on the outline itself stays as it is.
            const int from = std::max(0, static_cast<int>(std::floor(xs[j])) + 1);
            const int to = std::min(width_ - 1, static_cast<int>(std::ceil(xs[j + 1])) - 1);
            for (int x = from; x <= to; ++x) {
                pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                        static_cast<std::size_t>(x)] = background_;
            }
        }
    }
}

}  // namespace drawing
