// Xlib calls of the end-to-end tests.
#include "x_client.h"

#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include <poll.h>

#include <bit>
#include <stdexcept>

#include "colour_depth.h"

namespace e2e {

namespace {

// Windows come and go while a test looks at them (a program ends, its error box closes): a request
// about one that has just gone fails, and the call returns nothing instead of ending the test.
int ignore_error(_XDisplay*, XErrorEvent*) { return 0; }

// Returns the direct children of `window` in the order XQueryTree gives them, which is stacking
// order with the bottom-most first.
std::vector<Window> children_of(_XDisplay* display, Window window) {
    ::Window root = None, parent = None;
    ::Window* children = nullptr;
    unsigned int count = 0;
    std::vector<Window> found;
    // A window that has gone makes the query fail; ignore_error keeps that from ending the
    // process, and the caller gets an empty list.
    if (XQueryTree(display, window, &root, &parent, &children, &count) == 0) return found;
    found.assign(children, children + count);
    // XQueryTree allocates the list, so it is freed once copied; with no children it may be null.
    if (children != nullptr) XFree(children);
    return found;
}

}  // namespace

XClient::XClient(const std::string& display) : display_(XOpenDisplay(display.c_str())) {
    if (display_ == nullptr) throw std::runtime_error("cannot open display " + display);
    // The handler is process-wide, so it covers every display the tests open, not just this one.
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
    // The length counts 32-bit units, so at most 64 values are read. An absent property gives type
    // None and no data, which leaves `values` empty.
    if (XGetWindowProperty(display_, window, atom, 0, 64, False, AnyPropertyType, &type, &format,
                           &count, &after, &data) == Success && data != nullptr) {
        // Xlib hands format-32 data back as an array of C long, whatever long's width, hence the
        // cast to long rather than to a 32-bit type.
        if (format == 32) {
            const auto* longs = reinterpret_cast<const long*>(data);
            values.assign(longs, longs + count);
        }
        XFree(data);
    }
    return values;
}

bool XClient::has_property(Window window, const char* property) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // A length of 0 fetches no data but still reports the property's type, which is None only when
    // the property does not exist.
    const bool read = XGetWindowProperty(display_, window, XInternAtom(display_, property, False), 0,
                                         0, False, AnyPropertyType, &type, &format, &count, &after,
                                         &data) == Success;
    if (data != nullptr) XFree(data);
    return read && type != None;
}

Window XClient::root() { return DefaultRootWindow(display_); }

std::vector<Window> XClient::viewable_windows() {
    std::vector<Window> viewable;
    for (const Window window : children_of(display_, root())) {
        XWindowAttributes attributes;
        // A window that vanished between the tree query and this call fails here and is skipped.
        if (XGetWindowAttributes(display_, window, &attributes) != 0 &&
            attributes.map_state == IsViewable) {
            viewable.push_back(window);
        }
    }
    return viewable;
}

// Checks each viewable top-level window, then one level below it: a window manager's frame is the
// top-level window and holds the program's window as a child. The first value of _NET_WM_PID is
// matched; None is 0, the same as kNoWindow.
Window XClient::find_window(long pid) {
    const auto owned = [&](Window window) {
        const std::vector<long> owner = cardinals(window, "_NET_WM_PID");
        return !owner.empty() && owner[0] == pid;
    };
    for (const Window top : viewable_windows()) {
        if (owned(top)) return top;
        for (const Window inner : children_of(display_, top)) {
            if (owned(inner)) return inner;
        }
    }
    return None;
}

WindowGeometry XClient::geometry(Window window) {
    XWindowAttributes attributes{};
    XGetWindowAttributes(display_, window, &attributes);
    int x = 0, y = 0;
    ::Window child = None;
    // The attributes' x and y are relative to the parent, which may be a window manager's frame,
    // so the origin is translated to root coordinates instead. On a window that has gone, the
    // value-initialised attributes leave width and height at 0.
    XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
    return {x, y, attributes.width, attributes.height};
}

std::string XClient::name(Window window) {
    char* text = nullptr;
    std::string result;
    // WM_NAME may be unset, and then the result stays empty.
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
        // Format 8 makes `count` the number of bytes. The request of 1024 units caps the name at
        // 4096 bytes.
        result.assign(reinterpret_cast<const char*>(data), count);
        XFree(data);
    }
    return result;
}

SizeHints XClient::size_hints(Window window) {
    // Zero-initialised, so a window without normal hints reads as having neither a minimum nor a
    // maximum.
    XSizeHints hints{};
    long supplied = 0;
    XGetWMNormalHints(display_, window, &hints, &supplied);
    return {(hints.flags & PMinSize) != 0, (hints.flags & PMaxSize) != 0, hints.min_width, hints.min_height, hints.max_width, hints.max_height};
}

