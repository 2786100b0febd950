// The test's own connection to the X server: finds the program's window, reads its properties
// and its pixels, and sends it a close request as a window manager would.
#pragma once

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

    // The mapped top-level window of process `pid`, or kNoWindow.
    Window find_window(long pid);
    WindowGeometry geometry(Window window);
    std::string name(Window window);             // WM_NAME
    std::string net_name(Window window);         // _NET_WM_NAME, UTF-8
    std::vector<long> cardinals(Window window, const char* property);
    SizeHints size_hints(Window window);
    // Pixels of the window, 0xRRGGBB, top row first.
    Pixels capture(Window window, int x, int y, int width, int height);
    void send_delete_request(Window window);
    // Maps a small window of the test's own in the screen's top-left corner, clear of the
    // program's window, for the keyboard focus to go to.
    Window open_window();
    // Gives `window` the keyboard focus, as a window manager does when the user picks it.
    void focus(Window window);

private:
    _XDisplay* display_;
};

}  // namespace e2e
