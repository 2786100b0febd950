// The 72 drawn frames against the mechanism's measures: the camshaft circle and the wall beside
// the cam's nose stay whole, nothing leaves the housing's bounds, each set keeps to its
// colour-table entries, roller, member and lever (with its secondary edges) sit where the measured
// tables and the set's turn put them, and resting steps differ only where the cam turns.
#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "drawing/drawing.h"
#include "drawing/tests/measures.h"

namespace drawing {
namespace {

// A frame index packs set and step as set = index / 24, step = index % 24; for example, frame 29
// is set 1, step 5.
constexpr int kWidth = 471, kHeight = 558, kSets = 3, kSteps = 24, kFrames = kSets * kSteps;

// All 72 frames are drawn once, on first use, and shared by every test; `index` must lie in 0 to
// 71.
const std::vector<std::uint8_t>& frame(int index) {
    static const std::vector<std::vector<std::uint8_t>> frames = [] {
        std::vector<std::vector<std::uint8_t>> all;
        for (int i = 0; i < kFrames; ++i) all.push_back(draw_frame(i));
        return all;
    }();
    return frames[static_cast<std::size_t>(index)];
}

// Row-major lookup, y * 471 + x, with no bounds check, so callers keep x and y on the canvas.
std::uint8_t at(int index, int x, int y) { return frame(index)[static_cast<std::size_t>(y * kWidth + x)]; }

// Set 0 uses the sixteen-colour roles, while sets 1 and 2 share the 3-3-2 roles.
const measures::SetColours& colours_of(int index) { return measures::colours(index / kSteps); }

double distance(Vec a, double x, double y) { return std::hypot(x - a.x, y - a.y); }

// Whether a pixel of `role` lies within `reach` px (square) of the pixel nearest to `p`.
bool drawn_near(int index, Vec p, const measures::Role& role, int reach) {
    // Starts from the rounded point, so reach 1 searches the 3 by 3 block around it.
    const Pixel q = nearest_pixel(p);
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            if (role.has(at(index, q.x + dx, q.y + dy))) return true;
    return false;
}

TEST(Frames, CamshaftCircleIsWholeInEveryFrame) {
    // The circle is traced with the same `trace` the drawing uses, so a whole circle means every
    // chain pixel still holds entry 0 after all later parts are drawn.
    const Chain circle = trace(circle_points(measures::kShaftCentre, measures::kShaftRadius), true);
    for (int i = 0; i < kFrames; ++i) {
        for (Pixel p : circle) ASSERT_EQ(at(i, p.x, p.y), 0) << "frame " << i << " at " << p.x << "," << p.y;
    }
}

TEST(Frames, CamNeverReachesTheWallLineWhichStaysWhole) {
    for (int i = 0; i < kFrames; ++i) {
        const measures::SetColours& c = colours_of(i);
        // Column x 430 from y 48 to 341 must be outline-coloured in every frame, so no part erases
        // or overdraws the wall.
        for (int y = 48; y <= 341; ++y) ASSERT_TRUE(c.outline.has(at(i, 430, y))) << "frame " << i << " y " << y;
        int rightmost_cam = -1;
        for (int y = 48; y < 341; ++y) {
            for (int x = 300; x < 467; ++x) {
                // Cam-coloured pixels that also match the outline role are skipped, because they
                // belong to the wall or housing rather than to the cam.
                if (c.cam.has(at(i, x, y)) && !c.outline.has(at(i, x, y))) rightmost_cam = std::max(rightmost_cam, x);
            }
        }
        EXPECT_LE(rightmost_cam, 429) << "frame " << i;
        const int step = i % kSteps;
        // At steps 21 and 22 the cam's nose must reach x 429, right beside the wall, so the first
        // check cannot pass merely because the cam was drawn too small.
        if (step == 21 || step == 22) {
            EXPECT_EQ(rightmost_cam, 429) << "frame " << i;
        }
    }
}

// The bounding box of all non-background pixels must match the housing in every frame, while the
// bottom edge depends on the pose.
TEST(Frames, DrawnPixelsStayWithinTheHousingBounds) {
    for (int i = 0; i < kFrames; ++i) {
        const std::uint8_t background = colours_of(i).background;
        int x0 = kWidth, x1 = -1, y0 = kHeight, y1 = -1;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                if (at(i, x, y) == background) continue;
                x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
        }
        EXPECT_EQ(x0, 3) << "frame " << i;
        EXPECT_EQ(x1, 467) << "frame " << i;
        EXPECT_EQ(y0, 47) << "frame " << i;
        EXPECT_LE(y1, 548) << "frame " << i;
        // Frame 5 is set 0, step 5, where the member travels furthest (59 px); it is the one frame
        // expected to reach row 548.
        if (i == 5) {
            EXPECT_EQ(y1, 548);
        }
        // Steps 11 to 23 are at rest with travel 0, where the lowest drawn row is 510.
        if (i % kSteps >= measures::kFirstRestStep) {
            EXPECT_EQ(y1, 510) << "frame " << i;
        }
    }
}

TEST(Frames, EachSetKeepsToItsColourTableEntries) {
    // Set 0 must use exactly these seven entries, while sets 1 and 2 need only stay within their
    // lists.
    const std::set<int> set0{0, 3, 7, 9, 11, 12, 15};
    const std::set<int> set1{0,   3,   80,  81,  82,  84,  85,  112, 113, 114, 116, 117,
                             118, 136, 137, 138, 140, 141, 142, 145, 146, 149, 150, 168,
                             169, 172, 173, 177, 181, 182, 224, 232, 236, 252, 255};
    std::set<int> set2 = set1;
    // Set 2's allowed entries are set 1's without these five.
    for (int e : {168, 169, 177, 181, 182}) set2.erase(e);
    for (int i = 0; i < kFrames; ++i) {
        const std::set<int> used(frame(i).begin(), frame(i).end());
        const int s = i / kSteps;
        if (s == 0) {
            EXPECT_EQ(used, set0) << "frame " << i;
        } else {
            const std::set<int>& allowed = s == 1 ? set1 : set2;
            EXPECT_TRUE(std::includes(allowed.begin(), allowed.end(), used.begin(), used.end())) << "frame " << i;
        }
    }
}

TEST(Frames, RollerRingsAreCentredWhereThePoseTablePutsThem) {
    // Radii of the roller's four rings; each roller-coloured pixel within 60 px of the pose centre
    // must lie within 0.75 px of one of them.
    const std::array<double, 4> rings{35, 36.5, 49, 51};
    for (int i = 0; i < kFrames; ++i) {
        const Vec centre = measures::roller(i / kSteps, i % kSteps);
        const measures::Role& roller = colours_of(i).roller;
        int count = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const double d = distance(centre, x, y);
                if (d > 60 || !roller.has(at(i, x, y))) continue;
                ++count;
                const bool on_ring = std::any_of(rings.begin(), rings.end(), [&](double r) { return std::abs(d - r) <= 0.75; });
                EXPECT_TRUE(on_ring) << "frame " << i << " at " << x << "," << y;
            }
        }
        // Requiring more than 300 ring pixels stops the test from passing on a frame where the
        // rings are missing.
        EXPECT_GT(count, 300) << "frame " << i;
    }
}

