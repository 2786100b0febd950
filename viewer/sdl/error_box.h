// The box that reports a run-time error to the user, shown so that it can never leave the
// program hung: SIGTERM and SIGINT still end the program while the box is up, and the box goes
// with the program however the program ends.
#pragma once

struct SDL_Window;

namespace qlm::sdl {

// Shows `message` in an error box over `parent` (may be null) and returns when the user closes it
// or the box cannot be shown. From the call on, SIGTERM and SIGINT end the program at once with
// a failure status.
void show_error_box(const char* title, const char* message, SDL_Window* parent);

}  // namespace qlm::sdl
