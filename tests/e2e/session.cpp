// Starting the program under test, reading its frames and ticks back and driving its input.
#include "session.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <csignal>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace e2e {

namespace {

// Where the program puts every frame it shows: the visible inner area, inside the border.
constexpr Area kPicture{2, 2, kVisibleWidth, kVisibleHeight};

// Input is in the program's queue once xdotool has returned; the next tick's pump takes it and
// the tick after that shows what it commands.
constexpr long kHandlingTicks = 2;
// The ticks over which a frame that input brings must stay.
constexpr long kHoldTicks = 3;

// A look stays true until the program draws again; this is only a bound on a wait for that.
constexpr auto kRecheck = 500ms;

// Decoded on first use, once per test process and colour depth: tests that never identify a
// frame skip it.
const ReferenceFrames& references(const ChannelBits& colours) {
    static std::map<ChannelBits, ReferenceFrames> decoded;
    auto found = decoded.find(colours);
    if (found == decoded.end()) found = decoded.try_emplace(colours, colours).first;
    return found->second;
}

bool before(std::chrono::steady_clock::time_point deadline) {
    return std::chrono::steady_clock::now() < deadline;
}

}  // namespace

Session::Session(const Screen& screen)
    : server_(screen.width, screen.height, screen.depth),
      client_(server_.display()),
      colours_(screen.colours) {
    char name[] = "/tmp/qlm-e2e-XXXXXX";
    const int fd = mkstemp(name);
    if (fd < 0) throw std::runtime_error("cannot make a temporary file");
    close(fd);
    error_file_ = name;
    if (screen.window_manager) {
        window_manager_ = std::make_unique<Process>(
            std::vector<std::string>{"openbox", "--sm-disable"},
            std::vector<std::string>{"DISPLAY=" + server_.display()});
        // openbox lists the windows it manages once it has started; requests that come before
        // that, a frame extents request among them, are lost.
        if (!wait_for([&] { return client_.has_property(client_.root(), "_NET_CLIENT_LIST"); }, 30s)) {
            throw std::runtime_error("the window manager did not start");
        }
    }
}

Session::~Session() {
    if (program_) program_->kill_now();
    std::remove(error_file_.c_str());
}

void Session::start(const std::string& program, Pointer pointer) {
    // Xvfb starts its pointer at the screen's centre, over the window; a move there after the
    // window opens would set the pace before the test asked for one, so the pointer is placed now.
    if (pointer == Pointer::away) {
        xdotool({"mousemove", "0", "0"});
    } else {
        const WindowGeometry screen = client_.geometry(client_.root());
        xdotool({"mousemove", std::to_string(screen.width / 2), std::to_string(screen.height / 2)});
    }
    program_ = std::make_unique<Process>(
        std::vector<std::string>{program},
        // SDL's D-Bus connection keeps a buffer for the life of the process.
        std::vector<std::string>{"DISPLAY=" + server_.display(), "WAYLAND_DISPLAY", "SDL_VIDEODRIVER",
                                 "LSAN_OPTIONS=suppressions=" QLM_LSAN_SUPPRESSIONS ":print_suppressions=0"},
        error_file_);
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while ((window_ = client_.find_window(program_->pid())) == kNoWindow) {
        if (!program_->running() || !before(deadline)) {
            throw std::runtime_error("the program showed no window: " + error_output());
        }
        std::this_thread::sleep_for(5ms);
    }
    geometry_ = client_.geometry(window_);
    client_.count_puts(window_, kPicture);
}

Seen Session::look() {
    const Pixels shown = client_.capture(window_, kPicture.x, kPicture.y, kPicture.width, kPicture.height);
    const long tick = client_.puts_before_last_capture();
    return {references(colours_).identify(shown), tick};
}

Seen Session::quick_look() {
    const Rows rows = references(colours_).probe_rows();
    const Pixels shown = client_.capture(window_, kPicture.x, kPicture.y + rows.y, kPicture.width, rows.height);
    const long tick = client_.puts_before_last_capture();
    return {references(colours_).identify_by_probe(shown), tick};
}