TEST(Frames, LowerMemberIsMovedByItsTravel) {
    for (int i = 0; i < kFrames; ++i) {
        const int set = i / kSteps, step = i % kSteps;
        // Corners are moved from rest by the travel along the member's axis; for example, set 0
        // step 5 has travel 59, which shifts each corner by about (23.5, 54.1).
        const std::array<Vec, 4> corners = measures::member_corners(measures::travel(set, step));
        const measures::Role& member = colours_of(i).member;
        for (std::size_t c = 0; c < corners.size(); ++c) {
            EXPECT_TRUE(drawn_near(i, corners[c], member, 1)) << "frame " << i << " corner " << c;
        }
        // Every member-coloured pixel away from the roller lies on the member grown by a pixel.
        const Vec u = measures::kTravelPerPixel, v{u.y, -u.x};
        const Vec roller = measures::roller(set, step);
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                // Pixels within 53 px of the roller are skipped, since the outer ring at radius 51
                // may share the member's colour there.
                if (!member.has(at(i, x, y)) || distance(roller, x, y) <= 53) continue;
                const double along = (x - corners[0].x) * u.x + (y - corners[0].y) * u.y;
                const double across = (x - corners[0].x) * v.x + (y - corners[0].y) * v.y;
                // The member measures about 86 px along and 58 px across, so these bounds allow
                // one pixel of growth on every side.
                EXPECT_TRUE(along > -1 && along < 87 && across > -1 && across < 59)
                    << "frame " << i << " at " << x << "," << y;
            }
        }
    }
}

