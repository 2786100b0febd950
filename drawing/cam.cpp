// The cam at its step and the camshaft circle drawn over it.
#include "drawing/parts.h"

namespace drawing {

void draw_cam(Canvas& canvas, const SetInks& inks, int step) {
    const std::vector<Vec> outline = cam_outline(step);
    canvas.erase_inside(outline);
    draw_path(canvas, outline, inks.cam, true);
}

void draw_camshaft(Canvas& canvas, const SetInks& inks) {
    draw_path(canvas, circle_points(kShaftCentre, kShaftRadius), inks.shaft, true);
}

}  // namespace drawing
