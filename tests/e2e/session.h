// One run of the real program in a private X server, with the means to drive it as a user
// would (xdotool) and to recognise which frame it shows (screenshots against the frames).
#pragma once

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

class Session {
public:
    Session();
    ~Session();

    // Starts the program and waits for its window to be mapped.
    void start();
    Window window() const { return window_; }
    const std::string& display() const { return server_.display(); }
    XClient& x() { return client_; }

    // The frame shown now, or -1 when the picture area matches no frame.
    int frame();
    // The same from a few rows only: quick enough to see every tick of a fast run.
    int quick_frame();
    // Waits until the frame shown satisfies `wanted`; returns it, or -1 after `timeout`.
    int wait_for_frame(const std::function<bool(int)>& wanted, std::chrono::milliseconds timeout = 60s);
    // Waits until one frame has stayed on screen for `still`; returns it, or -1 after `timeout`.
    int wait_until_still(std::chrono::milliseconds still = 500ms, std::chrono::milliseconds timeout = 20s);
    // The frames shown over `duration`, each change once, in order.
    std::vector<int> watch(std::chrono::milliseconds duration);

    // Input through xdotool; positions are client pixels of the window.
    void key(const std::string& keysym);
    void move_to(int client_x, int client_y);
    void click();
    // Two clicks `gap` apart.
    void double_click(std::chrono::milliseconds gap = 60ms);
    void press();
    void release();

    std::optional<int> wait_exit(std::chrono::milliseconds timeout = 20s);
    bool running() { return program_ && program_->running(); }
    // The program's process id, or -1 before it starts.
    long pid() const { return program_ ? program_->pid() : -1; }
    std::string error_output() const;

private:
    void xdotool(std::vector<std::string> arguments);

    XServer server_;
    XClient client_;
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
