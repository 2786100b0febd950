// The roller follower and its link: roller rings and needle marks about the roller centre; the
// link's bar, end circle, eye and pin circles, and the dashes that mark the turning eye and pin.
#include <array>
#include <cmath>
#include <cstdint>

#include "drawing/dashes.h"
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
    const double length = distance(roller, seat);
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
    for (const Chain* circle : {&eye, &pin}) {
        for (const Chain& dash : dashes_along(*circle, scatter)) canvas.stroke(dash, inks.cam);
    }
}

}  // namespace drawing
