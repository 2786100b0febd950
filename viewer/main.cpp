// The QLM program: the SDL window platform and the main window on it; the window runs from its
// activation until the program ends.
#include "viewer/qlm.h"
#include "viewer/sdl/sdl_platform.h"

int main() {
    qlm::SdlPlatform platform;
    qlm::QLM window(platform);
    platform.run(window);
}
