// Dashes along circles of every size the drawing could use, down to a few pixels across: 15 to 20
// of them, each a run of 1 to 5 consecutive pixels of the circle's own chain.
#include <algorithm>
#include <array>

#include <gtest/gtest.h>

#include "drawing/dashes.h"

namespace drawing {
namespace {

TEST(Dashes, LieOnTheCircleInShortRunsWhateverItsSize) {
    const std::array<double, 7> radii{1.5, 2, 3, 4.5, 6.5, 18.5, 26.5};
    for (double radius : radii) {
        const Chain circle = trace(circle_points({50, 50}, radius), true);
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            Scatter scatter(seed);
            const std::vector<Chain> dashes = dashes_along(circle, scatter);
            EXPECT_GE(dashes.size(), 15u) << "radius " << radius;
            EXPECT_LE(dashes.size(), 20u) << "radius " << radius;
            for (const Chain& dash : dashes) {
                ASSERT_GE(dash.size(), 1u);
                EXPECT_LE(dash.size(), 5u);
                const auto at = std::search(circle.begin(), circle.end(), dash.begin(), dash.end());
                EXPECT_NE(at, circle.end()) << "radius " << radius << ": a dash off the circle";
            }
        }
    }
}

}  // namespace
}  // namespace drawing
