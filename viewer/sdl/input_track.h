// What the event translation remembers from one event to the next: where the pointer was, the
// press that may open a double-click, and whether the left button went down as a single click.
// Free of SDL's headers, so that the platform's own header can hold it.
#pragma once

#include "viewer/sdl/double_click.h"
#include "viewer/sdl/picture_area.h"

namespace qlm::sdl {

struct InputTrack {
    PointerTrack pointer;
    DoubleClickRule clicks;
    bool click_on_release = false;
};

}  // namespace qlm::sdl
