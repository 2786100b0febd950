// The lever of a frame set: its outline through the 25 measured points, with smooth courses over
// the nose, the inner edge and track, and the notch; and its secondary edges, which turn with it
// about the lever pivot and bound further areas of the plate around the roller and below the notch.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "drawing/curves.h"
#include "drawing/parts.h"

namespace drawing {
namespace {

// The rim curve as it lies in set 1, from just below the hook tip round the roller toward the link.
constexpr std::array<Vec, 4> kRimCurve{{{287, 300}, {289, 320}, {281, 365}, {253, 385}}};
// The rim area is a band inside the curve, its inner side an arc about the pivot: narrow, so that
// little of what it hides (the cam at full lift) ends at a side that is not drawn.
constexpr double kRimInnerRadius = 62;
// The tab's strokes as they lie in set 1, from the end of the track round to the notch, which
// closes the tab.
constexpr std::array<Vec, 5> kTabStrokes{{{163, 378}, {229, 394}, {224, 403}, {150, 411}, {143, 396}}};

// Indices into the lever's points (numbered from 1 in the measurements, from 0 here).
constexpr std::size_t kHookTip = 6, kTrackEnd = 16, kNotchEnd = 20;

std::vector<Vec> rim_curve() {
    return smooth_run(kRimCurve, reflect(kRimCurve.front(), kRimCurve[1]),
                      reflect(kRimCurve.back(), kRimCurve[kRimCurve.size() - 2]));
}

std::vector<Vec> turned(std::vector<Vec> points, int set) {
    for (Vec& p : points) p = turn_about(p, kLeverPivot, lever_turn(set));
    return points;
}

void append(std::vector<Vec>& to, const std::vector<Vec>& more) { to.insert(to.end(), more.begin(), more.end()); }

// The smooth course through points first to last, starting and ending straight for the next point.
std::vector<Vec> course(const std::array<Vec, 25>& p, std::size_t first, std::size_t last) {
    const std::vector<Vec> points(p.begin() + static_cast<std::ptrdiff_t>(first),
                                  p.begin() + static_cast<std::ptrdiff_t>(last) + 1);
    return smooth_run(points, reflect(p[first], p[first + 1]), reflect(p[last], p[last - 1]));
}

double direction_from_pivot(Vec p) {
    return std::atan2(p.y - kLeverPivot.y, p.x - kLeverPivot.x) * 180.0 / std::numbers::pi;
}

std::vector<Vec> rim_area(int set) {
    std::vector<Vec> area = rim_curve();
    const double from = direction_from_pivot(kRimCurve.back());
    const double to = direction_from_pivot(kRimCurve.front());
    append(area, arc_points(kLeverPivot, kRimInnerRadius, from, to));
    return turned(area, set);
}

// The tab: its strokes, closed along the notch from where they end back to the end of the track.
std::vector<Vec> tab_area(int set) {
    std::vector<Vec> area = turned({kTabStrokes.begin(), kTabStrokes.end()}, set);
    std::vector<Vec> notch = course(lever_points(set), kTrackEnd, kNotchEnd);
    const Vec end = area.back();
    auto distance = [&](Vec p) { return std::hypot(p.x - end.x, p.y - end.y); };
    const auto nearest = std::min_element(notch.begin(), notch.end(),
                                          [&](Vec a, Vec b) { return distance(a) < distance(b); });
    notch.erase(nearest + 1, notch.end());
    area.insert(area.end(), notch.rbegin(), notch.rend());
    return area;
}

std::vector<Vec> lever_outline(int set) {
    const auto& p = lever_points(set);
    std::vector<Vec> outline{p[0]};
    // The nose leaves the straight top edge smoothly; the hook tip, the end of the track and the
    // end of the notch are corners.
    const std::vector<Vec> nose(p.begin() + 1, p.begin() + kHookTip + 1);
    append(outline, smooth_run(nose, p[0], reflect(p[kHookTip], p[kHookTip - 1])));
    const std::vector<Vec> track = course(p, kHookTip, kTrackEnd);
    append(outline, std::vector<Vec>(track.begin() + 1, track.end()));
    const std::vector<Vec> notch = course(p, kTrackEnd, kNotchEnd);
    append(outline, std::vector<Vec>(notch.begin() + 1, notch.end()));
    outline.insert(outline.end(), p.begin() + kNotchEnd + 1, p.end());
    return outline;
}

}  // namespace

void draw_lever(Canvas& canvas, const SetInks& inks, int set) {
    const std::vector<Vec> outline = lever_outline(set);
    canvas.erase_inside(outline);
    canvas.erase_inside(rim_area(set));
    canvas.erase_inside(tab_area(set));
    draw_path(canvas, turned(rim_curve(), set), inks.secondary);
    draw_path(canvas, turned({kTabStrokes.begin(), kTabStrokes.end()}, set), inks.secondary);
    draw_path(canvas, outline, inks.lever, true);
}

}  // namespace drawing
