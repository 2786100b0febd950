// The test's own connection to the X server: finds the program's window, reads its properties
// and its pixels, counts what the program draws into it, and sends it a close request as a
// window manager would.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "reference_frames.h"

struct _XDisplay;

namespace e2e {

// An X window id; Xlib's own header stays out of the tests, whose names its macros would hit.
using Window = unsigned long;
inline constexpr Window kNoWindow = 0;

struct WindowGeometry {
    int x, y, width, height;
};

// A rectangle of a window, in the window's own pixels.
struct Area {
    int x, y, width, height;
};

struct SizeHints {
    bool has_min, has_max;
    int min_width, min_height, max_width, max_height;
};

class XClient {
public:
    explicit XClient(const std::string& display);
    ~XClient();
    XClient(const XClient&) = delete;
    XClient& operator=(const XClient&) = delete;

    // The mapped top-level window of process `pid`, or kNoWindow; under a window manager, the
    // program's window inside the manager's frame.
    Window find_window(long pid);
    Window root();
    // The mapped top-level windows: under a window manager, its frames.
    std::vector<Window> viewable_windows();
    WindowGeometry geometry(Window window);
    std::string name(Window window);             // WM_NAME
    std::string net_name(Window window);         // _NET_WM_NAME, UTF-8
    std::vector<long> cardinals(Window window, const char* property);
    bool has_property(Window window, const char* property);
    SizeHints size_hints(Window window);
    // Pixels of the window, 0xRRGGBB, top row first; channels of fewer than 8 bits widened.
    Pixels capture(Window window, int x, int y, int width, int height);

    // From now on counts the drawing requests that cover exactly `area` of `window`. The X
    // server's DAMAGE extension reports each one, in order with the replies to our requests,
    // so a count can be tied to the moment a capture read its pixels.
    void count_puts(Window window, Area area);
    // How many of those the server had carried out when it read the last capture's pixels.
    long puts_before_last_capture();
    // Waits until the server reports drawing in the window after the last capture, or for
    // `most` at the longest: until then the capture still holds.
    void wait_for_put(std::chrono::milliseconds most);
    void send_delete_request(Window window);
    // Maps a window filled with the pixel value `colour` (0xRRGGBB at depth 24) over `window`,
    // then takes it away: `window` is exposed, and what was drawn under the cover is lost until
    // the window is drawn again.
    void cover_briefly(Window window, std::uint32_t colour);
    // Maps a small window of the test's own in the screen's top-left corner, clear of the
    // program's window, for the keyboard focus to go to.
    Window open_window();
    // Gives `window` the keyboard focus, as a window manager does when the user picks it.
    void focus(Window window);

private:
    _XDisplay* display_;
    int damage_event_ = -1;
    Area counted_{};
    long puts_ = 0;
    unsigned long last_capture_serial_ = 0;
};

}  // namespace e2e
