// The window manager hints of the main window under X11, through SDL's window-system handles.
// Xlib's macros (KeyPress among them) stay in this file.
#include "viewer/sdl/x11_frame.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace qlm::sdl {

namespace {

// The Motif hints record: five 32-bit fields, passed to Xlib as longs.
constexpr long kHintsFunctions = 1L << 0;
constexpr long kHintsDecorations = 1L << 1;
constexpr long kFunctionMove = 1L << 2;
constexpr long kDecorationBorder = 1L << 1;
constexpr long kDecorationTitle = 1L << 3;

}  // namespace

bool ask_for_plain_frame(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE) return false;
    if (info.subsystem != SDL_SYSWM_X11) return true;

    Display* display = info.info.x11.display;
    const Atom hints_atom = XInternAtom(display, "_MOTIF_WM_HINTS", False);
    // Moving is the one thing the user may do with the frame: no resize, minimise, maximise or
    // close, and no menu to offer them.
    const long hints[5] = {kHintsFunctions | kHintsDecorations, kFunctionMove,
                           kDecorationBorder | kDecorationTitle, 0, 0};
    XChangeProperty(display, info.info.x11.window, hints_atom, hints_atom, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(hints), 5);
    XFlush(display);
    return true;
}

}  // namespace qlm::sdl