long Session::tick() {
    client_.capture(window_, kPicture.x, kPicture.y, 1, 1);
    return client_.puts_before_last_capture();
}

int Session::wait_for_frame(const std::function<bool(int)>& wanted, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (before(deadline)) {
        const int shown = frame();
        if (shown >= 0 && wanted(shown)) return shown;
        wait_for_put();
    }
    return -1;
}

::testing::AssertionResult Session::settles_on(int expected) {
    const long handled = tick() + kHandlingTicks;
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    Seen seen = look();
    while (seen.frame != expected) {
        if (!before(deadline)) {
            return ::testing::AssertionFailure() << "frame " << expected << " never came; " << seen.frame
                                                 << " is shown";
        }
        wait_for_put();
        seen = look();
    }
    const long until = std::max(seen.tick, handled) + kHoldTicks;
    while (seen.tick < until) {
        if (!before(deadline)) {
            return ::testing::AssertionFailure() << "frame " << expected << " came, but tick " << until
                                                 << " did not; the last was " << seen.tick;
        }
        wait_for_put();
        seen = look();
        if (seen.frame != expected) {
            return ::testing::AssertionFailure() << "frame " << expected << " came, but tick " << seen.tick
                                                 << " shows " << seen.frame;
        }
    }
    return ::testing::AssertionSuccess();
}

int Session::wait_until_halted() {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    Seen earlier = look();
    while (before(deadline)) {
        wait_for_put();
        const Seen later = look();
        if (later.frame >= 0 && later.frame == earlier.frame && (later.tick - earlier.tick) % 24 != 0) {
            return later.frame;
        }
        earlier = later;
    }
    return -1;
}

void Session::wait_until_handled() {
    const long handled = tick() + kHandlingTicks;
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (tick() < handled && before(deadline)) wait_for_put();
}

std::vector<Seen> Session::watch(std::size_t ticks) {
    std::vector<Seen> seen;
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (seen.size() < ticks && before(deadline)) {
        const Seen now = quick_look();
        if (now.frame >= 0 && (seen.empty() || seen.back().tick != now.tick)) seen.push_back(now);
        wait_for_put();
    }
    return seen;
}

void Session::wait_for_put() { client_.wait_for_put(kRecheck); }

void Session::xdotool(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "xdotool");
    ASSERT_EQ(run(std::move(arguments), server_.display()), 0) << "xdotool failed";
}

void Session::key(const std::string& keysym) { xdotool({"key", keysym}); }

void Session::move_to(int client_x, int client_y) {
    xdotool({"mousemove", std::to_string(geometry_.x + client_x), std::to_string(geometry_.y + client_y)});
}

void Session::click() { xdotool({"click", "1"}); }

void Session::press() { xdotool({"mousedown", "1"}); }

void Session::release() { xdotool({"mouseup", "1"}); }

void Session::double_click(std::chrono::milliseconds gap) {
    xdotool({"click", "--repeat", "2", "--delay", std::to_string(gap.count()), "1"});
}

bool Session::wait_for(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

void Session::resize_from_outside(int width, int height) {
    xdotool({"windowsize", std::to_string(window_), std::to_string(width), std::to_string(height)});
}

void Session::send_signal(int signal) { kill(program_->pid(), signal); }

std::optional<int> Session::wait_exit(std::chrono::milliseconds timeout) {
    return program_->wait_exit(timeout);
}

std::string Session::error_output() const {
    std::ifstream file(error_file_);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

bool start_at_pace(Session& session, int client_x, int client_y) {
    session.start();
    if (session.wait_for_frame([](int f) { return f == 1; }) != 1) return false;
    session.move_to(client_x, client_y);
    return session.wait_for_frame([](int f) { return f != 1; }) >= 0;
}

int start_halted(Session& session) {
    if (!start_at_pace(session, 2, 2)) return -1;
    session.key("asterisk");
    return session.wait_until_halted();
}

}  // namespace e2e
