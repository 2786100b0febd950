// Clicks as users make them, judged by when and where the presses happened and not by when the
// program reads them: at the start pace, where a tick (and so a pump) comes only every 2 s or
// more until the pointer first moves, and at a fast pace as the control. At the start pace the
// pointer rests over the window from before it opens, and each case acts just after a frame change,
// so that its input falls inside one tick or straddles one as meant.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <thread>

#include "session.h"

namespace e2e {
namespace {

enum class Pace { start, fast };

// What the input should leave behind.
enum class Outcome {
    ended,           // the program ended with status 0
    normal_mode,     // still running, and a pointer move steps no frame
    mouse_step_mode  // still running, and a pointer move steps one frame
};

struct Case {
    const char* name;
    Pace pace;
    void (*act)(Session&);
    Outcome outcome;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

using Clock = std::chrono::steady_clock;

// How long the program has run on a processor, from the kernel's scheduler statistics.
std::chrono::nanoseconds run_time(Session& session) {
    std::ifstream stats("/proc/" + std::to_string(session.pid()) + "/schedstat");
    long long nanoseconds = 0;
    stats >> nanoseconds;
    return std::chrono::nanoseconds(nanoseconds);
}

// The frame shown now; a reading torn by a change of frame is read again.
int frame_now(Session& session) {
    const auto deadline = Clock::now() + 5s;
    int shown = session.quick_look().frame;
    while (shown < 0 && Clock::now() < deadline) {
        std::this_thread::sleep_for(1ms);
        shown = session.quick_look().frame;
    }
    return shown;
}

// Whether the frame shown changes from `shown` before `deadline`.
bool changes_before(Session& session, int shown, Clock::time_point deadline) {
    while (Clock::now() < deadline) {
        if (frame_now(session) != shown) return true;
        std::this_thread::sleep_for(1ms);
    }
    return false;
}

// Waits for the frame shown to change.
void next_change(Session& session) {
    const int shown = frame_now(session);
    session.wait_for_frame([shown](int f) { return f != shown; });
}

void two_clicks_apart(Session& session) {
    session.click();
    std::this_thread::sleep_for(1200ms);
    session.click();
}

void double_click(Session& session) { session.double_click(300ms); }

// xdotool taking its commands from a pipe, a line at a time: a click sent this way lands within
// milliseconds, where starting xdotool afresh takes 100 to 400 ms on a busy machine.
class Clicker {
public:
    explicit Clicker(const std::string& display)
        : pipe_(popen(("DISPLAY=" + display + " exec xdotool -").c_str(), "w")) {}
    ~Clicker() {
        if (pipe_ != nullptr) pclose(pipe_);
    }
    Clicker(const Clicker&) = delete;
    Clicker& operator=(const Clicker&) = delete;

