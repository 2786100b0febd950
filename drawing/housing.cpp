// The fixed housing: its outline, its inner edges, the channel and the arc about the lever pivot.
// Edges that end under the cam or the lever are drawn on into it, where that part hides them.
#include <vector>

#include "drawing/parts.h"

namespace drawing {
namespace {

using Path = std::vector<Vec>;

const std::vector<Path>& outline_paths() {
    static const std::vector<Path> paths{
        {{201, 510}, {201, 476}, {3, 476}, {3, 47}, {36, 47}, {36, 372}, {79, 442}, {183, 442},
         kLeftGuideWall[0], kLeftGuideWall[1], {201, 510}},
        {{431, 47}, {467, 47}, {467, 476}, {355, 476}},
        {{430, 48}, {430, 341}, {355, 341}},
        {{342, 341}, {321, 341}, {321, 382}, kRightGuideWall[0], kRightGuideWall[1], {318, 483},
         {318, 476}, {339, 476}, {339, 342}},
        {{357, 341}, {357, 476}},
    };
    return paths;
}

const std::vector<Path>& inner_paths() {
    static const std::vector<Path> paths{
        {{37, 47}, {430, 47}},
        {{68, 48}, {68, 372}, {37, 372}},
        {{83, 48}, {83, 312}},    // on into every lever
        {{115, 48}, {115, 320}},  // on into every lever
        {{365, 48}, {365, 185}},  // on into the cam's base circle
        {{368, 48}, {368, 185}},
        {{429, 48}, {429, 194}, {360, 194}},
        {{397, 194}, {397, 340}},
        {{321, 270}, {321, 340}},
        {{289, 282}, {289, 382}, {319, 382}},
        {{289, 382}, {262, 394}},
        {{69, 373}, {111, 441}},
        {{206, 417}, {152, 441}},
        {{248, 510}, {261, 510}, {286, 499}, {302, 490}},
        {{355, 342}, {355, 475}},
        {{343, 341}, {354, 341}},
        {{343, 476}, {354, 476}},
    };
    return paths;
}

constexpr Vec kSmallCircleCentre{40.5, 438.5};
constexpr double kSmallCircleRadius = 21.3;
constexpr double kPivotArcRadius = 94.5;
// From inside the cam's base circle above the pivot, anticlockwise to inside every lever.
constexpr double kPivotArcFrom = 265, kPivotArcTo = 185;

}  // namespace

void draw_housing(Canvas& canvas, const SetInks& inks) {
    for (const Path& p : inner_paths()) draw_path(canvas, p, inks.inner);
    draw_path(canvas, arc_points(kLeverPivot, kPivotArcRadius, kPivotArcFrom, kPivotArcTo), inks.inner);
    for (const Path& p : outline_paths()) draw_path(canvas, p, inks.outline);
    draw_path(canvas, circle_points(kSmallCircleCentre, kSmallCircleRadius), inks.outline, true);
    const Path middle{{342, 342}, {342, 475}};
    draw_path(canvas, middle, inks.shaft);
}

}  // namespace drawing
