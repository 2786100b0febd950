// One frame: the parts of the mechanism in the pose of its set and cam step, back to front.
#include <algorithm>
#include <stdexcept>

#include "drawing/drawing.h"
#include "drawing/parts.h"

namespace drawing {

std::vector<std::uint8_t> draw_frame(int index) {
    if (index < 0 || index >= kSetCount * kStepCount) {
        throw std::invalid_argument("drawing: frame index is not 0 to 71");
    }
    const int set = index / kStepCount;
    const int step = index % kStepCount;
    const SetInks& inks = inks_for_set(set);
    const Pose at = pose(set, step);
    const Member member = member_at(at.travel);

    Canvas canvas(kCanvasWidth, kCanvasHeight, inks.background);
    draw_housing(canvas, inks);
    draw_cam(canvas, inks, step);
    draw_camshaft(canvas, inks);
    draw_roller(canvas, inks, at.roller);
    draw_lever(canvas, inks, set);
    draw_member(canvas, inks, member);
    // The dashes mark the eye and pin turning as the roller moves; while it rests they stay put.
    const int dash_seed = set * kStepCount + std::min(step, kLastMovingStep + 1);
    draw_link(canvas, inks, at.roller, member.seat_centre, dash_seed);
    return canvas.take_pixels();
}

}  // namespace drawing
