// How an X11 window manager frames and places the window: a title bar and a border only, with no
// system menu and no minimise, maximise or close box, and the whole window, frame included,
// centred on the screen. Kept apart: it is the one file that needs Xlib for the frame.
#pragma once

struct SDL_Window;

namespace qlm::sdl {

// Sets the window's _MOTIF_WM_HINTS; call it before the window is first shown. Does nothing
// under another video driver. Returns false, with SDL's error set, when SDL cannot name the
// window's X11 handles.
bool ask_for_plain_frame(SDL_Window* window);

// Moves the window, not yet shown, so that the whole of it, frame and title bar included, is
// centred on its display, with the title bar never above the display's top edge. Where no window
// manager tells its frame size before the window is shown, leaves the window where SDL centred
// its client area. Call it after ask_for_plain_frame, which decides the frame. Returns false, with
// SDL's error set, when SDL cannot name the window's X11 handles.
bool centre_with_frame(SDL_Window* window);

}  // namespace qlm::sdl
