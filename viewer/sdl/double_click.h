// The desktop's double-click rule, apart from any toolkit: whether a press of a pointer button
// completes a double-click, judged only from when and where the presses happened, never from
// when the program got round to reading them.
#pragma once

#include <cstdint>
#include <optional>

namespace qlm::sdl {

// A press of a pointer button as the X server stamped it: the server's time in milliseconds
// (a 32-bit clock that wraps), the position in window pixels, and the button.
struct Press {
    std::uint32_t time;
    int x;
    int y;
    unsigned button;
};

enum class PressKind { single_click, double_click };

// A press completes a double-click when it follows the press before it with the same button,
// at most 500 ms later and at most 4 pixels away along each axis: the time that desktops set
// by default, and a distance within the few pixels that a hand moves the mouse while clicking.
// The press that completes one opens no new pair: the third of three quick presses is a single
// click again.
class DoubleClickRule {
public:
    PressKind press(const Press& press);

private:
    std::optional<Press> opening_;  // the press that the next one may complete
};

}  // namespace qlm::sdl
