// The SDL2 window platform: opens the fixed-size window, draws the picture area's border and
// the pictures into the window's surface, pumps SDL's events into the window's handlers, and
// ends the program, normally or with an error report.
#include "viewer/sdl/sdl_platform.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "frames/frame_files.h"
#include "viewer/qlm.h"
#include "viewer/sdl/error_box.h"
#include "viewer/sdl/picture_area.h"
#include "viewer/sdl/sdl_events.h"
#include "viewer/sdl/x11_frame.h"
#include "viewer/sdl/x11_visual.h"

namespace qlm {

namespace {

constexpr char kCaption[] =
    "QLM  in 3Lifts       SpaceBar:NextLift       +-*/,.mouse       ESC:Quit";
static_assert(sizeof kCaption - 1 == 71);

constexpr char kTitleForErrors[] = "QLM";

// The shown part of a frame: the visible inner area, at the inner top-left corner.
constexpr SDL_Rect kFrameSource{0, 0, sdl::kInnerWidth, sdl::kVisibleInnerHeight};
constexpr SDL_Rect kFramePlace{sdl::kBorder, sdl::kBorder, sdl::kInnerWidth,
                               sdl::kVisibleInnerHeight};

struct Line {
    SDL_Rect rect;
    Uint8 grey;
};

// The sunken border of the picture area, in drawing order (later lines win at the corners):
// dark grey and then black on the top and left, white and then light grey on the bottom and
// right. Its lower part lies below the client area and is clipped away.
constexpr Line kBorderLines[] = {
    {{0, 0, sdl::kAreaWidth - 1, 1}, 0x80},
    {{0, 0, 1, sdl::kAreaHeight - 1}, 0x80},
    {{0, sdl::kAreaHeight - 1, sdl::kAreaWidth, 1}, 0xFF},
    {{sdl::kAreaWidth - 1, 0, 1, sdl::kAreaHeight}, 0xFF},
    {{1, 1, sdl::kAreaWidth - 3, 1}, 0x00},
    {{1, 1, 1, sdl::kAreaHeight - 3}, 0x00},
    {{1, sdl::kAreaHeight - 2, sdl::kAreaWidth - 2, 1}, 0xC0},
    {{sdl::kAreaWidth - 2, 1, 1, sdl::kAreaHeight - 2}, 0xC0},
};

// The inner area before any picture; seen only if the window is exposed before the first one.
constexpr Uint8 kBackgroundGrey = 0xF0;

std::string sdl_failure(const char* what) { return std::string(what) + ": " + SDL_GetError(); }

// SDL draws into the screen's default visual where it knows that visual's pixel format; otherwise
// the window takes the deepest TrueColor visual that SDL can draw in. Where there is none, the
// program cannot show anything: it says so in one line and ends.
void choose_visual() {
    SDL_DisplayMode desktop;
    if (SDL_GetDesktopDisplayMode(0, &desktop) == 0 && desktop.format != SDL_PIXELFORMAT_UNKNOWN &&
        !SDL_ISPIXELFORMAT_INDEXED(desktop.format)) {
        return;
    }
    const sdl::ScreenVisuals visuals = sdl::find_screen_visuals();
    if (!visuals.drawable) {
        std::fprintf(stderr,
                     "qlm: the screen (depth %d) has no TrueColor visual that the window can be "
                     "drawn in\n",
                     visuals.default_depth);
        SDL_Quit();
        std::exit(EXIT_FAILURE);
    }
    SDL_SetHint(SDL_HINT_VIDEO_X11_WINDOW_VISUALID, std::to_string(*visuals.drawable).c_str());
}

}  // namespace

void sdl::WindowDeleter::operator()(SDL_Window* window) const noexcept {
    SDL_DestroyWindow(window);
}

SdlPlatform::SdlPlatform() {
    // A desktop window needs an X display. Left to itself SDL would fall back to its offscreen
    // driver and run with no window to see; SDL_VIDEODRIVER still overrides this choice.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "qlm: no display to show the window on (%s)\n", SDL_GetError());
        std::exit(EXIT_FAILURE);
    }
    video_started_ = true;
    sdl::enable_raw_input();
    // SDL's window surface would otherwise go through OpenGL on X11: slower, and far larger.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Keep reporting pointer moves while a button pressed over the picture area is held.
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");
    choose_visual();
}

SdlPlatform::~SdlPlatform() { close(); }

void SdlPlatform::close() {
    handlers_ = nullptr;
    shown_ = nullptr;
    for (Picture& picture : pictures_) {
        picture.surface.reset();
        picture.pixels.reset();
    }
    screen_ = nullptr;
    window_.reset();
    if (video_started_) SDL_Quit();
    video_started_ = false;
}

