// The window manager hints and the placement of the main window under X11, through SDL's
// window-system handles. Xlib's macros (KeyPress among them) stay in this file.
#include "viewer/sdl/x11_frame.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace qlm::sdl {

namespace {

// The Motif hints record: five 32-bit fields, passed to Xlib as longs.
constexpr long kHintsFunctions = 1L << 0;
constexpr long kHintsDecorations = 1L << 1;
constexpr long kFunctionMove = 1L << 2;
constexpr long kDecorationBorder = 1L << 1;
constexpr long kDecorationTitle = 1L << 3;

// A window manager that supports the request answers within milliseconds, but one that is still
// starting drops requests; so the request is sent again until the answer comes or the wait ends,
// and then the window opens where SDL put it.
constexpr auto kExtentsWait = std::chrono::seconds(1);
constexpr auto kRequestAgain = std::chrono::milliseconds(100);

struct X11Window {
    Display* display = nullptr;
    ::Window window = 0;
};

// The X11 handles of an SDL window; nullopt under another video driver, and false in `named`
// when SDL cannot say.
std::optional<X11Window> x11_handles(SDL_Window* window, bool& named) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    named = SDL_GetWindowWMInfo(window, &info) == SDL_TRUE;
    if (!named || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
    return X11Window{info.info.x11.display, info.info.x11.window};
}

// A property of 32-bit items, as Xlib hands them: longs.
std::optional<std::vector<long>> longs_property(Display* display, ::Window window, Atom property,
                                                Atom type) {
    Atom actual = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, property, 0, 1024, False, type, &actual, &format, &count,
                           &after, &data) != Success) {
        return std::nullopt;
    }
    std::optional<std::vector<long>> values;
    if (data != nullptr && actual == type && format == 32) {
        const auto* items = reinterpret_cast<const long*>(data);
        values.emplace(items, items + count);
    }
    if (data != nullptr) XFree(data);
    return values;
}

// Whether a window manager runs now (it owns the WM_Sn selection of the screen) and says that it
// sets the frame extents of a window that is not yet mapped, on request.
bool extents_on_request(Display* display, Atom request) {
    const std::string selection = "WM_S" + std::to_string(DefaultScreen(display));
    if (XGetSelectionOwner(display, XInternAtom(display, selection.c_str(), False)) == None) {
        return false;
    }
    const auto supported = longs_property(display, DefaultRootWindow(display),
                                          XInternAtom(display, "_NET_SUPPORTED", False), XA_ATOM);
    return supported &&
           std::find(supported->begin(), supported->end(), static_cast<long>(request)) !=
               supported->end();
}

// Left, right, top and bottom of the frame the window manager will put round `x11.window`.
std::optional<std::array<long, 4>> requested_frame_extents(const X11Window& x11) {
    Display* display = x11.display;
    const Atom request = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
    if (!extents_on_request(display, request)) return std::nullopt;

    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = x11.window;
    event.xclient.message_type = request;
    event.xclient.format = 32;

    // The answer is the property itself; re-read it whenever anything arrives. The events that
    // wake us are left queued for SDL, which reads this property's change too.
    const Atom extents = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
    const auto deadline = std::chrono::steady_clock::now() + kExtentsWait;
    auto next_request = std::chrono::steady_clock::now();
    for (;;) {
        const auto now = std::chrono::steady_clock::now();
        if (now >= next_request) {
            XSendEvent(display, DefaultRootWindow(display), False,
                       SubstructureRedirectMask | SubstructureNotifyMask, &event);
            XFlush(display);
            next_request = now + kRequestAgain;
        }
        const auto values = longs_property(display, x11.window, extents, XA_CARDINAL);
        if (values && values->size() == 4) {
            return std::array{(*values)[0], (*values)[1], (*values)[2], (*values)[3]};
        }
        if (now >= deadline) return std::nullopt;
        const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::min(deadline, next_request) - now);
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, static_cast<int>(wait.count()) + 1);
        XEventsQueued(display, QueuedAfterReading);
    }
}

}  // namespace

bool ask_for_plain_frame(SDL_Window* window) {
    bool named = false;
    const auto x11 = x11_handles(window, named);
    if (!x11) return named;

    Display* display = x11->display;
    const Atom hints_atom = XInternAtom(display, "_MOTIF_WM_HINTS", False);
    // Moving is the one thing the user may do with the frame: no resize, minimise, maximise or
    // close, and no menu to offer them.
    const long hints[5] = {kHintsFunctions | kHintsDecorations, kFunctionMove,
                           kDecorationBorder | kDecorationTitle, 0, 0};
    XChangeProperty(display, x11->window, hints_atom, hints_atom, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(hints), 5);
    XFlush(display);
    return true;
}

bool centre_with_frame(SDL_Window* window) {
    bool named = false;
    const auto x11 = x11_handles(window, named);
    if (!x11) return named;
    const auto frame = requested_frame_extents(*x11);
    SDL_Rect screen;
    if (!frame || SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &screen) != 0) return true;

    const auto [left, right, top, bottom] = *frame;
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    const int whole_width = width + static_cast<int>(left + right);
    const int whole_height = height + static_cast<int>(top + bottom);
    // Where the screen is too small, the title bar stays on it and the bottom goes off it.
    const int x = screen.x + std::max(0, (screen.w - whole_width) / 2);
    const int y = screen.y + std::max(0, (screen.h - whole_height) / 2);
    // The window keeps the default north-west gravity: a window manager puts the outer corner of
    // its frame at the position the window asks for when it is first mapped.
    XMoveWindow(x11->display, x11->window, x, y);
    XFlush(x11->display);
    return true;
}

}  // namespace qlm::sdl
