// SDL's window-system events carrying X11 button events, as SDL passes them on, for the tests of
// the event translation. Built in a file of their own, away from Xlib's macros.
#pragma once

#include <SDL.h>

#include <cstdint>

namespace qlm::sdl::test {

// A ButtonPress or ButtonRelease that the X server stamped `time` (ms) at window pixel (x, y).
SDL_Event x11_button(bool pressed, std::uint32_t time, int x, int y, unsigned button);

// A window-system event that carries no input: an X11 pointer motion.
SDL_Event x11_motion();

}  // namespace qlm::sdl::test
