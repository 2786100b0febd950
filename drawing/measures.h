// The mechanism's measures as the tests hold them, written out here rather than taken from the
// drawing code, so that a test compares the frames with the measurements and not with themselves.
#pragma once

#include <array>
#include <cstdint>

#include "drawing/raster.h"

namespace drawing::measures {

// Cam steps 11 to 23 show every set at rest.
inline constexpr int kFirstRestStep = 11;

// The lower member's travel along its own axis, whole pixels, at steps 0 to 10 of sets 0, 1, 2.
inline constexpr std::array<std::array<int, 11>, 3> kTravel{{
    {{1, 11, 34, 50, 58, 59, 54, 42, 24, 6, 1}},
    {{1, 6, 15, 22, 29, 32, 31, 27, 18, 4, 1}},
    {{0, 1, 2, 3, 4, 5, 5, 5, 4, 2, 0}},
}};

inline int travel(int set, int step) {
    return step >= kFirstRestStep ? 0 : kTravel[static_cast<std::size_t>(set)][static_cast<std::size_t>(step)];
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

// Colour-table entries of the housing's outline: 808000 in set 0, 6d9200 and 499200 in sets 1, 2.
inline bool is_outline_colour(int set, std::uint8_t entry) {
    return set == 0 ? entry == 3 : entry == 112 || entry == 80;
}

}  // namespace drawing::measures
