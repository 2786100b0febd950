// The lower member: its tilted rectangle, the slot's two walls and the seat that closes the slot.
// It hides the housing's guide walls where they lie along its long sides.
#include <cmath>

#include "drawing/parts.h"

namespace drawing {
namespace {

// A guide wall this close to a long side (its line, plus the most its pixels stray from it) lies
// on that side: the left wall runs 1.3 px outside the member, the right one 0.4 px inside.
constexpr double kOnSide = 1.5 + 0.75;
constexpr double kCornerPixel = 0.75;  // along a side, how far its corner pixel reaches

// Clears the wall's pixels that lie along the side from `a` to `b`, but not its end pixels, where
// other housing lines meet it, nor those level with the side's corners, where the wall meets the
// member as it comes out from under it; the member's outline, drawn next, is then the only line
// along the side.
void hide_wall_along(Canvas& canvas, std::uint8_t background, const std::array<Vec, 2>& wall, Vec a, Vec b) {
    const double length = distance(a, b);
    const Vec u{(b.x - a.x) / length, (b.y - a.y) / length};
    const Chain chain = trace(wall, false);
    Chain beside;
    for (std::size_t k = 1; k + 1 < chain.size(); ++k) {
        const double dx = chain[k].x - a.x, dy = chain[k].y - a.y;
        const double along = dx * u.x + dy * u.y;
        const bool past_corners = along > kCornerPixel && along < length - kCornerPixel;
        if (past_corners && std::abs(dx * u.y - dy * u.x) <= kOnSide) beside.push_back(chain[k]);
    }
    canvas.stroke(beside, solid(background));
}

}  // namespace

void draw_member(Canvas& canvas, const SetInks& inks, const Member& member) {
    const auto& c = member.corners;  // top-left, top-right, bottom-right, bottom-left
    canvas.erase_inside(c);
    hide_wall_along(canvas, inks.background, kLeftGuideWall, c[0], c[3]);
    hide_wall_along(canvas, inks.background, kRightGuideWall, c[1], c[2]);
    draw_path(canvas, c, inks.member, true);
    draw_path(canvas, member.left_wall, inks.member);
    draw_path(canvas, member.right_wall, inks.member);
    // The seat's lower half, from the right wall's foot clockwise round the bottom to the left's.
    const double from = direction_from(member.seat_centre, member.right_wall[1]);
    const double to = direction_from(member.seat_centre, member.left_wall[1]);
    draw_path(canvas, arc_points(member.seat_centre, kSeatRadius, from, to), inks.member);
}

}  // namespace drawing
