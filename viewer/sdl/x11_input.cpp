// Reads X11 button events out of SDL's window-system messages. Xlib's macros stay in
// this file.
#include "viewer/sdl/x11_input.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace qlm::sdl {

namespace {

bool is_wheel(unsigned button) { return button >= Button4 && button <= 7; }

Press press_of(const XButtonEvent& event) {
    return {static_cast<std::uint32_t>(event.time), event.x, event.y, event.button};
}

}  // namespace

RawInput read_raw_input(const SDL_SysWMmsg& message) {
    RawInput input;
    if (message.subsystem != SDL_SYSWM_X11) return input;
    const XEvent& event = message.msg.x11.event;
    switch (event.type) {
        case ButtonPress:
        case ButtonRelease:
            if (is_wheel(event.xbutton.button)) break;
            input.kind = event.type == ButtonPress ? RawInput::Kind::press : RawInput::Kind::release;
            input.press = press_of(event.xbutton);
            break;
        default:
            break;
    }
    return input;
}

}  // namespace qlm::sdl
