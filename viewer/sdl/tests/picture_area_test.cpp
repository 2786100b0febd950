// The picture area's user scale: exact scale values, the visible corners, the border, and the
// continued scale outside the inner area.
#include "viewer/sdl/picture_area.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

namespace {

using qlm::sdl::over_inner_area;
using qlm::sdl::to_user_scale;

TEST(PictureArea, ScaleValuesHaveTheirExactBits) {
    // Pins the exact float bits, so a change that rounds either value differently fails here
    // rather than shifting every computed coordinate.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(qlm::sdl::kScaleWidth), 0x416E2001u);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(qlm::sdl::kScaleHeight), 0x41EEC000u);
}

TEST(PictureArea, InnerTopLeftPixelIsTheOrigin) {
    // The inner area starts after a two-pixel border, so window pixel (2, 2) maps to (0, 0).
    const auto point = to_user_scale(2, 2);
    EXPECT_EQ(point.x, 0.0f);
    EXPECT_EQ(point.y, 0.0f);
}

TEST(PictureArea, LastVisiblePixelGivesTheLargestVisibleValues) {
    const auto point = to_user_scale(469, 551);
    // Row 551 is 549 rows in, and 549 × 5 / 128 = 21.4453125 exactly; column 469 is 467 columns
    // in, giving 467/468 of the width.
    EXPECT_EQ(point.y, 21.4453125f);
    EXPECT_NEAR(point.x, 14.851013f, 1e-6f);
}

TEST(PictureArea, StepsArePerPixel) {
    // Demands equality with the double quotient column × width / 468 rounded once to float, so 468
    // columns span the width.
    for (int column = 0; column < 468; column += 37) {
        const auto point = to_user_scale(column + 2, 2);
        // 15605761 / 1048576 is the exact width value.
        const double exact = column * (15605761.0 / 1048576.0) / 468.0;
        EXPECT_EQ(point.x, static_cast<float>(exact)) << "column " << column;
    }
    for (int row = 0; row < 764; row += 41) {
        // Each row adds 5 / 128 = 0.0390625, a binary fraction, so these values are exact in
        // float.
        EXPECT_EQ(to_user_scale(2, row + 2).y, static_cast<float>(row * 5.0 / 128.0)) << row;
    }
}

TEST(PictureArea, OutsideTheInnerAreaTheScaleGoesOn) {
    const auto above_left = to_user_scale(-30, -40);
    EXPECT_LT(above_left.x, 0.0f);
    EXPECT_LT(above_left.y, 0.0f);
    // Row −40 is 42 rows above the origin row 2: −42 × 0.0390625 = −1.640625, with no clamping.
    EXPECT_EQ(above_left.y, -42 * 0.0390625f);
    const auto below_right = to_user_scale(600, 900);
    // Past the inner area the values go beyond the full width and height instead of stopping at
    // them.
    EXPECT_GT(below_right.x, qlm::sdl::kScaleWidth);
    EXPECT_GT(below_right.y, qlm::sdl::kScaleHeight);
}

struct Spot {
    int x, y;
    bool inner;
};

class InnerArea : public testing::TestWithParam<Spot> {};

TEST_P(InnerArea, ExcludesTheBorder) {
    EXPECT_EQ(over_inner_area(GetParam().x, GetParam().y), GetParam().inner);
}

// Inner columns run 2 to 469 and inner rows 2 to 765; columns 0, 1, 470, 471 and rows 0, 1, 766
// fall outside.
INSTANTIATE_TEST_SUITE_P(Spots, InnerArea,
                         testing::Values(Spot{2, 2, true}, Spot{469, 551, true},
                                         Spot{1, 100, false}, Spot{0, 100, false},
                                         Spot{470, 100, false}, Spot{471, 100, false},
                                         Spot{100, 1, false}, Spot{100, 0, false},
                                         Spot{100, 765, true}, Spot{100, 766, false},
                                         Spot{-5, -5, false}));

}  // namespace
