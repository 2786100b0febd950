// One frame: the parts of the mechanism in the pose of its set and cam step, back to front.
#include <algorithm>
#include <stdexcept>

#include "drawing/drawing.h"
#include "drawing/parts.h"

namespace drawing {

std::vector<FramePart> frame_parts(int index) {
    if (index < 0 || index >= frame_set::kFrames) {
        throw std::invalid_argument("drawing: frame index is not 0 to 71");
    }
    const int set = index / frame_set::kStepsPerSet;
    const int step = index % frame_set::kStepsPerSet;
    const SetInks* inks = &inks_for_set(set);  // a table that outlives every frame
    const Pose at = pose(set, step);
    const Member member = member_at(at.travel);
    // The dashes mark the eye and pin turning as the roller moves; while it rests they stay put.
    const int dash_seed = set * frame_set::kStepsPerSet + std::min(step, kLastStepOffRest + 1);
    return {
        {"housing", [inks](Canvas& c) { draw_housing(c, *inks); }},
        {"cam", [inks, step](Canvas& c) { draw_cam(c, *inks, step); }},
        {"camshaft", [inks](Canvas& c) { draw_camshaft(c, *inks); }},
        {"roller", [inks, at](Canvas& c) { draw_roller(c, *inks, at.roller); }},
        {"lever", [inks, set, step, at](Canvas& c) { draw_lever(c, *inks, set, step, at.roller); }},
        {"member", [inks, member](Canvas& c) { draw_member(c, *inks, member); }},
        {"link", [inks, at, member, dash_seed](Canvas& c) {
             draw_link(c, *inks, at.roller, member.seat_centre, dash_seed);
         }},
    };
}

std::vector<std::uint8_t> draw_frame(int index) {
    const std::vector<FramePart> parts = frame_parts(index);
    const std::uint8_t background = inks_for_set(index / frame_set::kStepsPerSet).background;
    Canvas canvas(frame_set::kWidth, frame_set::kHeight, background);
    for (const FramePart& part : parts) part.draw(canvas);
    return canvas.take_pixels();
}

}  // namespace drawing
