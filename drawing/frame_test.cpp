// The 72 drawn frames against the mechanism's own measures: the camshaft circle and the wall
// beside the cam's nose stay whole, nothing leaves the housing's bounds, each set keeps to its
// colour-table entries, roller, member and lever sit where their tables put them, and resting
// steps differ only where the cam turns.
#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "drawing/drawing.h"
#include "drawing/mechanism.h"
#include "drawing/roles.h"

namespace drawing {
namespace {

// One entry for every set and step, in the order draw_frame() numbers them.
constexpr int kFrames = kSetCount * kStepCount;

// Every frame is drawn once, on the first call, and cached for all tests. Later calls only index
// the cache, and the index is not range-checked.
const std::vector<std::uint8_t>& frame(int index) {
    static const std::vector<std::vector<std::uint8_t>> frames = [] {
        std::vector<std::vector<std::uint8_t>> all;
        for (int i = 0; i < kFrames; ++i) all.push_back(draw_frame(i));
        return all;
    }();
    return frames[static_cast<std::size_t>(index)];
}

// Frames are row-major with the top row first, so pixel (x, y) sits at y * kCanvasWidth + x.
// Callers keep x and y inside the canvas.
std::uint8_t at(int index, int x, int y) {
    return frame(index)[static_cast<std::size_t>(y * kCanvasWidth + x)];
}

// An ink may lay down any entry of its pattern, so a pixel counts as that ink if its entry appears
// anywhere in the pattern.
bool uses(const Ink& ink, std::uint8_t entry) {
    return std::find(ink.pattern.begin(), ink.pattern.end(), entry) != ink.pattern.end();
}

double distance(Vec a, double x, double y) { return std::hypot(x - a.x, y - a.y); }

// The circle is traced just as drawing traces it, so the same pixels are checked. ASSERT stops at
// the first gap.
TEST(Frames, CamshaftCircleIsWholeInEveryFrame) {
    const Chain circle = trace(circle_points(kShaftCentre, kShaftRadius), true);
    for (int i = 0; i < kFrames; ++i) {
        for (Pixel p : circle) ASSERT_EQ(at(i, p.x, p.y), 0) << "frame " << i << " at " << p.x << "," << p.y;
    }
}

// Column 430, rows 48 to 341, must be outline ink in every frame. Cam pixels right of x 300 must
// stay at 429 or less. At steps 21 and 22 they must reach exactly 429.
TEST(Frames, CamNeverReachesTheWallLineWhichStaysWhole) {
    for (int i = 0; i < kFrames; ++i) {
        const SetInks& inks = inks_for_set(i / kStepCount);
        for (int y = 48; y <= 341; ++y) ASSERT_TRUE(uses(inks.outline, at(i, 430, y))) << "frame " << i << " y " << y;
        int rightmost_cam = -1;
        for (int y = 48; y < 341; ++y) {
            for (int x = 300; x < 467; ++x) {
                // An entry shared by the cam and outline inks is not taken as cam.
                if (uses(inks.cam, at(i, x, y)) && !uses(inks.outline, at(i, x, y))) rightmost_cam = std::max(rightmost_cam, x);
            }
        }
        EXPECT_LE(rightmost_cam, 429) << "frame " << i;
        const int step = i % kStepCount;
        if (step == 21 || step == 22) {
            EXPECT_EQ(rightmost_cam, 429) << "frame " << i;
        }
    }
}

// The box around all non-background pixels: left at 3, right at 467, top at 47, and bottom at 548
// or above. Frame 5 reaches 548, and every step after 10 ends at 510.
TEST(Frames, DrawnPixelsStayWithinTheHousingBounds) {
    for (int i = 0; i < kFrames; ++i) {
        const std::uint8_t background = inks_for_set(i / kStepCount).background;
        int x0 = kCanvasWidth, x1 = -1, y0 = kCanvasHeight, y1 = -1;
        for (int y = 0; y < kCanvasHeight; ++y) {
            for (int x = 0; x < kCanvasWidth; ++x) {
                if (at(i, x, y) == background) continue;
                x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
        }
        EXPECT_EQ(x0, 3) << "frame " << i;
        EXPECT_EQ(x1, 467) << "frame " << i;
        EXPECT_EQ(y0, 47) << "frame " << i;
        EXPECT_LE(y1, 548) << "frame " << i;
        if (i == 5) {
            EXPECT_EQ(y1, 548);
        }
        if (i % kStepCount > 10) {
            EXPECT_EQ(y1, 510) << "frame " << i;
        }
    }
}

// Set 0 must use exactly its entries. Sets 1 and 2 may use any subset of theirs, and set 2's list
// is set 1's less five entries. std::includes needs sorted ranges, which std::set supplies.
TEST(Frames, EachSetKeepsToItsColourTableEntries) {
    const std::set<int> set0{0, 3, 7, 9, 11, 12, 15};
    const std::set<int> set1{0,   3,   80,  81,  82,  84,  85,  112, 113, 114, 116, 117,
                             118, 136, 137, 138, 140, 141, 142, 145, 146, 149, 150, 168,
                             169, 172, 173, 177, 181, 182, 224, 232, 236, 252, 255};
    std::set<int> set2 = set1;
    for (int e : {168, 169, 177, 181, 182}) set2.erase(e);
    for (int i = 0; i < kFrames; ++i) {
        const std::set<int> used(frame(i).begin(), frame(i).end());
        const int s = i / kStepCount;
        if (s == 0) {
            EXPECT_EQ(used, set0) << "frame " << i;
        } else {
            // Any set other than 0 and 1 is held to set2.
            const std::set<int>& allowed = s == 1 ? set1 : set2;
            EXPECT_TRUE(std::includes(allowed.begin(), allowed.end(), used.begin(), used.end())) << "frame " << i;
        }
    }
}

// Each roller-ink pixel within 60 px of the pose's roller centre must lie within 0.75 px of one of
// these radii, and each frame must have more than 300 such pixels.
TEST(Frames, RollerRingsAreCentredWhereThePoseTablePutsThem) {
    const std::array<double, 4> rings{35, 36.5, 49, 51};
    for (int i = 0; i < kFrames; ++i) {
        const Vec centre = pose(i / kStepCount, i % kStepCount).roller;
        const Ink& roller = inks_for_set(i / kStepCount).roller;
        int count = 0;
        for (int y = 0; y < kCanvasHeight; ++y) {
            for (int x = 0; x < kCanvasWidth; ++x) {
                const double d = distance(centre, x, y);
                if (d > 60 || !uses(roller, at(i, x, y))) continue;
                ++count;
                const bool on_ring = std::any_of(rings.begin(), rings.end(), [&](double r) { return std::abs(d - r) <= 0.75; });
                EXPECT_TRUE(on_ring) << "frame " << i << " at " << x << "," << y;
            }
        }
        EXPECT_GT(count, 300) << "frame " << i;
    }
}

// With travel t, each corner moves by t along (0.399, 0.917). For example, t = 10 takes corner 0
// to (210.99, 424.17), and member ink must lie in the 3 × 3 block around its nearest pixel.
TEST(Frames, LowerMemberIsMovedByItsTravel) {
    for (int i = 0; i < kFrames; ++i) {
        const Pose p = pose(i / kStepCount, i % kStepCount);
        const Member m = member_at(p.travel);
        const Ink& ink = inks_for_set(i / kStepCount).member;
        // Travel moves the rest corners along the member's axis, 23.5 degrees from the vertical.
        const std::array<Vec, 4> rest{{{207, 415}, {260, 392}, {294, 471}, {241, 494}}};
        for (std::size_t c = 0; c < 4; ++c) {
            const double x = rest[c].x + 0.399 * p.travel, y = rest[c].y + 0.917 * p.travel;
            EXPECT_NEAR(m.corners[c].x, x, 1e-9);
            EXPECT_NEAR(m.corners[c].y, y, 1e-9);
            const Pixel q = nearest_pixel({x, y});
            bool found = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) found = found || uses(ink, at(i, q.x + dx, q.y + dy));
            EXPECT_TRUE(found) << "frame " << i << " corner " << c;
        }
        // Every member-coloured pixel away from the roller lies on the member grown by a pixel.
        const Vec u{0.399, 0.917}, v{0.917, -0.399};
        for (int y = 0; y < kCanvasHeight; ++y) {
            for (int x = 0; x < kCanvasWidth; ++x) {
                // Pixels within 53 px of the roller are skipped. The rest are projected from
                // corner 0 onto u and v and must fall inside (-1, 87) × (-1, 59).
                if (!uses(ink, at(i, x, y)) || distance(p.roller, x, y) <= 53) continue;
                const double along = (x - m.corners[0].x) * u.x + (y - m.corners[0].y) * u.y;
                const double across = (x - m.corners[0].x) * v.x + (y - m.corners[0].y) * v.y;
                EXPECT_TRUE(along > -1 && along < 87 && across > -1 && across < 59)
                    << "frame " << i << " at " << x << "," << y;
            }
        }
    }
}

TEST(Frames, LeverPassesThroughItsPointsAtTheSetsAngle) {
    // Only step 11 of each set is checked: 11, 11 + kStepCount, and so on.
    for (int i = 11; i < kFrames; i += kStepCount) {
        const int s = i / kStepCount;
        const Ink& ink = inks_for_set(s).lever;
        for (const Vec& point : lever_points(s)) {
            // Each lever point more than 28 px from kRollerRest must have lever ink in the 3 × 3
            // block around its nearest pixel.
            if (distance(kRollerRest, point.x, point.y) < 28) continue;  // the eye circle runs over it
            const Pixel q = nearest_pixel(point);
            bool found = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) found = found || uses(ink, at(i, q.x + dx, q.y + dy));
            EXPECT_TRUE(found) << "set " << s << " point " << point.x << "," << point.y;
        }
    }
}

// Each set's frames after step 11 are compared with its step 11 frame. Every differing pixel must
// lie within kCamReachRadius of the shaft centre, and each set must differ somewhere.
TEST(Frames, RestingStepsDifferOnlyWhereTheCamReaches) {
    constexpr double kCamReachRadius = 141 + 1.5;
    for (int s = 0; s < kSetCount; ++s) {
        const int first = s * kStepCount + 11;
        int differing = 0;
        for (int i = first + 1; i < (s + 1) * kStepCount; ++i) {
            for (int y = 0; y < kCanvasHeight; ++y) {
                for (int x = 0; x < kCanvasWidth; ++x) {
                    if (at(i, x, y) == at(first, x, y)) continue;
                    ++differing;
                    EXPECT_LE(distance(kShaftCentre, x, y), kCamReachRadius) << "frame " << i << " at " << x << "," << y;
                }
            }
        }
        EXPECT_GT(differing, 0) << "set " << s;
    }
}

}  // namespace
}  // namespace drawing
