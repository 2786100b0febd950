// SDL events to handler calls: which events reach which handler with which arguments, which end
// the program, and which are dropped; clicks from the X server's own button events. A recorder
// stands in for the window.
#include "viewer/sdl/sdl_events.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "x11_messages.h"

namespace {

using qlm::sdl::deliver;
using qlm::sdl::Followup;
using qlm::sdl::InputTrack;
using qlm::sdl::test::x11_button;
using qlm::sdl::test::x11_motion;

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

// SDL's own event for a press or release, with the clicks that SDL counted when it read it.
SDL_Event sdl_button(Uint32 type, Uint8 which, Uint8 clicks) {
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

// A case's name as GoogleTest allows it: letters, digits and underscores.
std::string test_name(std::string name) {
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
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
    InputTrack track;
    EXPECT_EQ(deliver(GetParam().event, window, track), GetParam().followup);
    EXPECT_EQ(window.calls, GetParam().calls);
}

INSTANTIATE_TEST_SUITE_P(
    Events, Deliver,
    testing::Values(
        Case{"typed plus", text("+"), {"KeyPress 43"}},
        Case{"typed two", text("n*"), {"KeyPress 110", "KeyPress 42"}},
        Case{"typed beyond latin1", text("\xe2\x82\xac"), {"KeyPress 63"}},
        // Characters come as text or from the X server's key events, never from SDL's keys.
        Case{"escape", key(SDL_KEYDOWN, SDLK_ESCAPE), {}},
        Case{"escape repeat", key(SDL_KEYDOWN, SDLK_ESCAPE, 1), {}},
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
        // Clicks come from the X server's events alone, whatever SDL counted.
        Case{"sdl press twice", sdl_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 2), {}},
        Case{"sdl release once", sdl_button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 1), {}},
        Case{"x11 press", x11_button(true, 1000, 100, 100, 1), {}},
        Case{"x11 release alone", x11_button(false, 1000, 100, 100, 1), {}},
        Case{"x11 motion", x11_motion(), {}},
        Case{"quit", [] { SDL_Event e{}; e.type = SDL_QUIT; return e; }(), {}, Followup::end_program},
        Case{"close", window_event(SDL_WINDOWEVENT_CLOSE), {}, Followup::end_program},
        Case{"exposed", window_event(SDL_WINDOWEVENT_EXPOSED), {}, Followup::repaint},
        Case{"size_changed", window_event(SDL_WINDOWEVENT_SIZE_CHANGED), {}, Followup::repaint},
        Case{"focus", window_event(SDL_WINDOWEVENT_FOCUS_LOST), {}},
        Case{"wheel", [] { SDL_Event e{}; e.type = SDL_MOUSEWHEEL; return e; }(), {}}),
    [](const testing::TestParamInfo<Case>& info) { return test_name(info.param.name); });

TEST(Deliver, MovesCarryTheUserScale) {
    Recorder window;
    InputTrack track;
    deliver(motion(2, 2), window, track);
    deliver(motion(469, 551), window, track);
    deliver(motion(0, 0, SDL_BUTTON_LMASK), window, track);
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
    InputTrack track;
    for (const SDL_Event& event :
         {motion(100, 100), motion(100, 100), motion(100, -20, SDL_BUTTON_LMASK),
          motion(100, -20, SDL_BUTTON_LMASK), motion(0, 50), motion(100, -20, SDL_BUTTON_LMASK)}) {
        deliver(event, window, track);
    }
    // The move onto the border reaches no handler but still counts as where the pointer went.
    EXPECT_EQ(window.ys, (std::vector<float>{98 * 0.0390625f, -22 * 0.0390625f, -22 * 0.0390625f}));
}

// A click as a pump reads it: the X server's press and release, stamped when they happened,
// each followed by SDL's own event with the clicks that SDL counted from when it read them.
std::vector<SDL_Event> click(std::uint32_t time, Uint8 sdl_clicks, int x = 100, int y = 100,
                             unsigned button = 1) {
    const auto sdl_which = static_cast<Uint8>(button);
    return {x11_button(true, time, x, y, button),
            sdl_button(SDL_MOUSEBUTTONDOWN, sdl_which, sdl_clicks),
            x11_button(false, time + 80, x, y, button),
            sdl_button(SDL_MOUSEBUTTONUP, sdl_which, sdl_clicks)};
}

std::vector<SDL_Event> operator+(std::vector<SDL_Event> a, const std::vector<SDL_Event>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct Clicks {
    const char* name;
    std::vector<SDL_Event> events;
    std::vector<std::string> calls;
};

void PrintTo(const Clicks& c, std::ostream* out) { *out << c.name; }

class ClicksFromTheServer : public testing::TestWithParam<Clicks> {};

TEST_P(ClicksFromTheServer, CallClickAndDblClick) {
    Recorder window;
    InputTrack track;
    for (const SDL_Event& event : GetParam().events) deliver(event, window, track);
    EXPECT_EQ(window.calls, GetParam().calls);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, ClicksFromTheServer,
    testing::Values(
        // A slow pump reads both clicks at once, and SDL takes them for a double-click.
        Clicks{"1200 ms apart in one pump", click(0, 1) + click(1200, 2), {"Click", "Click"}},
        // Read 2 s apart, SDL takes them for two single clicks.
        Clicks{"300 ms apart in two pumps", click(0, 1) + click(300, 1), {"Click", "DblClick"}},
        Clicks{"300 ms apart in one pump", click(0, 1) + click(300, 2), {"Click", "DblClick"}},
        Clicks{"three quick clicks", click(0, 1) + click(200, 2) + click(400, 3),
               {"Click", "DblClick", "Click"}},
        // SDL's 32 px would make a double-click of these.
        Clicks{"20 px apart", click(0, 1) + click(300, 2, 120, 100), {"Click", "Click"}},
        Clicks{"right click between", click(0, 1) + click(100, 1, 100, 100, 3) + click(200, 1),
               {"Click", "Click"}},
        Clicks{"wheel between", click(0, 1) + click(100, 1, 100, 100, 4) + click(200, 2),
               {"Click", "DblClick"}},
        Clicks{"right double-click", click(0, 1, 100, 100, 3) + click(200, 2, 100, 100, 3), {}},
        // SDL drops a press that it reads within 10 ms of a focus change, but not its release.
        Clicks{"right after a focus change",
               {window_event(SDL_WINDOWEVENT_FOCUS_GAINED), x11_button(true, 0, 100, 100, 1),
                x11_button(false, 80, 100, 100, 1), sdl_button(SDL_MOUSEBUTTONUP, 1, 1)},
               {"Click"}},
        Clicks{"held while moving",
               {x11_button(true, 0, 100, 100, 1), motion(100, 300, SDL_BUTTON_LMASK), x11_motion(),
                x11_button(false, 3000, 100, 300, 1)},
               {"MouseMove 0 0", "Click"}}),
    [](const testing::TestParamInfo<Clicks>& info) { return test_name(info.param.name); });

}  // namespace
