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

// Where a path turns by more than this, its point is a corner and keeps its pixel, so that a
// polyline's corners stay square; the gentle turns between a curve's samples are smoothed away.
constexpr double kCornerTurnDegrees = 30;

// A chain being built pixel by pixel, dropping the pixels that would make it thicker than one
// pixel: a pixel whose two neighbours touch each other is not needed, unless it is a corner's.
class ChainBuilder {
public:
    void append(Pixel p, bool corner) {
        if (!chain_.empty() && chain_.back() == p) {
            corner_.back() = corner_.back() || corner;
            return;
        }
        chain_.push_back(p);
        corner_.push_back(corner);
        while (chain_.size() >= 3 && !corner_[chain_.size() - 2] &&
               touching(chain_[chain_.size() - 3], chain_.back())) {
            chain_.erase(chain_.end() - 2);
            corner_.erase(corner_.end() - 2);
            if (chain_.size() >= 2 && chain_[chain_.size() - 2] == chain_.back()) {
                corner_[chain_.size() - 2] = corner_[chain_.size() - 2] || corner_.back();
                chain_.pop_back();
                corner_.pop_back();
            }
        }
    }

    // The same rule across the seam of a closed chain.
    Chain close() {
        bool changed = true;
        while (changed && chain_.size() >= 4) {
            const std::size_t n = chain_.size();
            changed = true;
            if (chain_.back() == chain_.front()) {
                corner_.front() = corner_.front() || corner_.back();
                pop_back();
            } else if (!corner_[n - 1] && touching(chain_[n - 2], chain_.front())) {
                pop_back();
            } else if (!corner_[0] && touching(chain_.back(), chain_[1])) {
                chain_.erase(chain_.begin());
                corner_.erase(corner_.begin());
            } else {
                changed = false;
            }
        }
        return std::move(chain_);
    }

    Chain take() { return std::move(chain_); }

private:
    void pop_back() {
        chain_.pop_back();
        corner_.pop_back();
    }

    Chain chain_;
    std::vector<bool> corner_;
};

bool is_corner(Vec before, Vec at, Vec after) {
    const double a1 = std::atan2(at.y - before.y, at.x - before.x);
    const double a2 = std::atan2(after.y - at.y, after.x - at.x);
    double turn = std::abs(a2 - a1) * 180.0 / std::numbers::pi;
    if (turn > 180) turn = 360 - turn;
    return turn > kCornerTurnDegrees;
}

// Checked before anything is allocated: a negative size would otherwise wrap round to a huge one.
std::size_t pixel_count(int width, int height) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("drawing: empty canvas");
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

}  // namespace

Pixel nearest_pixel(Vec p) {
    return {static_cast<int>(std::floor(p.x + 0.5)), static_cast<int>(std::floor(p.y + 0.5))};
}

Chain trace(std::span<const Vec> points, bool closed) {
    const std::size_t n = points.size();
    if (n == 0) return {};
    auto corner = [&](std::size_t i) {
        if (!closed && (i == 0 || i == n - 1)) return true;  // an open path's ends stay
        return n >= 3 && is_corner(points[(i + n - 1) % n], points[i], points[(i + 1) % n]);
    };
    ChainBuilder chain;
    chain.append(nearest_pixel(points[0]), corner(0));
    const std::size_t segments = closed ? n : n - 1;
    for (std::size_t i = 0; i < segments; ++i) {
        const Vec a = points[i];
        const Vec b = points[(i + 1) % n];
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        const int steps = std::max(1, static_cast<int>(std::ceil(length / kTraceStep)));
        for (int s = 1; s <= steps; ++s) {
            const double t = static_cast<double>(s) / steps;
            const bool at_point = s == steps;
            chain.append(nearest_pixel({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}),
                         at_point && corner((i + 1) % n));
        }
    }
    return closed ? chain.close() : chain.take();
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
    : width_(width), height_(height), background_(background), pixels_(pixel_count(width, height), background) {}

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
