// Decodes a frame file straight into the pixels of an 8-bit SDL surface and gives the surface
// the file's colour table: no 32-bit copy is kept, and nothing is decoded twice.
#include "viewer/sdl/picture.h"

#include <SDL.h>

#include <array>
#include <stdexcept>
#include <string>

#include "bmp/bmp.h"

namespace qlm::sdl {

namespace {

[[noreturn]] void throw_sdl_error(const char* what) {
    throw std::runtime_error(std::string(what) + ": " + SDL_GetError());
}

}  // namespace

void SurfaceDeleter::operator()(SDL_Surface* surface) const noexcept { SDL_FreeSurface(surface); }

Picture make_picture(std::span<const std::uint8_t> file) {
    constexpr int kPitch = (frame_set::kWidth + 3) & ~3;  // rows 4-byte aligned, as SDL keeps them
    Picture picture;
    picture.pixels.reset(new std::uint8_t[std::size_t{kPitch} * frame_set::kHeight]);
    const bmp::Info info = bmp::decode_into(file, picture.pixels.get(), kPitch);

    picture.surface.reset(SDL_CreateRGBSurfaceWithFormatFrom(
        picture.pixels.get(), frame_set::kWidth, frame_set::kHeight, 8, kPitch, SDL_PIXELFORMAT_INDEX8));
    SDL_Surface* surface = picture.surface.get();
    if (surface == nullptr) throw_sdl_error("cannot create a picture surface");

    std::array<SDL_Color, 256> colours{};
    for (std::size_t i = 0; i < colours.size(); ++i) {
        colours[i] = SDL_Color{info.palette[i].r, info.palette[i].g, info.palette[i].b, 255};
    }
    if (SDL_SetPaletteColors(surface->format->palette, colours.data(), 0,
                             static_cast<int>(colours.size())) != 0) {
        throw_sdl_error("cannot set a picture's colours");
    }
    return picture;
}

}  // namespace qlm::sdl
