// Asks an X11 window manager to frame the window with a title bar and a border only: no system
// menu and no minimise, maximise or close box. Kept apart: it is the one file that needs Xlib.
#pragma once

struct SDL_Window;

namespace qlm::sdl {

// Sets the window's _MOTIF_WM_HINTS; call it before the window is first shown. Does nothing
// under another video driver. Returns false, with SDL's error set, when SDL cannot name the
// window's X11 handles.
bool ask_for_plain_frame(SDL_Window* window);

}  // namespace qlm::sdl
