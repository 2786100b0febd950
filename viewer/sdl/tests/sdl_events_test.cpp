// SDL events to handler calls: which events reach which handler with which arguments, which end
// the program, and which are dropped. A recorder stands in for the window.
#include "viewer/sdl/sdl_events.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using qlm::sdl::deliver;
using qlm::sdl::Followup;

struct Recorder {
    std::vector<std::string> calls;
    std::vector<float> xs, ys;
    void KeyPress(const std::int16_t& code) { calls.push_back("KeyPress " + std::to_string(code)); }
    void MouseMove(const std::int16_t& button, const std::int16_t& shift, const float& x, const float& y) {
        calls.push_back("MouseMove " + std::to_string(button) + " " + std::to_string(shift));
        xs.push_back(x);
        ys.push_back(y);
    }
    void Click() { calls.push_back("Click"); }
    void DblClick() { calls.push_back("DblClick"); }
};

SDL_Event text(const char* typed) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    std::strncpy(event.text.text, typed, sizeof event.text.text - 1);
    return event;
}

SDL_Event key(Uint32 type, SDL_Keycode code, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = code;
    event.key.repeat = repeat;
    return event;
}

SDL_Event motion(int x, int y, Uint32 buttons = 0) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    event.motion.state = buttons;
    return event;
}

SDL_Event button(Uint32 type, Uint8 which, Uint8 clicks) {
    SDL_Event event{};
    event.type = type;
    event.button.button = which;
    event.button.clicks = clicks;
    event.button.x = 100;
    event.button.y = 100;
    return event;
}

SDL_Event window_event(SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<Uint8>(id);
    return event;
}

struct Case {
    const char* name;
    SDL_Event event;
    std::vector<std::string> calls;
    Followup followup = Followup::none;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class Deliver : public testing::TestWithParam<Case> {};

TEST_P(Deliver, CallsTheHandlersItStandsFor) {
    Recorder window;
    qlm::sdl::PointerTrack pointer;
    EXPECT_EQ(deliver(GetParam().event, window, pointer), GetParam().followup);
    EXPECT_EQ(window.calls, GetParam().calls);
}

INSTANTIATE_TEST_SUITE_P(
    Events, Deliver,
    testing::Values(
        Case{"typed plus", text("+"), {"KeyPress 43"}},
        Case{"typed two", text("n*"), {"KeyPress 110", "KeyPress 42"}},
        Case{"typed beyond latin1", text("\xe2\x82\xac"), {"KeyPress 63"}},
        Case{"escape", key(SDL_KEYDOWN, SDLK_ESCAPE), {"KeyPress 27"}},
        Case{"escape repeat", key(SDL_KEYDOWN, SDLK_ESCAPE, 1), {"KeyPress 27"}},
        Case{"escape release", key(SDL_KEYUP, SDLK_ESCAPE), {}},
        Case{"enter", key(SDL_KEYDOWN, SDLK_RETURN), {"KeyPress 13"}},
        Case{"keypad enter", key(SDL_KEYDOWN, SDLK_KP_ENTER), {"KeyPress 13"}},
        Case{"backspace", key(SDL_KEYDOWN, SDLK_BACKSPACE), {"KeyPress 8"}},
        // The character of a printable key comes as text, never from the key itself.
        Case{"plain key", key(SDL_KEYDOWN, SDLK_PLUS), {}},
        Case{"arrow", key(SDL_KEYDOWN, SDLK_LEFT), {}},
        Case{"shift alone", key(SDL_KEYDOWN, SDLK_LSHIFT), {}},
        Case{"move inner", motion(2, 2), {"MouseMove 0 0"}},
        Case{"move lowest row", motion(469, 551), {"MouseMove 0 0"}},
        Case{"move left border", motion(1, 200), {}},
        Case{"move top border", motion(200, 0), {}},
        Case{"move right border", motion(470, 200), {}},
        // Moves carry no button or shift state, held or not.
        Case{"held over border", motion(1, 200, SDL_BUTTON_LMASK), {"MouseMove 0 0"}},
        Case{"held outside", motion(-50, -60, SDL_BUTTON_LMASK), {"MouseMove 0 0"}},
        Case{"held right", motion(300, 300, SDL_BUTTON_RMASK | SDL_BUTTON_MMASK), {"MouseMove 0 0"}},
        Case{"press once", button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1), {}},
        Case{"release once", button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 1), {"Click"}},
        Case{"press twice", button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 2), {"DblClick"}},
        Case{"release twice", button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 2), {}},
        Case{"press thrice", button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 3), {}},
        Case{"release thrice", button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 3), {"Click"}},
        Case{"right click", button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 1), {}},
        Case{"right double", button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 2), {}},
        Case{"quit", [] { SDL_Event e{}; e.type = SDL_QUIT; return e; }(), {}, Followup::end_program},
        Case{"close", window_event(SDL_WINDOWEVENT_CLOSE), {}, Followup::end_program},
        Case{"exposed", window_event(SDL_WINDOWEVENT_EXPOSED), {}, Followup::repaint},
        Case{"focus", window_event(SDL_WINDOWEVENT_FOCUS_LOST), {}},
        Case{"wheel", [] { SDL_Event e{}; e.type = SDL_MOUSEWHEEL; return e; }(), {}}),
    [](const testing::TestParamInfo<Case>& info) {
        std::string name = info.param.name;
        for (char& c : name) if (c == ' ') c = '_';
        return name;
    });

TEST(Deliver, MovesCarryTheUserScale) {
    Recorder window;
    qlm::sdl::PointerTrack pointer;
    deliver(motion(2, 2), window, pointer);
    deliver(motion(469, 551), window, pointer);
    deliver(motion(0, 0, SDL_BUTTON_LMASK), window, pointer);
    ASSERT_EQ(window.xs.size(), 3u);
    EXPECT_EQ(window.xs[0], 0.0f);
    EXPECT_EQ(window.ys[0], 0.0f);
    EXPECT_NEAR(window.xs[1], 14.851013f, 1e-6f);
    EXPECT_EQ(window.ys[1], 21.4453125f);
    EXPECT_LT(window.xs[2], 0.0f);
    EXPECT_EQ(window.ys[2], -2 * 0.0390625f);
}

TEST(Deliver, ARepeatedPositionIsNoMove) {
    Recorder window;
    qlm::sdl::PointerTrack pointer;
    for (const SDL_Event& event :
         {motion(100, 100), motion(100, 100), motion(100, -20, SDL_BUTTON_LMASK),
          motion(100, -20, SDL_BUTTON_LMASK), motion(0, 50), motion(100, -20, SDL_BUTTON_LMASK)}) {
        deliver(event, window, pointer);
    }
    // The move onto the border reaches no handler but still counts as where the pointer went.
    EXPECT_EQ(window.ys, (std::vector<float>{98 * 0.0390625f, -22 * 0.0390625f, -22 * 0.0390625f}));
}

}  // namespace
