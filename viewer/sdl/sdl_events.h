// Turns one SDL event into the call of the window handler that it stands for, in one switch;
// events that the window does not handle are dropped. A template over the window type, so that
// tests can check the calls with a recorder in place of the window.
#pragma once

#include <SDL.h>

#include <cstdint>

#include "viewer/sdl/double_click.h"
#include "viewer/sdl/input_track.h"
#include "viewer/sdl/key_codes.h"
#include "viewer/sdl/picture_area.h"
#include "viewer/sdl/x11_input.h"

namespace qlm::sdl {

// What is left for the event pump to do once the event has been delivered.
enum class Followup { none, end_program, repaint };

// The button and shift states of every pointer move: the handler reads neither, so neither is
// worked out.
inline constexpr std::int16_t kNoButtons = 0;
inline constexpr std::int16_t kNoShift = 0;

// The button that raises Click and DblClick (X's Button1, the left one).
inline constexpr unsigned kClickButton = 1;

// Lets the X server's own button and key events through to deliver() as window-system events:
// they carry the times and places that clicks are judged by. SDL itself drops a press that it
// reads within 10 ms of a focus change, and a slow pump reads a focus change and a later press
// together; the hint keeps the press, so that SDL's own button state (which decides pointer
// capture) stays in step with the clicks.
inline void enable_raw_input() {
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

// Clicks from the raw presses and releases; presses of other buttons only break a pair.
template <class Window>
void deliver_raw(const RawInput& input, Window& window, InputTrack& track) {
    switch (input.kind) {
        case RawInput::Kind::press: {
            const bool single = track.clicks.press(input.press) == PressKind::single_click;
            if (input.press.button != kClickButton) break;
            // A single click is reported when the button comes up; a double-click at its second
            // press, after the Click of the first.
            track.click_on_release = single;
            if (!single) window.DblClick();
            break;
        }
        case RawInput::Kind::release:
            if (input.press.button == kClickButton && track.click_on_release) {
                track.click_on_release = false;
                window.Click();
            }
            break;
        case RawInput::Kind::control_character:
            window.KeyPress(input.character);
            break;
        case RawInput::Kind::other:
            break;
    }
}

template <class Window>
Followup deliver(const SDL_Event& event, Window& window, InputTrack& track) {
    PointerTrack& pointer = track.pointer;
    switch (event.type) {
        // SDL's text input carries the printable characters (it drops any text that starts
        // below 32 or with 127); the X server's key events carry the control characters.
        case SDL_TEXTINPUT:
            for (const std::int16_t code : key_codes(event.text.text)) window.KeyPress(code);
            break;
        case SDL_SYSWMEVENT:
            deliver_raw(read_raw_input(*event.syswm.msg), window, track);
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.x == pointer.x && event.motion.y == pointer.y) break;
            pointer = {event.motion.x, event.motion.y};
            // While a button is held SDL captures the pointer and reports moves from anywhere;
            // otherwise only moves over the inner area reach the handler, none over the border.
            if (event.motion.state != 0 || over_inner_area(event.motion.x, event.motion.y)) {
                const UserPoint point = to_user_scale(event.motion.x, event.motion.y);
                window.MouseMove(kNoButtons, kNoShift, point.x, point.y);
            }
            break;
        case SDL_QUIT:
            return Followup::end_program;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) return Followup::end_program;
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED) return Followup::repaint;
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) return Followup::repaint;
            break;
        default:
            break;
    }
    return Followup::none;
}

}  // namespace qlm::sdl
