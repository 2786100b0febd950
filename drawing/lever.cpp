// The lever of a frame set: its outline through the 25 measured points, with smooth courses over
// the nose, the inner edge and track, and the notch; and its secondary edges, which turn with it
// about the lever pivot and bound further areas of the plate around the roller and below the notch.
#include <cmath>
#include <numbers>

#include "drawing/curves.h"
#include "drawing/parts.h"

namespace drawing {
namespace {

// Secondary edges as they lie in set 1. The curve runs from just below the hook tip round the
// roller toward the link; the short strokes close a tab between the notch and the lower member.
constexpr std::array<Vec, 4> kRimCurve{{{287, 300}, {289, 320}, {281, 365}, {253, 385}}};
constexpr std::array<Vec, 5> kTabStrokes{{{163, 378}, {229, 394}, {224, 403}, {150, 411}, {143, 396}}};
// The tab's other side is the notch, set 1's points 20 back to 17.
constexpr std::array<Vec, 4> kTabNotch{{{144, 389}, {148, 382}, {153, 378}, {163, 377}}};
// The rim area's inner side: an arc about the pivot just outside the resting roller's outer ring.
constexpr double kRimInnerRadius = 52;

std::vector<Vec> rim_curve() {
    return smooth_run(kRimCurve, reflect(kRimCurve[0], kRimCurve[1]),
                      reflect(kRimCurve[3], kRimCurve[2]));
}

double direction_from_pivot(Vec p) {
    return std::atan2(p.y - kLeverPivot.y, p.x - kLeverPivot.x) * 180.0 / std::numbers::pi;
}

std::vector<Vec> turned(std::vector<Vec> points, int set) {
    for (Vec& p : points) p = turn_about(p, kLeverPivot, lever_turn(set));
    return points;
}

void append(std::vector<Vec>& to, const std::vector<Vec>& more) { to.insert(to.end(), more.begin(), more.end()); }

}  // namespace

std::vector<Vec> lever_outline(int set) {
    const auto& p = lever_points(set);
    auto run = [&](std::size_t first, std::size_t last) {
        return std::vector<Vec>(p.begin() + static_cast<std::ptrdiff_t>(first),
                                p.begin() + static_cast<std::ptrdiff_t>(last) + 1);
    };
    std::vector<Vec> outline{p[0]};
    // Points are numbered from 1 in the table and from 0 here. The nose leaves the straight top
    // edge smoothly; the hook tip, the end of the track and the end of the notch are corners.
    const auto nose = run(1, 6);
    append(outline, smooth_run(nose, p[0], reflect(p[6], p[5])));
    const auto track = run(6, 16);
    auto track_course = smooth_run(track, reflect(p[6], p[7]), reflect(p[16], p[15]));
    append(outline, std::vector<Vec>(track_course.begin() + 1, track_course.end()));
    const auto notch = run(16, 20);
    auto notch_course = smooth_run(notch, reflect(p[16], p[17]), reflect(p[20], p[19]));
    append(outline, std::vector<Vec>(notch_course.begin() + 1, notch_course.end()));
    for (std::size_t i = 21; i < 25; ++i) outline.push_back(p[i]);
    return outline;
}

std::vector<std::vector<Vec>> lever_secondary_areas(int set) {
    std::vector<Vec> rim = rim_curve();
    const double from = direction_from_pivot(kRimCurve[3]);
    const double to = direction_from_pivot(kRimCurve[0]);
    append(rim, arc_points(kLeverPivot, kRimInnerRadius, from, to));
    std::vector<Vec> tab(kTabStrokes.begin(), kTabStrokes.end());
    tab.insert(tab.end(), kTabNotch.begin(), kTabNotch.end());
    return {turned(rim, set), turned(tab, set)};
}

void draw_lever(Canvas& canvas, const SetInks& inks, int set) {
    const std::vector<Vec> outline = lever_outline(set);
    canvas.erase_inside(outline);
    for (const auto& area : lever_secondary_areas(set)) canvas.erase_inside(area);
    draw_path(canvas, turned(rim_curve(), set), inks.secondary);
    draw_path(canvas, turned({kTabStrokes.begin(), kTabStrokes.end()}, set), inks.secondary);
    draw_path(canvas, outline, inks.lever, true);
}

}  // namespace drawing
