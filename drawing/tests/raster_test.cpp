// The raster primitives: thin traced strokes, circle extents, erasing inside an outline, ink
// shares and the monotone cubic's lack of overshoot.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <stdexcept>

#include <gtest/gtest.h>

#include "drawing/curves.h"
#include "drawing/ink.h"
#include "drawing/raster.h"

namespace drawing {
namespace {

// Diagonal neighbours count as touching, and a pixel also touches itself.
bool touching(Pixel a, Pixel b) { return std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1; }

// Checks that each pixel touches the next and that the chain is one pixel wide: if the two
// neighbours of a pixel touch each other, that pixel is a redundant corner. When open, the two
// endpoints are skipped because each has only one neighbour; when closed, every pixel is checked
// and indices wrap around.
void expect_thin_and_connected(const Chain& chain, bool closed) {
    const std::size_t n = chain.size();
    // With fewer than three pixels there is no pixel that has two neighbours, and ASSERT returns
    // from this helper early.
    ASSERT_GE(n, 3u);
    for (std::size_t i = 0; i + 1 < n; ++i) EXPECT_TRUE(touching(chain[i], chain[i + 1])) << i;
    const std::size_t first = closed ? 0 : 1, last = closed ? n : n - 1;
    for (std::size_t i = first; i < last; ++i) {
        // Adding n before taking the modulus keeps the unsigned index from wrapping below zero
        // when i is 0.
        const Pixel before = chain[(i + n - 1) % n], after = chain[(i + 1) % n];
        EXPECT_FALSE(touching(before, after)) << "corner pixel kept at " << chain[i].x << "," << chain[i].y;
    }
}

TEST(Trace, StraightPathsAreThinConnectedAndEndOnTheirPoints) {
    // A steep line, a horizontal one, a shallow one drawn right to left and an exact diagonal.
    const std::array<std::array<Vec, 2>, 4> lines{{
        {{{212, 430}, {247, 510}}}, {{{3, 476}, {201, 476}}}, {{{289, 382}, {262, 394}}}, {{{10, 10}, {40, 40}}}}};
    for (const auto& line : lines) {
        const Chain chain = trace(line, false);
        expect_thin_and_connected(chain, false);
        // Both ends must be the pixels nearest the given points, so rounding shifts neither end.
        EXPECT_EQ(chain.front(), nearest_pixel(line[0]));
        EXPECT_EQ(chain.back(), nearest_pixel(line[1]));
    }
}

TEST(Trace, CirclesCoverTheirMeasuredExtents) {
    struct Case {
        Vec centre;
        double radius;
        int x0, x1, y0, y1;
    };
    // The camshaft circle and the housing's small circle, by their pixel extents.
    const std::array<Case, 2> cases{{{{289.5, 194.5}, 67.5, 222, 357, 127, 262},
                                     {{40.5, 438.5}, 21.3, 19, 62, 417, 460}}};
    for (const Case& c : cases) {
        const Chain chain = trace(circle_points(c.centre, c.radius), true);
        expect_thin_and_connected(chain, true);
        // The comparator looks only at x, so the iterators give the chain's leftmost and rightmost
        // columns.
        const auto [xmin, xmax] = std::minmax_element(chain.begin(), chain.end(),
                                                      [](Pixel a, Pixel b) { return a.x < b.x; });
        const auto [ymin, ymax] = std::minmax_element(chain.begin(), chain.end(),
                                                      [](Pixel a, Pixel b) { return a.y < b.y; });
        EXPECT_EQ(xmin->x, c.x0);
        EXPECT_EQ(xmax->x, c.x1);
        EXPECT_EQ(ymin->y, c.y0);
        EXPECT_EQ(ymax->y, c.y1);
    }
}

TEST(Trace, PolylineCornersStaySquare) {
    const std::array<Vec, 3> wall{{{430, 48}, {430, 341}, {355, 341}}};
    const Chain chain = trace(wall, false);
    EXPECT_NE(std::find(chain.begin(), chain.end(), Pixel{430, 341}), chain.end());
    // The vertical run from y 48 to 341 has 294 pixels, and the run from x 429 down to 355 adds 75
    // more, giving 369. The corner (430, 341) is counted once and no diagonal shortcut replaces
    // it.
    EXPECT_EQ(chain.size(), (341u - 48u + 1u) + (430u - 355u));
}

TEST(Canvas, EraseInsideClearsCentresInsideAndOnlyTheTopEdgeOfTheOutline) {
    Canvas canvas(20, 20, 0);
    const Chain all = [] {
        Chain c;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) c.push_back({x, y});
        return c;
    }();
    // Every pixel gets ink 5, so any erased pixel reads 0.
    canvas.stroke(all, solid(5));
    const std::array<Vec, 4> square{{{4, 4}, {12, 4}, {12, 10}, {4, 10}}};
    canvas.erase_inside(square);
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            // Columns 5 to 11 and rows 4 to 9 are cleared. The top edge y = 4 goes, but the bottom
            // edge y = 10 and the side edges x = 4 and x = 12 keep their ink.
            const bool inside = x > 4 && x < 12 && y >= 4 && y < 10;
            EXPECT_EQ(canvas.at(x, y), inside ? 0 : 5) << x << "," << y;
        }
    }
}

TEST(Canvas, SizeThatIsNotPositiveIsRefusedAsSuch) {
    struct Case {
        int width, height;
    };
    // Each case has a zero or a negative value in one dimension.
    const std::array<Case, 4> cases{{{0, 558}, {471, 0}, {-1, 558}, {471, -2}}};
    for (const Case& c : cases) {
        EXPECT_THROW(Canvas(c.width, c.height, 0), std::invalid_argument) << c.width << " x " << c.height;
    }
}

TEST(Ink, MixedInksKeepTheirSharesInEveryPeriod) {
    struct Case {
        int first_share, second_share;
    };
    const std::array<Case, 4> cases{{{7, 3}, {2, 1}, {3, 1}, {19, 1}}};
    for (const Case& c : cases) {
        // The check below calls entry(period), so entry must wrap past the end of the pattern.
        const Ink ink = mixed(1, c.first_share, 2, c.second_share);
        const int period = c.first_share + c.second_share;
        ASSERT_EQ(static_cast<int>(ink.pattern.size()), period);
        // With shares 19 and 1, the 20-entry pattern holds exactly one 2.
        EXPECT_EQ(std::count(ink.pattern.begin(), ink.pattern.end(), 2), c.second_share);
        // Spread out: never two second entries side by side, across the period's seam too.
        for (int k = 0; k < period; ++k) EXPECT_FALSE(ink.entry(k) == 2 && ink.entry(k + 1) == 2) << k;
    }
}

TEST(MonotoneCubic, PassesThroughTheKnotsWithoutOvershoot) {
    const std::array<double, 5> xs{-20, -10, 0, 10, 20};
    const std::array<double, 5> ys{133, 139, 141, 140, 136};
    // Each knot must be hit exactly.
    for (std::size_t i = 0; i < xs.size(); ++i) EXPECT_DOUBLE_EQ(monotone_cubic(xs, ys, xs[i]), ys[i]);
    // The highest knot is 141 at x = 0, and no point between the knots may go above it.
    for (double x = -20; x <= 20; x += 0.25) EXPECT_LE(monotone_cubic(xs, ys, x), 141.0) << x;
    // The data fall from 141 to 140 between x = 0 and 10, so without overshoot the curve stays at
    // or above 140 there.
    for (double x = 0; x <= 10; x += 0.25) EXPECT_GE(monotone_cubic(xs, ys, x), 140.0) << x;
}

}  // namespace
}  // namespace drawing
