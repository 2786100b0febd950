// The double-click rule: the time and distance limits and the pairing of presses.
#include "viewer/sdl/double_click.h"

#include <cstdlib>

namespace qlm::sdl {

namespace {

constexpr std::uint32_t kMaxGapMs = 500;
constexpr int kMaxDistance = 4;

bool completes(const Press& opening, const Press& press) {
    // Unsigned difference: right across the server clock's wrap.
    const std::uint32_t gap = press.time - opening.time;
    return press.button == opening.button && gap <= kMaxGapMs &&
           std::abs(press.x - opening.x) <= kMaxDistance &&
           std::abs(press.y - opening.y) <= kMaxDistance;
}

}  // namespace

PressKind DoubleClickRule::press(const Press& press) {
    if (opening_ && completes(*opening_, press)) {
        opening_.reset();
        return PressKind::double_click;
    }
    opening_ = press;
    return PressKind::single_click;
}

}  // namespace qlm::sdl
