// Measures the program from outside, as its user meets it: starts it in the X server of $DISPLAY
// and reports when its window is mapped, when frame 0 is whole on the screen, and its peak memory.
// With -p it then puts the pointer where the speed is 0 and counts the window's screen updates a
// second, with the CPU that the program and (with -x) the X server spend on them.
//   usage: window_watch [-p PLAY_SECONDS] [-x SERVER_PID] PROGRAM [ARGUMENT...]
// Prints one line of name=value figures; says what did not happen, and exits 1, on any failure.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "bmp/bmp.h"
#include "frames/frame_files.h"
#include "viewer/sdl/picture_area.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// Generous, for a loaded machine: frame 0 normally shows within a second, and the slow first tick
// at the start speed lasts a few.
constexpr std::chrono::seconds kFirstFrameTimeout{60};
constexpr std::chrono::seconds kSpeedZeroTimeout{30};

class Failure : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

double cpu_seconds(pid_t pid) {
    clockid_t clock;
    timespec time{};
    if (clock_getcpuclockid(pid, &clock) != 0 || clock_gettime(clock, &time) != 0) {
        throw Failure("cannot read the CPU time of process " + std::to_string(pid));
    }
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

// The program under measurement; its output goes to our stderr, so our stdout holds the figures.
class Program {
public:
    explicit Program(char** argv) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, STDERR_FILENO, STDOUT_FILENO);
        const int error = posix_spawnp(&pid_, argv[0], &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        if (error != 0) throw Failure(std::string("cannot start ") + argv[0] + ": " + std::strerror(error));
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() {
        if (pid_ > 0) stop();
    }

    pid_t pid() const { return pid_; }

    void expect_running() {
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) != pid_) return;
        pid_ = 0;
        throw Failure("the program ended early (" +
                      (WIFEXITED(status) ? "exit status " + std::to_string(WEXITSTATUS(status))
                                         : "signal " + std::to_string(WTERMSIG(status))) + ")");
    }

    // Ends the program (it takes no polite request to close) and returns its peak resident
    // memory in kB.
    long stop() {
        kill(pid_, SIGKILL);
        int status = 0;
        rusage usage{};
        wait4(pid_, &status, 0, &usage);
        pid_ = 0;
        return usage.ru_maxrss;
    }

private:
    pid_t pid_ = 0;
};

int ignore_x_error(Display*, XErrorEvent*) { return 0; }  // a vanished window shows as a failed read

class Screen {
public:
    Screen() : display_(XOpenDisplay(nullptr)) {
        if (display_ == nullptr) throw Failure("cannot open the X display (is DISPLAY set?)");
        int error_base = 0;
        if (!XDamageQueryExtension(display_, &damage_event_, &error_base)) {
            throw Failure("the X server has no DAMAGE extension");
        }
        XSetErrorHandler(ignore_x_error);
        XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
        XSync(display_, False);
    }
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;
    ~Screen() { XCloseDisplay(display_); }

    Display* display() const { return display_; }

    // The next event, or none once `deadline` has passed; throws when the program ends first.
    std::optional<XEvent> next_event(Program& program, Clock::time_point deadline) {
        while (XPending(display_) == 0) {
            program.expect_running();
            if (Clock::now() >= deadline) return std::nullopt;
            pollfd connection{ConnectionNumber(display_), POLLIN, 0};
            poll(&connection, 1, 10);
        }
        XEvent event;
        XNextEvent(display_, &event);
        return event;
    }

    XEvent expect_event(Program& program, Clock::time_point deadline, const char* waiting_for) {
        const std::optional<XEvent> event = next_event(program, deadline);
        if (!event) throw Failure(std::string("timed out waiting for ") + waiting_for);
        return *event;
    }

    // True for the last damage report of one drawing request: one screen update.
    bool ends_update(const std::optional<XEvent>& event) const {
        return event && event->type == damage_event_ + XDamageNotify &&
               !reinterpret_cast<const XDamageNotifyEvent&>(*event).more;
    }

private:
    Display* display_;
    int damage_event_ = 0;
};

// Frame 0 as the window's visible inner area shows it: 0xRRGGBB a pixel, row by row.
std::vector<unsigned long> visible_frame_0() {
    const bmp::Bitmap frame = bmp::read(qlm::frame_file(0));
    std::vector<unsigned long> rgb;
    for (int y = 0; y < qlm::sdl::kVisibleInnerHeight; ++y) {
        for (int x = 0; x < qlm::sdl::kInnerWidth; ++x) {
            const bmp::Rgb c = frame.palette[frame.pixels[static_cast<std::size_t>(y * frame.width + x)]];
            rgb.push_back(static_cast<unsigned long>(c.r << 16 | c.g << 8 | c.b));
        }
    }
    return rgb;
}

void expect_true_colour(Display* display, Window window) {
    XWindowAttributes attributes;
    XGetWindowAttributes(display, window, &attributes);
    const Visual* visual = attributes.visual;
    if (attributes.depth != 24 || visual->red_mask != 0xFF0000 || visual->green_mask != 0xFF00 ||
        visual->blue_mask != 0xFF) {
        throw Failure("needs a 24-bit TrueColor screen to compare what it shows with frame 0");
    }
}

