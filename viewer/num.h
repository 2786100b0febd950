// The number that every state variable of the window holds: unset, or a 16-bit integer, a 32-bit
// integer or a single-precision float. Unset reads as 0 in every sum and test, and a copy of an
// unset number stays unset, so saving and restoring variables keeps "never set" apart from 0.
#pragma once

#include <cstdint>

namespace qlm {

class Num {
public:
    enum class Kind : std::uint8_t { unset, i16, i32, f32 };

    constexpr Num() = default;  // unset

    static constexpr Num i16(std::int16_t value) { return Num(Kind::i16, value); }
    static constexpr Num i32(std::int32_t value) { return Num(Kind::i32, value); }
    static constexpr Num f32(float value) { return Num(Kind::f32, value); }

    constexpr Kind kind() const { return kind_; }

    // Every value of the three kinds is exact in a double, and so is every sum of two of them,
    // so arithmetic and tests on the numeric value need no kind of their own.
    constexpr operator double() const { return value_; }

private:
    constexpr Num(Kind kind, double value) : kind_(kind), value_(value) {}

    Kind kind_ = Kind::unset;
    double value_ = 0;
};

}  // namespace qlm