void SdlPlatform::open_window() {
    window_.reset(SDL_CreateWindow(kCaption, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   sdl::kClientWidth, sdl::kClientHeight, SDL_WINDOW_HIDDEN));
    if (!window_) fail(sdl_failure("cannot create the window"));
    // The frame hints and the place count only when the window manager first sees the window
    // mapped.
    if (!sdl::ask_for_plain_frame(window_.get()) || !sdl::centre_with_frame(window_.get())) {
        fail(sdl_failure("cannot set the window frame"));
    }
    SDL_ShowWindow(window_.get());

    fetch_surface();
    // Presented together with the first picture, which follows at once: one transfer to the
    // X server instead of two before frame 0 is on screen.
    paint_picture_area();
    whole_window_pending_ = true;

    // The picture area keeps the keyboard focus; without a window manager nobody else gives it.
    SDL_RaiseWindow(window_.get());
    if (SDL_SetWindowInputFocus(window_.get()) != 0) {
        std::fprintf(stderr, "qlm: cannot take the keyboard focus (%s)\n", SDL_GetError());
    }
    SDL_StartTextInput();
}

void SdlPlatform::fetch_surface() {
    // SDL makes a new surface only when the window's size has changed since the last one.
    screen_ = SDL_GetWindowSurface(window_.get());
    if (screen_ == nullptr) fail(sdl_failure("cannot get the window's surface"));
}

void SdlPlatform::paint_picture_area() {
    const auto grey = [this](Uint8 level) { return SDL_MapRGB(screen_->format, level, level, level); };
    if (SDL_FillRect(screen_, nullptr, grey(kBackgroundGrey)) != 0) {
        fail(sdl_failure("cannot paint the picture area"));
    }
    for (const Line& line : kBorderLines) {
        if (SDL_FillRect(screen_, &line.rect, grey(line.grey)) != 0) {
            fail(sdl_failure("cannot paint the picture area's border"));
        }
    }
}

void SdlPlatform::draw_shown_picture() {
    SDL_Rect source = kFrameSource;
    SDL_Rect place = kFramePlace;
    if (SDL_BlitSurface(shown_->surface.get(), &source, screen_, &place) != 0) {
        fail(sdl_failure("cannot draw the picture"));
    }
}

// After a size change from outside (a window manager that ignores the fixed size, a tool) or an
// expose: the fixed size back, and the whole window drawn again into the surface that SDL has
// made anew for any size change.
void SdlPlatform::redraw_window() {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    if (width != sdl::kClientWidth || height != sdl::kClientHeight) {
        SDL_SetWindowSize(window_.get(), sdl::kClientWidth, sdl::kClientHeight);
    }
    fetch_surface();
    paint_picture_area();
    if (shown_ != nullptr) draw_shown_picture();
    if (SDL_UpdateWindowSurface(window_.get()) != 0) fail(sdl_failure("cannot repaint the window"));
    whole_window_pending_ = false;
}

void SdlPlatform::run(QLM& window) {
    open_window();
    handlers_ = &window;
    window.Activate();
}

void SdlPlatform::pump_events() {
    if (handlers_ == nullptr) return;
    // Only what is pending now: events that arrive while the handlers run wait for the next pump.
    SDL_PumpEvents();
    SDL_Event event;
    bool redraw = false;  // once, however many size changes and exposes came together
    for (;;) {
        const int taken = SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
        if (taken < 0) fail(sdl_failure("cannot read the window's events"));
        if (taken == 0) break;
        switch (sdl::deliver(event, *handlers_, input_)) {
            case sdl::Followup::none:
                break;
            case sdl::Followup::end_program:
                end_program();
            case sdl::Followup::repaint:
                redraw = true;
                break;
        }
    }
    if (redraw) redraw_window();
}

const Picture* SdlPlatform::take_picture(int holder) {
    if (holder < 1 || holder > static_cast<int>(pictures_.size())) {
        fail("there is no image holder Image" + std::to_string(holder));
    }
    Picture& picture = pictures_[static_cast<std::size_t>(holder - 1)];
    if (!picture.surface) {
        try {
            picture = sdl::make_picture(frame_file(holder - 1));
        } catch (const std::exception& error) {
            fail("cannot take the picture of " + frame_set::file_name(holder - 1) + ": " +
                 error.what());
        }
    }
    return &picture;
}

void SdlPlatform::show(const Picture* picture) {
    if (picture == nullptr || !picture->surface) fail("no picture to show");
    if (screen_ == nullptr) fail("no window to show a picture in");
    shown_ = picture;
    draw_shown_picture();
    const int presented = whole_window_pending_
                              ? SDL_UpdateWindowSurface(window_.get())
                              : SDL_UpdateWindowSurfaceRects(window_.get(), &kFramePlace, 1);
    if (presented != 0) fail(sdl_failure("cannot show the picture"));
    whole_window_pending_ = false;
}

void SdlPlatform::end_program() {
    close();
    std::exit(EXIT_SUCCESS);
}

void SdlPlatform::fail(std::string_view message) {
    const std::string text(message);
    std::fprintf(stderr, "qlm: %s\n", text.c_str());
    if (video_started_) {
        // Best effort: a message box may be impossible where the failure came from.
        sdl::show_error_box(kTitleForErrors, text.c_str(), window_.get());
    }
    close();
    std::exit(EXIT_FAILURE);
}

}  // namespace qlm
