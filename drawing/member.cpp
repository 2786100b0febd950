// The lower member: its tilted rectangle, the slot's two walls and the seat that closes the slot.
#include <cmath>
#include <numbers>

#include "drawing/parts.h"

namespace drawing {
namespace {

double direction_from(Vec centre, Vec p) {
    return std::atan2(p.y - centre.y, p.x - centre.x) * 180.0 / std::numbers::pi;
}

}  // namespace

void draw_member(Canvas& canvas, const SetInks& inks, const Member& member) {
    canvas.erase_inside(member.corners);
    draw_path(canvas, member.corners, inks.member, true);
    draw_path(canvas, member.left_wall, inks.member);
    draw_path(canvas, member.right_wall, inks.member);
    // The seat's lower half, from the right wall's foot clockwise round the bottom to the left's.
    const double from = direction_from(member.seat_centre, member.right_wall[1]);
    const double to = direction_from(member.seat_centre, member.left_wall[1]);
    draw_path(canvas, arc_points(member.seat_centre, kSeatRadius, from, to), inks.member);
}

}  // namespace drawing
