// Owning handles for the SDL objects the platform keeps: std::unique_ptr with SDL's destroy
// functions as deleters. Declared without SDL's headers so that the window's side needs none.
#pragma once

#include <memory>

struct SDL_Surface;
struct SDL_Window;

namespace qlm::sdl {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const noexcept;
};
struct WindowDeleter {
    void operator()(SDL_Window* window) const noexcept;
};

using SurfaceHandle = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
using WindowHandle = std::unique_ptr<SDL_Window, WindowDeleter>;

}  // namespace qlm::sdl
