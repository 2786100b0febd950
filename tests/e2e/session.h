// One run of the real program in a private X server, with the means to drive it as a user
// would (xdotool) and to recognise which frame it shows, and at which tick (screenshots against
// the frames, and the X server's count of the pictures the program has put on screen).
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "process.h"
#include "x_client.h"
#include "x_server.h"

namespace e2e {

using namespace std::chrono_literals;

inline constexpr char kCaption[] =
    "QLM  in 3Lifts       SpaceBar:NextLift       +-*/,.mouse       ESC:Quit";

// How long a wait may last before a test gives up: long enough for a loaded 2-core machine,
// where the program's slow start pace stretches to several seconds a tick.
inline constexpr auto kPatience = 120s;

// A frame read back from the picture area, and the tick that showed it.
struct Seen {
    int frame;  // -1 when the picture area matched no frame
    long tick;  // pictures the program had shown in the picture area since its window appeared
};

// The X server a session runs in; by default 1280 × 1024 at depth 24 with no window manager.
struct Screen {
    int width = kScreenWidth;
    int height = kScreenHeight;
    int depth = 24;
    ChannelBits colours{};  // what the depth keeps of each channel of a frame's colours
    bool window_manager = false;  // openbox, which tells the frame it puts round a window
};

class Session {
public:
    explicit Session(const Screen& screen = {});
    ~Session();

    // Where the pointer rests while the window opens: in the screen's top-left corner, away
    // from the window, or at the screen's centre, over it, where a user's pointer often is.
    // Either way it sends the program no move.
    enum class Pointer { away, over_window };
    // Rests the pointer, then starts `program` and waits for its window to be mapped.
    void start(const std::string& program = QLM_PROGRAM, Pointer pointer = Pointer::away);
    Window window() const { return window_; }
    const std::string& display() const { return server_.display(); }
    XClient& x() { return client_; }

    // The frame shown now and the tick that showed it.
    Seen look();
    // The same from a few rows only: quick enough to see every tick of a fast run.
    Seen quick_look();
    // The frame shown now, or -1 when the picture area matches no frame.
    int frame() { return look().frame; }
    // Waits until the frame shown satisfies `wanted`; returns it, or -1 after `timeout`.
    int wait_for_frame(const std::function<bool(int)>& wanted, std::chrono::milliseconds timeout = kPatience);

    // Waits for `expected`, the frame that the input sent so far must bring, then checks that it
    // stays over the next few ticks, counted from the later of its first sight and the ticks
    // that take that input. Holds for input that must leave the frame as it is, too.
    ::testing::AssertionResult settles_on(int expected);
    // Waits until the program stands on one frame; returns it, or -1. Halted, every tick shows
    // the same frame; in a run, each tick moves one frame, so two looks that show the same frame
    // over a number of ticks that is no whole number of turns tell a halt apart from a run.
    int wait_until_halted();
    // Waits until the program has taken the input sent so far: by the second tick from now it
    // has pumped that input and shown what it commands.
    void wait_until_handled();
    // Waits until the program draws in its window after the last look: the time to look again.
    void wait_for_put();
    // Quick looks at `ticks` different ticks, in order; fewer if the program stops showing.
    std::vector<Seen> watch(std::size_t ticks);

    // Input through xdotool; positions are client pixels of the window.
    void key(const std::string& keysym);
    void move_to(int client_x, int client_y);
    void click();
    // Two clicks `gap` apart.
    void double_click(std::chrono::milliseconds gap = 60ms);
    void press();
    void release();

    // Waits until `condition` holds; false if it still does not after `timeout`.
    bool wait_for(const std::function<bool()>& condition, std::chrono::milliseconds timeout = kPatience);
    // Sets the window's size from outside, as a window manager that ignores its hints would.
    void resize_from_outside(int width, int height);
    void send_signal(int signal);

    std::optional<int> wait_exit(std::chrono::milliseconds timeout = kPatience);
    bool running() { return program_ && program_->running(); }
    // The program's process id, or -1 before it starts.
    long pid() const { return program_ ? program_->pid() : -1; }
    std::string error_output() const;

private:
    void xdotool(std::vector<std::string> arguments);
    // The ticks shown so far, from a capture too small to identify.
    long tick();

    XServer server_;
    XClient client_;
    ChannelBits colours_;
    std::unique_ptr<Process> window_manager_;
    std::string error_file_;
    std::unique_ptr<Process> program_;
    Window window_ = kNoWindow;
    WindowGeometry geometry_{};
};

// Starts the program, waits for the animation loop (frame 1), and sets the pace from the
// pointer at client (x, y), which takes effect at most one slow start tick later: the frame
// after that one is already shown at the new pace. False if the program never got there.
bool start_at_pace(Session& session, int client_x, int client_y);

// As start_at_pace at the inner top-left pixel (pace 0: the quickest ticks), then halts with
// "*". Returns the frame it halted on, or -1.
int start_halted(Session& session);

// Frame arithmetic within a set of 24.
inline int frame_in_set(int index) { return index % 24; }
inline int set_of(int index) { return index / 24; }
inline int step(int index, int by) { return set_of(index) * 24 + ((frame_in_set(index) + by) % 24 + 24) % 24; }

}  // namespace e2e
