// The mechanism's measures as the tests hold them, written out here rather than taken from the
// drawing code, so that a test compares the frames with the measurements and not with themselves.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "drawing/raster.h"

namespace drawing::measures {

inline constexpr Vec kShaftCentre{289.5, 194.5};
inline constexpr double kShaftRadius = 67.5;

// Cam steps 11 to 23 show every set at rest: roller centre (223, 315), travel 0.
inline constexpr int kFirstRestStep = 11;
inline constexpr Vec kRollerAtRest{223, 315};

struct Pose {
    int x, y, travel;  // roller centre; lower member's travel along its own axis, whole pixels
};
// Steps 0 to 10 of sets 0, 1 and 2.
inline constexpr std::array<std::array<Pose, 11>, 3> kPoses{{
    {{{223, 316, 1}, {222, 330, 11}, {223, 351, 34}, {225, 366, 50}, {227, 375, 58}, {228, 376, 59},
      {226, 371, 54}, {224, 359, 42}, {222, 341, 24}, {222, 322, 6}, {223, 316, 1}}},
    {{{223, 316, 1}, {217, 323, 6}, {207, 336, 15}, {201, 347, 22}, {196, 356, 29}, {194, 361, 32},
      {195, 361, 31}, {198, 354, 27}, {204, 341, 18}, {218, 321, 4}, {223, 316, 1}}},
    {{{222, 316, 0}, {213, 318, 1}, {199, 325, 2}, {187, 332, 3}, {178, 338, 4}, {172, 343, 5},
      {170, 345, 5}, {172, 343, 5}, {182, 336, 4}, {207, 321, 2}, {222, 315, 0}}},
}};

inline Vec roller(int set, int step) {
    if (step >= kFirstRestStep) return kRollerAtRest;
    const Pose& p = kPoses[static_cast<std::size_t>(set)][static_cast<std::size_t>(step)];
    return {static_cast<double>(p.x), static_cast<double>(p.y)};
}

inline int travel(int set, int step) {
    return step >= kFirstRestStep ? 0 : kPoses[static_cast<std::size_t>(set)][static_cast<std::size_t>(step)].travel;
}

// The lower member at rest (top-left, top-right, bottom-right, bottom-left), moved by its travel
// along its own axis, 23.5 degrees from the vertical.
inline constexpr std::array<Vec, 4> kMemberAtRest{{{207, 415}, {260, 392}, {294, 471}, {241, 494}}};
inline constexpr Vec kTravelPerPixel{0.399, 0.917};

inline std::array<Vec, 4> member_corners(int travel) {
    std::array<Vec, 4> corners = kMemberAtRest;
    for (Vec& c : corners) c = {c.x + kTravelPerPixel.x * travel, c.y + kTravelPerPixel.y * travel};
    return corners;
}

struct Segment {
    Vec from, to;
};
inline constexpr Segment kLeftGuideWall{{212, 430}, {247, 510}};
inline constexpr Segment kRightGuideWall{{266, 407}, {303, 490}};

// The seat centre at rest, on the member's axis; the link runs from the roller centre to it.
inline constexpr Vec kSeatAtRest{255.5, 454.5};

// The lever's outline points 1 to 25 in sets 0, 1 and 2.
inline constexpr std::array<std::array<Vec, 25>, 3> kLeverPoints{{
    {{{47, 327},  {186, 262}, {203, 254}, {222, 250}, {246, 255}, {258, 259}, {264, 265},
      {245, 268}, {230, 272}, {212, 281}, {200, 300}, {197, 314}, {196, 332}, {196, 347},
      {198, 362}, {202, 383}, {209, 401}, {202, 407}, {200, 414}, {201, 422}, {205, 432},
      {180, 442}, {89, 442},  {68, 418},  {46, 369}}},
    {{{73, 223},  {224, 250}, {242, 253}, {260, 261}, {277, 279}, {284, 289}, {286, 298},
      {268, 289}, {254, 283}, {234, 281}, {213, 289}, {203, 299}, {192, 313}, {183, 325},
      {176, 339}, {167, 358}, {163, 377}, {153, 378}, {148, 382}, {144, 389}, {142, 400},
      {115, 394}, {41, 342},  {38, 310},  {48, 257}}},
    {{{140, 160}, {257, 259}, {271, 271}, {283, 287}, {288, 311}, {289, 323}, {286, 332},
      {275, 315}, {266, 303}, {250, 291}, {228, 287}, {214, 291}, {198, 297}, {184, 303},
      {171, 312}, {153, 324}, {140, 338}, {131, 334}, {125, 335}, {118, 339}, {111, 347},
      {90, 329},  {53, 247},  {66, 217},  {101, 177}}},
}};
// Points of the lever's secondary edges in set 1: the curve below the hook tip, and the short
// strokes between the notch and the lower member.
inline constexpr std::array<Vec, 4> kRimCurveInSet1{{{287, 300}, {289, 320}, {281, 365}, {253, 385}}};
inline constexpr std::array<Vec, 5> kTabStrokesInSet1{
    {{163, 378}, {229, 394}, {224, 403}, {150, 411}, {143, 396}}};

// Set 0 is set 1 turned 35 degrees anticlockwise about the lever pivot, set 2 is set 1 turned 30
// degrees clockwise (angles clockwise on screen).
inline constexpr Vec kLeverPivot{224, 316};
inline constexpr std::array<double, 3> kTurnFromSet1{-35, 0, 30};

inline Vec turned_from_set1(Vec p, int set) {
    const double a = kTurnFromSet1[static_cast<std::size_t>(set)] * std::numbers::pi / 180.0;
    const double dx = p.x - kLeverPivot.x, dy = p.y - kLeverPivot.y;
    return {kLeverPivot.x + std::cos(a) * dx - std::sin(a) * dy, kLeverPivot.y + std::sin(a) * dx + std::cos(a) * dy};
}

// Colour-table entries by role: one entry, or two that a stroke mixes.
struct Role {
    std::uint8_t first, second;
    bool has(std::uint8_t entry) const { return entry == first || entry == second; }
};
struct SetColours {
    std::uint8_t background;
    Role outline, lever, secondary, roller, member, cam, shaft;
};
inline constexpr SetColours kSixteenColours{15, {3, 3}, {3, 3}, {7, 7}, {9, 9}, {9, 9}, {12, 12}, {0, 0}};
inline constexpr SetColours kThreeThreeTwo{
    255, {112, 80}, {140, 136}, {145, 146}, {224, 224}, {236, 232}, {3, 3}, {0, 0}};
inline const SetColours& colours(int set) { return set == 0 ? kSixteenColours : kThreeThreeTwo; }

}  // namespace drawing::measures
