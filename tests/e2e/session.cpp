// Starting the program under test, reading its frames back and driving its input.
#include "session.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace e2e {

namespace {

const ReferenceFrames& references() {
    static const ReferenceFrames frames;
    return frames;
}

}  // namespace

Session::Session() : client_(server_.display()) {
    char name[] = "/tmp/qlm-e2e-XXXXXX";
    const int fd = mkstemp(name);
    if (fd < 0) throw std::runtime_error("cannot make a temporary file");
    close(fd);
    error_file_ = name;
    references();
}

Session::~Session() {
    if (program_) program_->kill_now();
    std::remove(error_file_.c_str());
}

void Session::start() {
    program_ = std::make_unique<Process>(
        std::vector<std::string>{QLM_PROGRAM},
        // SDL's D-Bus connection keeps a buffer for the life of the process.
        std::vector<std::string>{"DISPLAY=" + server_.display(), "WAYLAND_DISPLAY", "SDL_VIDEODRIVER",
                                 "LSAN_OPTIONS=suppressions=" QLM_LSAN_SUPPRESSIONS ":print_suppressions=0"},
        error_file_);
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while ((window_ = client_.find_window(program_->pid())) == kNoWindow) {
        if (!program_->running() || std::chrono::steady_clock::now() > deadline) {
            throw std::runtime_error("the program showed no window: " + error_output());
        }
        std::this_thread::sleep_for(5ms);
    }
    geometry_ = client_.geometry(window_);
}

int Session::frame() {
    return references().identify(client_.capture(window_, 2, 2, kVisibleWidth, kVisibleHeight));
}

int Session::quick_frame() {
    std::vector<Pixels> bands;
    for (const Band band : references().probe()) {
        bands.push_back(client_.capture(window_, 2, 2 + band.y, kVisibleWidth, band.height));
    }
    return references().identify_by_probe(bands);
}

int Session::wait_for_frame(const std::function<bool(int)>& wanted, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        const int shown = frame();
        if (shown >= 0 && wanted(shown)) return shown;
        std::this_thread::sleep_for(2ms);
    }
    return -1;
}

int Session::wait_until_still(std::chrono::milliseconds still, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    int last = -2;
    auto since = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() < deadline) {
        const int shown = frame();
        const auto now = std::chrono::steady_clock::now();
        if (shown != last) {
            last = shown;
            since = now;
        } else if (shown >= 0 && now - since >= still) {
            return shown;
        }
        std::this_thread::sleep_for(2ms);
    }
    return -1;
}

std::vector<int> Session::watch(std::chrono::milliseconds duration) {
    std::vector<int> seen;
    const auto end = std::chrono::steady_clock::now() + duration;
    while (std::chrono::steady_clock::now() < end) {
        const int shown = quick_frame();
        if (shown >= 0 && (seen.empty() || seen.back() != shown)) seen.push_back(shown);
    }
    return seen;
}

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
    return session.wait_until_still();
}

}  // namespace e2e
