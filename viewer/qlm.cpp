// The window's behaviour: the activation with the animation loop, the per-tick delay, and the
// handlers of the picture area's click, double-click, key and pointer-move events.
#include "viewer/qlm.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <utility>

namespace qlm {
namespace {

// Frame numbers in a set run modulo 24. Every number wrapped here is whole, and the loop's
// invariants keep it at 0 or more.
Num wrap(double whole) {
    return Num::i16(
        static_cast<std::int16_t>(static_cast<std::int32_t>(whole) % frame_set::kStepsPerSet));
}

// Added before wrapping, it steps one frame back without going below 0.
constexpr int kOneBack = frame_set::kStepsPerSet - 1;

// Halfway between the largest float and the next power of two: from here on, rounding a double to
// float gives infinity, which is an overflow.
constexpr double kFloatOverflow = 0x1.ffffffp127;

}  // namespace

QLM::QLM(Platform& platform, CountStep count_step)
    : platform_(platform), count_step_(std::move(count_step)) {}

void QLM::Activate() {
    frames[0] = platform_.take_picture(1);
    platform_.show(frames[0]);
    for (std::size_t i = 1; i < frames.size(); ++i) {
        frames[i] = platform_.take_picture(static_cast<int>(i) + 1);
        platform_.pump_events();
    }

    n = Num::i16(kRunning);
    k = Num::i32(1000000);
    hl = Num::i16(0);
    updo = Num::i16(1);

    for (;;) {
        // Each test reads the current value, so a later step sees what an earlier one stored.
        if (n == kStartBackward) {
            l = wrap(l + kOneBack);
            mm = Num::i16(0);
            m = Num::i16(1);
            n = Num::i16(kRunning);
        }
        if (n == kStartForward) {
            l = wrap(l + 1);
            m = Num::i16(0);
            mm = Num::i16(1);
            n = Num::i16(kRunning);
        }
        if (n == kStepBack) {
            l = wrap(l + kOneBack + m + mm);
            mm = Num::i16(0);
            m = Num::i16(0);
            n = Num::i16(kHalted);
        }
        if (n == kStepForward) {
            l = wrap(l + 1 - m - mm);
            mm = Num::i16(0);
            m = Num::i16(0);
            n = Num::i16(kHalted);
        }
        if (n != kHalted && m == 0) {
            l = wrap(l + n);
        }
        if (m == 1) {
            l = wrap(l + kOneBack);
        }

        const double index = frame_set::kStepsPerSet * hl + l;
        if (index < 0 || index >= static_cast<double>(frames.size())) {
            platform_.fail("frame index " + std::to_string(static_cast<std::int32_t>(index)) +
                           " (set " + std::to_string(static_cast<std::int32_t>(hl)) + ", frame " +
                           std::to_string(static_cast<std::int32_t>(l)) +
                           ") lies outside the stored frames");
        }
        platform_.show(frames[static_cast<std::size_t>(index)]);

        delay();
    }
}

void QLM::Click() {
    if (nm == 0) {
        n1 = n;
        mm1 = mm;
        m1 = m;
    }
    nm = Num::i16(static_cast<std::int16_t>(static_cast<std::int32_t>(nm + 1) % 2));
    if (nm == 0) {
        n = n1;
        mm = mm1;
        m = m1;
    }
}

void QLM::DblClick() { platform_.end_program(); }

void QLM::delay() {
    platform_.pump_events();
    // k is taken after the pump, so a speed set by one of its events already bounds this count.
    const double end = k;
    count_to(end, count_step_);
}

void QLM::KeyPress(const std::int16_t& KeyAscii) {
    // The command characters are all ASCII, which is the code itself; no other code is any of them.
    const std::int16_t c = KeyAscii;
    if (c == ' ' || c == 'N' || c == 'n') {
        hl = Num::i16(static_cast<std::int16_t>(hl + updo));
        if (hl > 1) {
            updo = Num::i16(-1);
        }
        if (hl < 1) {
            updo = Num::i16(1);
        }
    }
    if (KeyAscii == kEscape) {
        platform_.end_program();
    }
    if (c == '-') {
        n = Num::i16(kStartBackward);
    }
    if (c == '+' || c == ',') {
        n = Num::i16(kStartForward);
    }
    if (c == '/') {
        n = Num::i16(kStepBack);
    }
    if (c == '*' || c == '.') {
        n = Num::i16(kStepForward);
    }
}

void QLM::MouseMove([[maybe_unused]] const std::int16_t& Button,
                    [[maybe_unused]] const std::int16_t& Shift, const float& X, const float& Y) {
    if (nm == 0) {
        // A product of three floats (30 has four significant bits) is exact in a double, so the
        // one rounding is the conversion to float.
        const double product = static_cast<double>(X) * 30.0 * static_cast<double>(Y);
        if (!(std::fabs(product) < kFloatOverflow)) {
            platform_.fail("speed from the pointer position overflows: " + std::to_string(X) +
                           " x 30 x " + std::to_string(Y));
        }
        k = Num::f32(static_cast<float>(product));
    }
    if (nm != 0) {
        k = Num::i16(10000);
        n = Num::i16(Y >= yyy ? kStepForward : kStepBack);
        yyy = Num::f32(Y);
    }
}

}  // namespace qlm
