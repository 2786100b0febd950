// The roller follower and its link: roller rings and needle marks about the roller centre; the
// link's bar, end circle, eye and pin circles, and the dashes that mark the turning eye and pin.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "drawing/parts.h"

namespace drawing {
namespace {

constexpr double kPinRadius = 18.5;
constexpr double kEyeRadius = 26.5;
constexpr std::array<double, 4> kRingRadii{35, 36.5, 49, kRollerRadius};  // inner ring, outer ring
constexpr int kNeedleCount = 13;
constexpr double kNeedleCircle = 31;
constexpr double kNeedleRadius = 3;
constexpr double kBarHalfWidth = 12;
constexpr double kEndRadius = 18;

// A small fixed generator so the dashes fall the same way at every run.
class Scatter {
public:
    explicit Scatter(std::uint64_t seed) : state_(seed) {}
    int below(int n) {
        state_ += 0x9e3779b97f4a7c15ULL;
        std::uint64_t z = state_;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        z ^= z >> 31;
        return static_cast<int>(z % static_cast<std::uint64_t>(n));
    }

private:
    std::uint64_t state_;
};

// 15 to 20 single pixels and dashes of up to 5 px, one in each of as many equal stretches of the
// circle, at a place in its stretch that the generator picks.
void draw_dashes(Canvas& canvas, const Chain& circle, const Ink& ink, Scatter& scatter) {
    const int count = 15 + scatter.below(6);
    const int size = static_cast<int>(circle.size());
    for (int d = 0; d < count; ++d) {
        const int begin = size * d / count;
        const int stretch = size * (d + 1) / count - begin;
        const int length = 1 + scatter.below(std::min(5, stretch - 1));
        const int start = begin + scatter.below(stretch - length);
        Chain dash(circle.begin() + start, circle.begin() + start + length);
        canvas.stroke(dash, ink);
    }
}

Vec along(Vec from, Vec axis, Vec normal, double a, double n) {
    return {from.x + axis.x * a + normal.x * n, from.y + axis.y * a + normal.y * n};
}

}  // namespace

void draw_roller(Canvas& canvas, const SetInks& inks, Vec centre) {
    canvas.erase_inside(circle_points(centre, kRollerCoverRadius));
    for (double r : kRingRadii) draw_path(canvas, circle_points(centre, r), inks.roller, true);
    for (int k = 0; k < kNeedleCount; ++k) {
        const Pixel at = nearest_pixel(on_circle(centre, kNeedleCircle, 360.0 * k / kNeedleCount));
        const Vec middle{static_cast<double>(at.x), static_cast<double>(at.y)};
        draw_path(canvas, circle_points(middle, kNeedleRadius), inks.needle, true);
        canvas.stroke({at}, inks.needle);
    }
}

void draw_link(Canvas& canvas, const SetInks& inks, Vec roller, Vec seat, int dash_seed) {
    const double length = std::hypot(seat.x - roller.x, seat.y - roller.y);
    const Vec axis{(seat.x - roller.x) / length, (seat.y - roller.y) / length};
    const Vec normal{-axis.y, axis.x};
    // The sides leave the eye circle where they meet it and stop level with the end circle's top,
    // where the cross stroke closes the bar.
    const double top = std::sqrt(kEyeRadius * kEyeRadius - kBarHalfWidth * kBarHalfWidth);
    const double bottom = length - kEndRadius;
    const std::array<Vec, 4> bar{
        along(roller, axis, normal, top, kBarHalfWidth), along(roller, axis, normal, bottom, kBarHalfWidth),
        along(roller, axis, normal, bottom, -kBarHalfWidth), along(roller, axis, normal, top, -kBarHalfWidth)};

    canvas.erase_inside(bar);
    const std::vector<Vec> end_circle = circle_points(seat, kEndRadius);
    canvas.erase_inside(end_circle);
    draw_path(canvas, std::array{bar[0], bar[1], bar[2], bar[3]}, inks.link);
    draw_path(canvas, end_circle, inks.link, true);
    const Chain eye = trace(circle_points(roller, kEyeRadius), true);
    const Chain pin = trace(circle_points(roller, kPinRadius), true);
    canvas.stroke(eye, inks.link);
    canvas.stroke(pin, inks.link);

    Scatter scatter(static_cast<std::uint64_t>(dash_seed) * 2654435761ULL + 1);
    draw_dashes(canvas, eye, inks.cam, scatter);
    draw_dashes(canvas, pin, inks.cam, scatter);
}

}  // namespace drawing
