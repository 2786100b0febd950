// Looks through the screen's TrueColor visuals for one that SDL's X11 window surface can use.
// Xlib's macros stay in this file.
#include "viewer/sdl/x11_visual.h"

#include <SDL.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace qlm::sdl {

namespace {

// The pixel format that SDL's X11 driver gives a window of this visual: the depth as the bits
// per pixel (at depth 24 those of the server's pixmaps), and the bits that a 32-bit visual leaves
// over as alpha.
Uint32 sdl_format(Display* display, const XVisualInfo& visual) {
    int bits = visual.depth;
    if (bits == 24) {
        int count = 0;
        if (XPixmapFormatValues* formats = XListPixmapFormats(display, &count)) {
            for (int i = 0; i < count; ++i) {
                if (formats[i].depth == 24) {
                    bits = formats[i].bits_per_pixel;
                    break;
                }
            }
            XFree(formats);
        }
    }
    const auto colour = static_cast<Uint32>(visual.red_mask | visual.green_mask | visual.blue_mask);
    const Uint32 alpha = visual.depth == 32 ? ~colour : 0;
    return SDL_MasksToPixelFormatEnum(bits, static_cast<Uint32>(visual.red_mask),
                                      static_cast<Uint32>(visual.green_mask),
                                      static_cast<Uint32>(visual.blue_mask), alpha);
}

}  // namespace

ScreenVisuals find_screen_visuals() {
    ScreenVisuals found;
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return found;
    const int screen = DefaultScreen(display);
    found.default_depth = DefaultDepth(display, screen);

    XVisualInfo wanted{};
    wanted.screen = screen;
    wanted.c_class = TrueColor;
    int count = 0;
    XVisualInfo* visuals =
        XGetVisualInfo(display, VisualScreenMask | VisualClassMask, &wanted, &count);
    int best_depth = 0;
    for (int i = 0; i < count; ++i) {
        const Uint32 format = sdl_format(display, visuals[i]);
        if (format == SDL_PIXELFORMAT_UNKNOWN || SDL_ISPIXELFORMAT_INDEXED(format)) continue;
        if (visuals[i].depth > best_depth) {
            best_depth = visuals[i].depth;
            found.drawable = visuals[i].visualid;
        }
    }
    if (visuals != nullptr) XFree(visuals);
    XCloseDisplay(display);
    return found;
}

}  // namespace qlm::sdl
