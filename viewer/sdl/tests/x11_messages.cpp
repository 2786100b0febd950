// Xlib events wrapped as SDL wraps them. The messages live as long as the test program, as
// SDL's own live until its next pump.
#include "x11_messages.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <deque>

namespace qlm::sdl::test {

namespace {

SDL_Event wrap(const XEvent& x_event) {
    static std::deque<SDL_SysWMmsg> messages;
    SDL_SysWMmsg& message = messages.emplace_back();
    SDL_VERSION(&message.version);
    message.subsystem = SDL_SYSWM_X11;
    message.msg.x11.event = x_event;
    SDL_Event event{};
    event.type = SDL_SYSWMEVENT;
    event.syswm.msg = &message;
    return event;
}

}  // namespace

SDL_Event x11_button(bool pressed, std::uint32_t time, int x, int y, unsigned button) {
    XEvent event{};
    event.xbutton.type = pressed ? ButtonPress : ButtonRelease;
    event.xbutton.time = time;
    event.xbutton.x = x;
    event.xbutton.y = y;
    event.xbutton.button = button;
    return wrap(event);
}

SDL_Event x11_motion() {
    XEvent event{};
    event.xmotion.type = MotionNotify;
    return wrap(event);
}

}  // namespace qlm::sdl::test
