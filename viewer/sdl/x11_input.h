// What the program reads from the X server's own input events, which SDL passes through as
// window-system events: pointer button presses and releases with the server's time and place,
// and the control character that a typed key gives. Declared without Xlib, whose macros
// (KeyPress, None, Bool, Status) would clash with the window's names and with GoogleTest.
#pragma once

#include <cstdint>

#include "viewer/sdl/double_click.h"

struct SDL_SysWMmsg;

namespace qlm::sdl {

struct RawInput {
    enum class Kind { other, press, release, control_character };
    Kind kind = Kind::other;
    Press press{};               // press, release: when, where and which button
    std::int16_t character = 0;  // control_character: its code, 0 to 31 or 127
};

// Buttons 4 to 7, the wheel's turns, are no presses here. Printable characters are no control
// characters: they come through SDL's text input.
RawInput read_raw_input(const SDL_SysWMmsg& message);

}  // namespace qlm::sdl
