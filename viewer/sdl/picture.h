// The displayable picture of the SDL platform: a frame file decoded into an 8-bit surface that
// keeps the file's own colour table, drawn into the window at display time.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "viewer/platform.h"
#include "viewer/sdl/sdl_handles.h"

namespace qlm {

struct Picture {
    // The decoder writes every pixel, so the memory is left uninitialised rather than cleared
    // first, as SDL would clear a surface of its own.
    std::unique_ptr<std::uint8_t[]> pixels;
    sdl::SurfaceHandle surface;  // SDL_PIXELFORMAT_INDEX8 over `pixels`, the file's palette
};

namespace sdl {

// Decodes a stored frame file with our strict reader. Throws bmp::Error for a file the reader
// rejects and std::runtime_error, with SDL's message, when SDL cannot hold the picture.
Picture make_picture(std::span<const std::uint8_t> file);

}  // namespace sdl
}  // namespace qlm