    void click() {
        ASSERT_NE(pipe_, nullptr) << "cannot start xdotool";
        ASSERT_GE(std::fputs("click 1\n", pipe_), 0);
        ASSERT_EQ(std::fflush(pipe_), 0);
    }

private:
    FILE* pipe_;
};

// A double-click on either side of a pump. The pump that reads input runs just after a frame is
// shown, and a tick costs the same processor time however loaded the machine: the first press is
// aimed at 200 ms before the next frame change by the program's own run time, and the second
// follows once that change has been seen, 300 ms after the first or, when the change shows
// later, at once (at most 450 ms after: still a double-click). An attempt that misses leaves a
// single click, which changes nothing that this case checks, and is tried again a tick later;
// if none lands, a plain 300 ms double-click still has to end the program.
void double_click_over_a_tick(Session& session) {
    Clicker clicker(session.display());
    // The longer of two ticks, should either change have been seen late.
    next_change(session);
    Clock::time_point last = Clock::now();
    auto last_run = run_time(session);
    Clock::duration tick{};
    std::chrono::nanoseconds tick_run{};
    for (int i = 0; i < 2; ++i) {
        next_change(session);
        tick = std::max(tick, Clock::now() - last);
        tick_run = std::max(tick_run, run_time(session) - last_run);
        last = Clock::now();
        last_run = run_time(session);
    }
    const auto lead = std::chrono::duration_cast<std::chrono::nanoseconds>(
        200ms * (std::chrono::duration<double>(tick_run) / tick));
    for (int attempt = 0; attempt < 4 && session.running(); ++attempt) {
        while (run_time(session) < last_run + tick_run - lead) std::this_thread::sleep_for(1ms);
        const int shown = frame_now(session);
        const Clock::time_point pressed = Clock::now();
        clicker.click();
        // The first press came before the change if the frame has not changed yet.
        if (frame_now(session) == shown && changes_before(session, shown, pressed + 450ms)) {
            std::this_thread::sleep_until(pressed + 300ms);
            clicker.click();
            return;
        }
        next_change(session);
        last_run = run_time(session);
    }
    if (session.running()) session.double_click(300ms);
}

void click_after_focus_comes_back(Session& session) {
    session.x().focus(session.x().open_window());
    session.x().focus(session.window());
    session.click();
}

void control_bracket(Session& session) { session.key("ctrl+bracketleft"); }

// Halts the animation, then tells how many frames a pointer move steps: 0 in normal mode, 1 in
// mouse-step mode. Each next-set key shows, in its own set, the frame that the keys and the
// move before it left, so no frame is ever waited for by stillness. -1 if a frame never came.
int frames_stepped_by_a_move(Session& session) {
    session.key("asterisk");
    session.key("space");
    const int halted = session.wait_for_frame([](int f) { return set_of(f) == 1; });
    if (halted < 0) return -1;
    session.move_to(150, 300);
    session.key("space");
    const int moved = session.wait_for_frame([](int f) { return set_of(f) == 2; });
    if (moved < 0) return -1;
    return ((frame_in_set(moved) - frame_in_set(halted)) % 24 + 24) % 24;
}

class Clicks : public testing::TestWithParam<Case> {};

TEST_P(Clicks, CountAsTheyHappened) {
    Session session;
    if (GetParam().pace == Pace::start) {
        session.start(QLM_PROGRAM, Session::Pointer::over_window);
        ASSERT_EQ(session.wait_for_frame([](int f) { return f == 1; }), 1) << session.error_output();
        ASSERT_EQ(session.wait_for_frame([](int f) { return f == 2; }), 2) << session.error_output();
    } else {
        ASSERT_TRUE(start_at_pace(session, 100, 100)) << session.error_output();
    }

    GetParam().act(session);

    if (GetParam().outcome == Outcome::ended) {
        const auto status = session.wait_exit(60s);
        ASSERT_TRUE(status.has_value()) << "still running";
        EXPECT_EQ(*status, 0) << session.error_output();
        return;
    }
    const int stepped = GetParam().outcome == Outcome::mouse_step_mode ? 1 : 0;
    EXPECT_EQ(frames_stepped_by_a_move(session), stepped);
    EXPECT_TRUE(session.running());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Clicks,
    testing::Values(
        Case{"TwoClicksApartInOneTick", Pace::start, two_clicks_apart, Outcome::normal_mode},
        Case{"TwoClicksApartFast", Pace::fast, two_clicks_apart, Outcome::normal_mode},
        Case{"DoubleClickOverATick", Pace::start, double_click_over_a_tick, Outcome::ended},
        Case{"DoubleClickFast", Pace::fast, double_click, Outcome::ended},
        Case{"ClickAfterFocusComesBack", Pace::start, click_after_focus_comes_back,
             Outcome::mouse_step_mode},
        Case{"ClickAfterFocusComesBackFast", Pace::fast, click_after_focus_comes_back,
             Outcome::mouse_step_mode},
        Case{"ControlBracket", Pace::start, control_bracket, Outcome::ended},
        Case{"ControlBracketFast", Pace::fast, control_bracket, Outcome::ended}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
