// Drawing the mechanism's parts onto a canvas, one function per part. Each part first erases the
// inside of its outline, so drawn in order from back to front the parts in front hide the ones
// behind.
#pragma once

#include <functional>
#include <span>

#include "drawing/mechanism.h"
#include "drawing/raster.h"
#include "drawing/roles.h"

namespace drawing {

void draw_housing(Canvas& canvas, const SetInks& inks);
void draw_cam(Canvas& canvas, const SetInks& inks, int step);
void draw_camshaft(Canvas& canvas, const SetInks& inks);
void draw_roller(Canvas& canvas, const SetInks& inks, Vec centre);
// The lever's rim reaches to the roller centred at `roller` and the cam at `step`.
void draw_lever(Canvas& canvas, const SetInks& inks, int set, int step, Vec roller);
void draw_member(Canvas& canvas, const SetInks& inks, const Member& member);
// `dash_seed` picks where the dashes on the eye and pin circles fall.
void draw_link(Canvas& canvas, const SetInks& inks, Vec roller, Vec seat, int dash_seed);

// One part of a frame as a step of its drawing; frame_parts() lists them back to front, so that
// drawing them in order onto a blank canvas gives the frame. Tests draw them one at a time.
struct FramePart {
    const char* name;
    std::function<void(Canvas&)> draw;
};
std::vector<FramePart> frame_parts(int index);

inline void draw_path(Canvas& canvas, std::span<const Vec> points, const Ink& ink,
                      bool closed = false) {
    canvas.stroke(trace(points, closed), ink);
}

}  // namespace drawing