// At rest: the lever's outline passes through the set's own points, and these are set 1's points
// turned by the set's angle about the pivot; the secondary edges are set 1's turned the same way.
// Points under the eye circle, the link's bar or the lower member, drawn over the lever, are left out.
TEST(Frames, LeverAndItsSecondaryEdgesLieAtTheSetsTurn) {
    // True where a part drawn over the lever hides the point: within 28 px of the resting roller,
    // within 14 px of the roller-to-seat bar, or inside the resting member grown by 2 px.
    auto covered = [](Vec p) {
        const Vec a = measures::kRollerAtRest, b = measures::kSeatAtRest;
        const double length = distance(a, b.x, b.y);
        const double along = ((p.x - a.x) * (b.x - a.x) + (p.y - a.y) * (b.y - a.y)) / length;
        const double across = std::abs((p.x - a.x) * (b.y - a.y) - (p.y - a.y) * (b.x - a.x)) / length;
        const bool under_bar = along > 0 && along < length && across < 14;
        const auto& m = measures::kMemberAtRest;
        const Vec u = measures::kTravelPerPixel, v{u.y, -u.x};
        const double m_along = (p.x - m[0].x) * u.x + (p.y - m[0].y) * u.y;
        const double m_across = (p.x - m[0].x) * v.x + (p.y - m[0].y) * v.y;
        const bool under_member = m_along > -2 && m_along < 88 && m_across > -2 && m_across < 60;
        return distance(a, p.x, p.y) < 28 || under_bar || under_member;
    };
    for (int s = 0; s < kSets; ++s) {
        // Each set is checked at its first resting step only, since the frame test below requires
        // the later resting steps to match it away from the cam.
        const int i = s * kSteps + measures::kFirstRestStep;
        const measures::SetColours& c = colours_of(i);
        for (std::size_t k = 0; k < 25; ++k) {
            const Vec own = measures::kLeverPoints[static_cast<std::size_t>(s)][k];
            const Vec turned = measures::turned_from_set1(measures::kLeverPoints[1][k], s);
            // The measured points must agree with the stated turn to within 1.5 px before the
            // frame is checked against them.
            EXPECT_LE(distance(own, turned.x, turned.y), 1.5) << "set " << s << " point " << k + 1;
            if (covered(own)) continue;
            EXPECT_TRUE(drawn_near(i, own, c.lever, 1)) << "set " << s << " point " << k + 1;
        }
        std::vector<Vec> secondary(measures::kRimCurveInSet1.begin(), measures::kRimCurveInSet1.end());
        secondary.insert(secondary.end(), measures::kTabStrokesInSet1.begin(), measures::kTabStrokesInSet1.end());
        int seen = 0;
        for (const Vec& p : secondary) {
            const Vec turned = measures::turned_from_set1(p, s);
            if (covered(turned)) continue;
            ++seen;
            EXPECT_TRUE(drawn_near(i, turned, c.secondary, 1)) << "set " << s << " secondary " << p.x << "," << p.y;
        }
        // Of the nine secondary points, at least five must be visible, so covering cannot empty
        // the test.
        EXPECT_GE(seen, 5) << "set " << s;
    }
}

TEST(Frames, RestingStepsDifferOnlyWhereTheCamReaches) {
    // The cam's reach is 141 px from the shaft centre, plus 1.5 px slack for pixel rounding.
    constexpr double kCamReachRadius = 141 + 1.5;
    for (int s = 0; s < kSets; ++s) {
        const int first = s * kSteps + measures::kFirstRestStep;
        int differing = 0;
        // Each later resting step is compared with the set's first resting step, pixel by pixel.
        for (int i = first + 1; i < (s + 1) * kSteps; ++i) {
            for (int y = 0; y < kHeight; ++y) {
                for (int x = 0; x < kWidth; ++x) {
                    if (at(i, x, y) == at(first, x, y)) continue;
                    ++differing;
                    EXPECT_LE(distance(measures::kShaftCentre, x, y), kCamReachRadius)
                        << "frame " << i << " at " << x << "," << y;
                }
            }
        }
        // Some pixel must differ, which proves the cam really turns while the rest of the
        // mechanism stays still.
        EXPECT_GT(differing, 0) << "set " << s;
    }
}

}  // namespace
}  // namespace drawing
