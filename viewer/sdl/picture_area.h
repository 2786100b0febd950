// Sizes of the window and its picture area, and the picture area's user scale: where a pointer
// position in client pixels lands in the coordinates that the window's MouseMove handler expects.
#pragma once

#include <climits>

namespace qlm::sdl {

inline constexpr int kClientWidth = 472;
inline constexpr int kClientHeight = 552;

// The picture area spans the client width and reaches below the client area; a sunken border
// 2 pixels wide frames its inner area.
inline constexpr int kAreaWidth = 472;
inline constexpr int kAreaHeight = 768;
inline constexpr int kBorder = 2;
inline constexpr int kInnerWidth = kAreaWidth - 2 * kBorder;    // 468
inline constexpr int kInnerHeight = kAreaHeight - 2 * kBorder;  // 764
inline constexpr int kVisibleInnerHeight = kClientHeight - kBorder;  // 550

// The user scale over the inner area, as single-precision values: 0x416E2001 and 0x41EEC000.
inline constexpr float kScaleWidth = 14.882813f;
inline constexpr float kScaleHeight = 29.84375f;

struct UserPoint {
    float x;
    float y;
};

// A client pixel in the user scale. Positions outside the inner area continue the same scale
// (negative left of and above it), as pointer capture reports them.
constexpr UserPoint to_user_scale(int client_x, int client_y) {
    // One rounding to single precision, from the exact quotient.
    const double column = client_x - kBorder;
    const double row = client_y - kBorder;
    return {static_cast<float>(column * static_cast<double>(kScaleWidth) / kInnerWidth),
            static_cast<float>(row * static_cast<double>(kScaleHeight) / kInnerHeight)};
}

constexpr bool over_inner_area(int client_x, int client_y) {
    const int column = client_x - kBorder;
    const int row = client_y - kBorder;
    return column >= 0 && column < kInnerWidth && row >= 0 && row < kInnerHeight;
}

// What the event translation remembers between events: where SDL last reported the pointer. SDL can
// report the same position twice (a grab's crossing event after the move itself); that is no
// move, and passing it on would count as one in mouse-step mode.
struct PointerTrack {
    int x = INT_MIN;
    int y = INT_MIN;
};

}  // namespace qlm::sdl
