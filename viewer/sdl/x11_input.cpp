// Reads X11 button and key events out of SDL's window-system messages. Xlib's macros stay in
// this file.
#include "viewer/sdl/x11_input.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace qlm::sdl {

namespace {

// Buttons 4 and 5 turn the wheel, 6 and 7 tilt it.
bool is_wheel(unsigned button) { return button >= 4 && button <= 7; }

Press press_of(const XButtonEvent& event) {
    return {static_cast<std::uint32_t>(event.time), event.x, event.y, event.button};
}

}  // namespace

RawInput read_raw_input(const SDL_SysWMmsg& message) {
    RawInput input;
    if (message.subsystem != SDL_SYSWM_X11) return input;
    // XLookupString takes a non-const event; work on a copy.
    XEvent event = message.msg.x11.event;
    switch (event.type) {
        case ButtonPress:
        case ButtonRelease:
            if (is_wheel(event.xbutton.button)) break;
            input.kind = event.type == ButtonPress ? RawInput::Kind::press : RawInput::Kind::release;
            input.press = press_of(event.xbutton);
            break;
        case KeyPress: {
            // The X server's own translation of the key with its modifiers, as a terminal gets
            // it: Ctrl with a letter gives 1 to 26, Ctrl+[ and Escape give 27, Return 13.
            char text[8];
            if (XLookupString(&event.xkey, text, sizeof text, nullptr, nullptr) != 1) break;
            const auto code = static_cast<unsigned char>(text[0]);
            if (code < 0x20 || code == 0x7F) {
                input.kind = RawInput::Kind::control_character;
                input.character = static_cast<std::int16_t>(code);
            }
            break;
        }
        default:
            break;
    }
    return input;
}

}  // namespace qlm::sdl
