// The window platform of the real program, on SDL2: one window whose whole client area is the
// picture area, the 72 pictures, the event pump that feeds the window's handlers, and the ends.
#pragma once

#include <array>
#include <string_view>

#include "frames/frame_set.h"
#include "viewer/platform.h"
#include "viewer/sdl/input_track.h"
#include "viewer/sdl/picture.h"
#include "viewer/sdl/picture_area.h"
#include "viewer/sdl/sdl_handles.h"

namespace qlm {

class QLM;

class SdlPlatform final : public Platform {
public:
    // Starts SDL's video. Without a display, or on a screen with no colour format that the window
    // can be drawn in, it says so in one line and ends the program.
    SdlPlatform();
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    // Opens and shows the window and raises `window`'s Activate once; that never returns.
    [[noreturn]] void run(QLM& window);

    void pump_events() override;
    const Picture* take_picture(int holder) override;
    void show(const Picture* picture) override;
    [[noreturn]] void end_program() override;
    [[noreturn]] void fail(std::string_view message) override;

private:
    void open_window();
    void fetch_surface();
    void paint_picture_area();
    void draw_shown_picture();
    void redraw_window();
    void close();

    bool video_started_ = false;
    sdl::WindowHandle window_;
    SDL_Surface* screen_ = nullptr;  // the window's own surface; SDL frees it with the window
    bool whole_window_pending_ = false;  // the border is painted but not yet on screen
    const Picture* shown_ = nullptr;  // the picture last assigned, drawn again with the window
    QLM* handlers_ = nullptr;
    sdl::InputTrack input_;
    std::array<Picture, frame_set::kFrames> pictures_{};  // element holder − 1, made when first taken
};

}  // namespace qlm
