// Xlib calls of the end-to-end tests.
#include "x_client.h"

#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <stdexcept>

namespace e2e {

namespace {

// A request on a window that has gone (the program ended while a test was reading it) fails;
// the call then returns nothing and the test reports what it missed, where Xlib's own handler
// would end the whole test process.
int ignore_error(Display*, XErrorEvent*) { return 0; }

}  // namespace

XClient::XClient(const std::string& display) : display_(XOpenDisplay(display.c_str())) {
    if (display_ == nullptr) throw std::runtime_error("cannot open display " + display);
    XSetErrorHandler(ignore_error);
}

XClient::~XClient() { XCloseDisplay(display_); }

std::vector<long> XClient::cardinals(Window window, const char* property) {
    const Atom atom = XInternAtom(display_, property, False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<long> values;
    if (XGetWindowProperty(display_, window, atom, 0, 64, False, AnyPropertyType, &type, &format,
                           &count, &after, &data) == Success && data != nullptr) {
        if (format == 32) {
            const auto* longs = reinterpret_cast<const long*>(data);
            values.assign(longs, longs + count);
        }
        XFree(data);
    }
    return values;
}

Window XClient::find_window(long pid) {
    ::Window root = DefaultRootWindow(display_), parent = None;
    ::Window* children = nullptr;
    unsigned int count = 0;
    Window found = None;
    if (XQueryTree(display_, root, &root, &parent, &children, &count) == 0) return None;
    for (unsigned int i = 0; i < count && found == None; ++i) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display_, children[i], &attributes) == 0 ||
            attributes.map_state != IsViewable) {
            continue;
        }
        const std::vector<long> owner = cardinals(children[i], "_NET_WM_PID");
        if (!owner.empty() && owner[0] == pid) found = children[i];
    }
    if (children != nullptr) XFree(children);
    return found;
}

WindowGeometry XClient::geometry(Window window) {
    XWindowAttributes attributes;
    XGetWindowAttributes(display_, window, &attributes);
    int x = 0, y = 0;
    ::Window child = None;
    XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
    return {x, y, attributes.width, attributes.height};
}

std::string XClient::name(Window window) {
    char* text = nullptr;
    std::string result;
    if (XFetchName(display_, window, &text) != 0 && text != nullptr) {
        result = text;
        XFree(text);
    }
    return result;
}

std::string XClient::net_name(Window window) {
    const Atom atom = XInternAtom(display_, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display_, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string result;
    if (XGetWindowProperty(display_, window, atom, 0, 1024, False, utf8, &type, &format, &count,
                           &after, &data) == Success && data != nullptr) {
        result.assign(reinterpret_cast<const char*>(data), count);
        XFree(data);
    }
    return result;
}

SizeHints XClient::size_hints(Window window) {
    XSizeHints hints{};
    long supplied = 0;
    XGetWMNormalHints(display_, window, &hints, &supplied);
    return {(hints.flags & PMinSize) != 0, (hints.flags & PMaxSize) != 0, hints.min_width, hints.min_height, hints.max_width, hints.max_height};
}

Pixels XClient::capture(Window window, int x, int y, int width, int height) {
    XImage* image = XGetImage(display_, window, x, y, static_cast<unsigned>(width),
                              static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (image == nullptr) return {};
    Pixels pixels;
    if (image->bits_per_pixel == 32 && image->red_mask == 0xFF0000 && image->blue_mask == 0xFF) {
        pixels.reserve(static_cast<std::size_t>(width * height));
        for (int row = 0; row < height; ++row) {
            const auto* line = reinterpret_cast<const std::uint32_t*>(image->data + row * image->bytes_per_line);
            for (int column = 0; column < width; ++column) pixels.push_back(line[column] & 0xFFFFFF);
        }
    }
    XDestroyImage(image);
    return pixels;
}

void XClient::send_delete_request(Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display_, window, False, NoEventMask, &event);
    XFlush(display_);
}

Window XClient::open_window() {
    const ::Window window =
        XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 20, 20, 0, 0, 0);
    XMapWindow(display_, window);
    XSync(display_, False);  // mapped before anyone gives it the focus
    return window;
}

void XClient::focus(Window window) {
    XSetInputFocus(display_, window, RevertToParent, CurrentTime);
    XSync(display_, False);
}

}  // namespace e2e
