// The lever of a frame set: its outline through the 25 measured points, with smooth courses over
// the nose, the inner edge and track, and the notch; and its secondary edges, which turn with it
// about the lever pivot and bound further opaque areas of the plate: the rim beside the roller and
// the tab below the notch. What those areas hide ends at a drawn line, the lever's own or the
// roller's outer ring; the few sides that are not drawn lie where no line crosses them.
#include <array>
#include <cstddef>
#include <vector>

#include "drawing/curves.h"
#include "drawing/parts.h"

namespace drawing {
namespace {

// The rim curve as it lies in set 1, from just below the hook tip round the roller toward the
// link. Besides its four measured points it passes (285,342) and (257,382) on the straight lines
// between them, so that in set 0 it crosses the housing's stroke x 289 where those lines do, at
// y 303 and 351, and not where a freely rounded course would bulge past them.
constexpr std::array<Vec, 6> kRimCurve{
    {{287, 300}, {289, 320}, {285, 342}, {281, 365}, {257, 382}, {253, 385}}};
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

// The rim: inside the rim curve, out to the roller. From the curve's lower end it closes straight
// to the disc the roller covers and runs round that disc. Where the hook tip lies inside the cam,
// it runs on to where the cam drives the roller and crosses the cam's inside to the hook tip, so
// the cam goes under the rim right from the roller; elsewhere it closes straight from the disc to
// the hook tip, clear of the cam. The closing sides cross no line in any frame.
std::vector<Vec> rim_area(int set, int step, Vec roller) {
    std::vector<Vec> area = turned(rim_curve(), set);
    const Vec hook = lever_points(set)[kHookTip];
    const bool hook_in_cam = inside_cam(step, hook);
    const Vec contact = hook_in_cam ? cam_contact(step, roller) : hook;
    const double from = direction_from(roller, area.back());
    double to = direction_from(roller, contact);
    if (to > from) to -= 360;  // anticlockwise, round the side that faces the curve
    append(area, arc_points(roller, kRollerCoverRadius, from, to));
    if (hook_in_cam) area.push_back(contact);
    area.push_back(hook);
    return area;
}

// The tab: its strokes, closed along the notch from where they end back to the end of the track.
std::vector<Vec> tab_area(int set) {
    std::vector<Vec> area = turned({kTabStrokes.begin(), kTabStrokes.end()}, set);
    std::vector<Vec> notch = course(lever_points(set), kTrackEnd, kNotchEnd);
    notch.erase(nearest_to(notch, area.back()) + 1, notch.end());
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

void draw_lever(Canvas& canvas, const SetInks& inks, int set, int step, Vec roller) {
    const std::vector<Vec> outline = lever_outline(set);
    canvas.erase_inside(outline);
    canvas.erase_inside(rim_area(set, step, roller));
    canvas.erase_inside(tab_area(set));
    draw_path(canvas, turned(rim_curve(), set), inks.secondary);
    draw_path(canvas, turned({kTabStrokes.begin(), kTabStrokes.end()}, set), inks.secondary);
    draw_path(canvas, outline, inks.lever, true);
}

}  // namespace drawing
