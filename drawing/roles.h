// The colour roles of the drawing and the colour-table entries each frame set paints them with:
// one solid entry per role in set 0; in sets 1 and 2 most roles mix two entries along each stroke.
#pragma once

#include <cstdint>

#include "drawing/ink.h"

namespace drawing {

struct SetInks {
    std::uint8_t background;
    Ink outline;    // housing outline, small circle
    Ink lever;      // lever outline
    Ink inner;      // housing inner edges, arc about the lever pivot
    Ink secondary;  // the lever's secondary edges
    Ink link;       // link bar, eye circle, pin circle
    Ink roller;     // roller rings
    Ink member;     // lower member
    Ink needle;     // needle marks
    Ink cam;        // cam outline, dashes on the eye and pin circles
    Ink shaft;      // camshaft circle, the channel's middle line
};

// Inks of frame set 0, 1 or 2.
const SetInks& inks_for_set(int set);

}  // namespace drawing