Pixels XClient::capture(Window window, int x, int y, int width, int height) {
    // This is the serial that XGetImage below will carry; made_before splits the DAMAGE events
    // into those before and after this capture by it.
    last_capture_serial_ = NextRequest(display_);
    XImage* image = XGetImage(display_, window, x, y, static_cast<unsigned>(width),
                              static_cast<unsigned>(height), AllPlanes, ZPixmap);
    // A failed read, for example of a window that has gone, gives an empty Pixels.
    if (image == nullptr) return {};
    Pixels pixels;
    // Fast path for 32-bit pixels already laid out as 0xRRGGBB: only the top byte is masked off.
    if (image->bits_per_pixel == 32 && image->red_mask == 0xFF0000 && image->blue_mask == 0xFF) {
        pixels.reserve(static_cast<std::size_t>(width * height));
        for (int row = 0; row < height; ++row) {
            const auto* line = reinterpret_cast<const std::uint32_t*>(image->data + row * image->bytes_per_line);
            for (int column = 0; column < width; ++column) pixels.push_back(line[column] & 0xFFFFFF);
        }
    } else if (image->red_mask != 0 && image->green_mask != 0 && image->blue_mask != 0) {
        // Each channel is shifted down to bit 0 and widened from its mask's bit count. For a 5-6-5
        // visual, red mask 0xF800 gives a shift of 11 and 5 bits.
        const auto channel = [](unsigned long pixel, unsigned long mask) {
            const int shift = std::countr_zero(mask);
            return widened(static_cast<std::uint32_t>((pixel & mask) >> shift), std::popcount(mask));
        };
        pixels.reserve(static_cast<std::size_t>(width * height));
        for (int row = 0; row < height; ++row) {
            for (int column = 0; column < width; ++column) {
                const unsigned long pixel = XGetPixel(image, column, row);
                pixels.push_back(channel(pixel, image->red_mask) << 16 |
                                 channel(pixel, image->green_mask) << 8 |
                                 channel(pixel, image->blue_mask));
            }
        }
    }
    XDestroyImage(image);
    return pixels;
}

void XClient::count_puts(Window window, Area area) {
    int error_base = 0;
    if (XDamageQueryExtension(display_, &damage_event_, &error_base) == 0) {
        throw std::runtime_error("the X server has no DAMAGE extension");
    }
    // Raw rectangles: one report for every request that draws, however many come unread.
    XDamageCreate(display_, window, XDamageReportRawRectangles);
    XFlush(display_);
    // The count starts again at 0 for the new area; damage_event_ was set above and lets
    // puts_before_last_capture recognise the events.
    counted_ = area;
    puts_ = 0;
}

namespace {

// Carries the event type and serial limit through XCheckIfEvent's XPointer argument to
// made_before.
struct Before {
    int type;
    unsigned long serial;
};

// An event carries the serial of our last request that the server had taken when it made the
// event, so one made before the server read a capture's pixels has a serial below the capture's.
Bool made_before(Display*, XEvent* event, XPointer before) {
    const auto* limit = reinterpret_cast<const Before*>(before);
    return event->type == limit->type && event->xany.serial < limit->serial;
}

}  // namespace

long XClient::puts_before_last_capture() {
    Before before{damage_event_ + XDamageNotify, last_capture_serial_};
    XEvent event;
    // XGetImage waited for its reply, so every event the server sent before that reply is already
    // queued, and this non-blocking scan sees them all. Later events stay queued for wait_for_put.
    while (XCheckIfEvent(display_, &event, made_before, reinterpret_cast<XPointer>(&before))) {
        const XRectangle& drawn = reinterpret_cast<const XDamageNotifyEvent&>(event).area;
        // Only reports exactly matching the counted area add to the total, so partial redraws such
        // as the border are left out. puts_ accumulates across calls.
        if (drawn.x == counted_.x && drawn.y == counted_.y && drawn.width == counted_.width &&
            drawn.height == counted_.height) {
            ++puts_;
        }
    }
    return puts_;
}

void XClient::wait_for_put(std::chrono::milliseconds most) {
    // What puts_before_last_capture() left in the queue came after the capture.
    if (XEventsQueued(display_, QueuedAfterFlush) > 0) return;
    pollfd connection{ConnectionNumber(display_), POLLIN, 0};
    // Returns as soon as data arrives or `most` passes, without reading it; the caller looks again
    // either way.
    poll(&connection, 1, static_cast<int>(most.count()));
}

void XClient::send_delete_request(Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask, XSendEvent delivers the message to the client that created the
    // window; the flush sends it now.
    XSendEvent(display_, window, False, NoEventMask, &event);
    XFlush(display_);
}

void XClient::cover_briefly(Window window, std::uint32_t colour) {
    const WindowGeometry where = geometry(window);
    XSetWindowAttributes attributes{};
    // Override-redirect keeps a window manager from framing or moving the cover, so it lies
    // exactly over the window.
    attributes.override_redirect = True;
    // The raw pixel value equals 0xRRGGBB only on a 24-bit TrueColor visual.
    attributes.background_pixel = colour;
    const ::Window cover = XCreateWindow(
        display_, root(), where.x, where.y, static_cast<unsigned>(where.width),
        static_cast<unsigned>(where.height), 0, CopyFromParent, InputOutput, CopyFromParent,
        CWOverrideRedirect | CWBackPixel, &attributes);
    XMapRaised(display_, cover);
    // The cover must be mapped and drawn before it is destroyed; the second sync makes the
    // window's exposure happen before this returns.
    XSync(display_, False);
    XDestroyWindow(display_, cover);
    XSync(display_, False);
}

Window XClient::open_window() {
    const ::Window window =
        XCreateSimpleWindow(display_, root(), 0, 0, 20, 20, 0, 0, 0);
    XMapWindow(display_, window);
    XSync(display_, False);  // mapped before anyone gives it the focus
    return window;
}

void XClient::focus(Window window) {
    // CurrentTime and RevertToParent; the sync makes the focus change complete before the caller
    // sends input.
    XSetInputFocus(display_, window, RevertToParent, CurrentTime);
    XSync(display_, False);
}

}  // namespace e2e
