// What the program reads from the X server's own input events, which SDL passes through as
// window-system events: pointer button presses and releases with the server's time and place.
// Declared without Xlib, whose macros
// (KeyPress, None, Bool, Status) would clash with the window's names and with GoogleTest.
#pragma once

#include "viewer/sdl/double_click.h"

struct SDL_SysWMmsg;

namespace qlm::sdl {

struct RawInput {
    enum class Kind { other, press, release };
    Kind kind = Kind::other;
    Press press{};  // when, where and which button
};

// Buttons 4 to 7, the wheel's turns, are no presses here.
RawInput read_raw_input(const SDL_SysWMmsg& message);

}  // namespace qlm::sdl