bool shows(Display* display, Window window, const std::vector<unsigned long>& expected) {
    using namespace qlm::sdl;
    XImage* image =
        XGetImage(display, window, kBorder, kBorder, kInnerWidth, kVisibleInnerHeight, AllPlanes, ZPixmap);
    if (image == nullptr) return false;
    bool same = true;
    for (int y = 0; y < kVisibleInnerHeight && same; ++y) {
        for (int x = 0; x < kInnerWidth && same; ++x) {
            const unsigned long want = expected[static_cast<std::size_t>(y * kInnerWidth + x)];
            same = (XGetPixel(image, x, y) & 0xFFFFFF) == want;
        }
    }
    XDestroyImage(image);
    return same;
}

struct Options {
    double play_seconds = 0;
    pid_t server = 0;
    char** program = nullptr;
};

Options parse(int argc, char** argv) {
    Options options;
    int i = 1;
    for (; i + 1 < argc && argv[i][0] == '-'; i += 2) {
        if (std::strcmp(argv[i], "-p") == 0) {
            options.play_seconds = std::atof(argv[i + 1]);
        } else if (std::strcmp(argv[i], "-x") == 0) {
            options.server = static_cast<pid_t>(std::atoi(argv[i + 1]));
        } else {
            break;
        }
    }
    if (i >= argc || argv[i][0] == '-') {
        throw Failure("usage: window_watch [-p PLAY_SECONDS] [-x SERVER_PID] PROGRAM [ARGUMENT...]");
    }
    options.program = argv + i;
    return options;
}

std::string fixed(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::string milliseconds(Clock::duration time) {
    return fixed(std::chrono::duration<double, std::milli>(time).count(), 1);
}

void run(const Options& options) {
    Screen screen;
    Display* display = screen.display();
    const std::vector<unsigned long> frame_0 = visible_frame_0();

    const Clock::time_point start = Clock::now();
    Program program(options.program);

    const Clock::time_point first_frame_deadline = start + kFirstFrameTimeout;
    Window window = None;
    while (window == None) {
        const XEvent event = screen.expect_event(program, first_frame_deadline, "the window to be mapped");
        if (event.type == MapNotify && event.xmap.event == DefaultRootWindow(display)) window = event.xmap.window;
    }
    const Clock::time_point mapped = Clock::now();
    expect_true_colour(display, window);

    // Waits for the screen update after which `holds()` is true; returns when that update came.
    const auto wait_for_update = [&](Clock::time_point deadline, const char* waiting_for, auto holds) {
        while (true) {
            const XEvent event = screen.expect_event(program, deadline, waiting_for);
            const Clock::time_point seen = Clock::now();
            if (screen.ends_update(event) && holds()) return seen;
        }
    };
    const auto shows_frame_0 = [&] { return shows(display, window, frame_0); };
    const auto any = [] { return true; };

    // Damage is watched from here on, so a frame drawn before this shows in the first look.
    XDamageCreate(display, window, XDamageReportRawRectangles);
    XSync(display, False);
    Clock::time_point first_frame = Clock::now();
    if (!shows_frame_0()) first_frame = wait_for_update(first_frame_deadline, "frame 0 on the screen", shows_frame_0);
    std::string figures =
        "map_ms=" + milliseconds(mapped - start) + " frame0_ms=" + milliseconds(first_frame - start);

    if (options.play_seconds > 0) {
        const Clock::time_point deadline = Clock::now() + kSpeedZeroTimeout;
        // The first tick shows frame 1: the frames are loaded, and a pointer move is no longer
        // overwritten by the start speed.
        wait_for_update(deadline, "the first tick", [&] { return !shows_frame_0(); });
        // At the inner area's top-left pixel the speed is 0. The tick whose event pump came
        // before the move still counts at the start speed; two updates later every tick is quick.
        XWarpPointer(display, None, window, 0, 0, 0, 0, qlm::sdl::kBorder, qlm::sdl::kBorder);
        XFlush(display);
        wait_for_update(deadline, "the animation to speed up", any);
        wait_for_update(deadline, "the animation to speed up", any);

        const double program_cpu = cpu_seconds(program.pid());
        const double server_cpu = options.server > 0 ? cpu_seconds(options.server) : 0;
        const Clock::time_point play_start = Clock::now();
        const Clock::time_point play_end =
            play_start + std::chrono::duration_cast<Clock::duration>(Seconds(options.play_seconds));
        long updates = 0;
        while (Clock::now() < play_end) {
            if (screen.ends_update(screen.next_event(program, play_end))) ++updates;
        }
        const double seconds = Seconds(Clock::now() - play_start).count();
        const auto per_second = [&](double amount, int decimals) { return fixed(amount / seconds, decimals); };
        figures += " play_s=" + fixed(seconds, 2) + " updates_per_s=" + per_second(static_cast<double>(updates), 0) +
                   " cpu_cores=" + per_second(cpu_seconds(program.pid()) - program_cpu, 2);
        if (options.server > 0) {
            figures += " server_cpu_cores=" + per_second(cpu_seconds(options.server) - server_cpu, 2);
        }
    }
    figures += " peak_kb=" + std::to_string(program.stop());
    std::printf("%s\n", figures.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    try {
        run(parse(argc, argv));
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "window_watch: %s\n", e.what());
        return 1;
    }
}
