// What the QLM window needs of the window platform that runs it, and nothing more.
// The SDL2 layer implements it for the real program; tests use a scripted fake.
#pragma once

#include <string_view>

namespace qlm {

// A displayable picture, owned by the platform for the life of the program.
// Each platform defines it; the window only passes pointers to it around.
struct Picture;

class Platform {
public:
    virtual ~Platform() = default;

    // Delivers every pending event to the window's handlers, in order, each to its end, and returns.
    virtual void pump_events() = 0;

    // The picture that image holder `holder` (1 to 72) carries, made displayable.
    virtual const Picture* take_picture(int holder) = 0;

    // Gives the picture area a picture to show, even the one it already shows.
    virtual void show(const Picture* picture) = 0;

    // Ends the program at once; nothing of the window runs after it.
    [[noreturn]] virtual void end_program() = 0;

    // Reports a run-time error and ends the program.
    [[noreturn]] virtual void fail(std::string_view message) = 0;
};

}  // namespace qlm
