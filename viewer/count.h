// The count that paces the animation. There is no timer: a tick lasts as long as counting up to k,
// and one step of the count is a fixed amount of busy work that no optimiser may remove.
#pragma once

#include <functional>

namespace qlm {

// Rounds of dependent arithmetic in one step; chosen so that a step takes about 2 us on the
// development machine, which makes the start speed (k = 1000000) about 2 s per tick.
inline constexpr int kBusyStepRounds = 210;

// One step of the real count.
void busy_step();

// Counts from 0 up to `end` in steps of 1, calling `step` once per counter value. The counter is
// compared with `end` itself: a whole end >= 0 gives end + 1 steps, a negative one none, and a
// fractional one as many as there are whole numbers from 0 to it (12.7 gives 13, -0.3 none).
void count_to(double end, const std::function<void()>& step);

}  // namespace qlm
