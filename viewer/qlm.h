// The main window QLM: its state variables, its frame store, the activation that loads the frames
// and runs the animation loop, and the handlers of the picture area's events. It reaches the
// screen and the event queue only through Platform, so it knows nothing of any toolkit.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "frames/frame_set.h"
#include "viewer/count.h"
#include "viewer/num.h"
#include "viewer/platform.h"

namespace qlm {

// The values that n takes: a command waiting for the next tick, or the state a tick leaves behind.
inline constexpr std::int16_t kStartForward = 3;
inline constexpr std::int16_t kStartBackward = -1;
inline constexpr std::int16_t kStepForward = 2;  // or stop a run where it stands
inline constexpr std::int16_t kStepBack = -2;    // likewise
inline constexpr std::int16_t kRunning = 1;
inline constexpr std::int16_t kHalted = 0;

// The typed character that ends the program.
inline constexpr std::int16_t kEscape = 27;

class QLM {
public:
    // One step of the count in delay. The program uses the real busy step; tests pass a cheap
    // one that records the steps.
    using CountStep = std::function<void()>;

    explicit QLM(Platform& platform, CountStep count_step = busy_step);

    // Fills frames, sets the start state and runs the animation loop, which never returns.
    [[noreturn]] void Activate();
    void Click();
    void DblClick();
    void KeyPress(const std::int16_t& KeyAscii);
    void MouseMove(const std::int16_t& Button, const std::int16_t& Shift, const float& X,
                   const float& Y);

    Num n;     // pending motion command, or the run state that the last tick left
    Num k;     // what delay counts up to: the pace of the animation
    Num l;     // frame within the set, 0 to 23
    Num hl;    // frame set, 0 to 2
    Num updo;  // direction of the next-set command through the sets, +1 or -1
    Num m;     // 1 while turning backward
    Num mm;    // 1 while turning forward after a start-forward command
    Num nm;    // 1 in mouse-step mode
    Num yyy;   // pointer Y at the previous move in mouse-step mode
    Num n1;    // n, mm and m as they were when mouse-step mode was entered
    Num mm1;
    Num m1;

    // Element i is the picture of image holder i + 1; element 24 * hl + l is frame l of set hl.
    std::array<const Picture*, frame_set::kFrames> frames{};

private:
    void delay();

    Platform& platform_;
    CountStep count_step_;
};

}  // namespace qlm
