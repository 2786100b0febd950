// Turns one SDL event into the call of the window handler that it stands for, in one switch;
// events that the window does not handle are dropped. A template over the window type, so that
// tests can check the calls with a recorder in place of the window.
#pragma once

#include <SDL.h>

#include <cstdint>

#include "viewer/sdl/key_codes.h"
#include "viewer/sdl/picture_area.h"

namespace qlm::sdl {

// What is left for the event pump to do once the event has been delivered.
enum class Followup { none, end_program, repaint };

// The button and shift states of every pointer move: the handler reads neither, so neither is
// worked out.
inline constexpr std::int16_t kNoButtons = 0;
inline constexpr std::int16_t kNoShift = 0;

// Keys whose character SDL keeps out of its text input: they type a control character.
inline int control_character(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE: return 27;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return 13;
        case SDLK_BACKSPACE: return 8;
        default: return -1;
    }
}

template <class Window>
Followup deliver(const SDL_Event& event, Window& window, PointerTrack& pointer) {
    switch (event.type) {
        case SDL_TEXTINPUT:
            for (const std::int16_t code : key_codes(event.text.text)) window.KeyPress(code);
            break;
        case SDL_KEYDOWN:
            if (const int code = control_character(event.key.keysym.sym); code >= 0) {
                window.KeyPress(static_cast<std::int16_t>(code));
            }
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
        case SDL_MOUSEBUTTONDOWN:
            // The second press of a double-click; SDL counts a third press as the third click,
            // which starts a new pair.
            if (event.button.button == SDL_BUTTON_LEFT && event.button.clicks % 2 == 0) {
                window.DblClick();
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && event.button.clicks % 2 == 1) {
                window.Click();
            }
            break;
        case SDL_QUIT:
            return Followup::end_program;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) return Followup::end_program;
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED) return Followup::repaint;
            break;
        default:
            break;
    }
    return Followup::none;
}

}  // namespace qlm::sdl
