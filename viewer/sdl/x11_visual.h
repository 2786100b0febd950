// Which X11 visual the window is drawn in. SDL takes the screen's default visual and draws only
// where it knows that visual's pixel format; a screen of depth 30, for one, has a default visual
// that SDL 2.26 cannot draw in, beside a 32-bit TrueColor visual that it can.
#pragma once

#include <optional>

namespace qlm::sdl {

struct ScreenVisuals {
    int default_depth = 0;
    // The deepest TrueColor visual whose pixel format SDL knows; none on an 8-bit-only screen.
    std::optional<unsigned long> drawable;
};

// Asks the X display that SDL uses (DISPLAY) over a connection of its own, closed before it returns.
ScreenVisuals find_screen_visuals();

}  // namespace qlm::sdl
