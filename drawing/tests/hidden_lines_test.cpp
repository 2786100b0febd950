// What the parts in front hide of the parts behind them: a hidden line must stop at a drawn edge,
// never in empty space (an opaque area whose side nobody drew reads as a broken line, not as a
// part in front); the lever's rim covers the housing's stroke x 289 over its measured stretch in
// set 0; and where a guide wall lies on the lower member's side, only the side shows.
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "drawing/drawing.h"
#include "drawing/tests/measures.h"
#include "drawing/parts.h"

namespace drawing {
namespace {

std::size_t index_of(int x, int y) {
    return static_cast<std::size_t>(y) * frame_set::kWidth + static_cast<std::size_t>(x);
}

// What one part does on its own at each pixel: draws it, makes it opaque (shows the background
// there over whatever lay there before), or leaves it alone.
enum Effect : std::uint8_t { kLeft, kDrawn, kOpaque };

// A canvas covered all over in another entry than `background`, on which what a part makes
// opaque shows.
Canvas covered(std::uint8_t background) {
    static std::map<std::uint8_t, Canvas> made;
    auto it = made.find(background);
    if (it == made.end()) {
        Canvas canvas(frame_set::kWidth, frame_set::kHeight, background);
        Chain everywhere;
        for (int y = 0; y < frame_set::kHeight; ++y)
            for (int x = 0; x < frame_set::kWidth; ++x) everywhere.push_back({x, y});
        canvas.stroke(everywhere, solid(static_cast<std::uint8_t>(background ^ 1)));
        it = made.emplace(background, canvas).first;
    }
    return it->second;
}

std::vector<std::uint8_t> effects(const FramePart& part, std::uint8_t background) {
    Canvas blank(frame_set::kWidth, frame_set::kHeight, background);
    part.draw(blank);
    Canvas over = covered(background);
    part.draw(over);
    std::vector<std::uint8_t> effect(blank.pixels().size(), kLeft);
    for (std::size_t i = 0; i < effect.size(); ++i) {
        if (blank.pixels()[i] != background) {
            effect[i] = kDrawn;
        } else if (over.pixels()[i] == background) {
            effect[i] = kOpaque;
        }
    }
    return effect;
}

// A frame taken apart: its parts back to front, what each does alone, and which part shows at
// each pixel of the whole frame (kNone where the background shows).
constexpr std::uint8_t kNone = 0xff;

struct Layers {
    std::vector<FramePart> parts;
    std::vector<std::vector<std::uint8_t>> effect;  // by part, by pixel
    std::vector<std::uint8_t> owner;

    explicit Layers(int index) : parts(frame_parts(index)) {
        const std::uint8_t background = inks_for_set(index / frame_set::kStepsPerSet).background;
        for (const FramePart& part : parts) effect.push_back(effects(part, background));
        owner.assign(effect.front().size(), kNone);
        for (std::size_t j = 0; j < parts.size(); ++j) {
            for (std::size_t i = 0; i < owner.size(); ++i) {
                if (effect[j][i] == kDrawn) {
                    owner[i] = static_cast<std::uint8_t>(j);
                } else if (effect[j][i] == kOpaque) {
                    owner[i] = kNone;
                }
            }
        }
        // Drawn part by part, the frame is the one the tool draws.
        const std::vector<std::uint8_t> frame = draw_frame(index);
        std::size_t differing = 0;
        for (std::size_t i = 0; i < owner.size(); ++i) differing += (owner[i] == kNone) != (frame[i] == background);
        EXPECT_EQ(differing, 0u) << "frame " << index;
    }

    std::size_t part(const std::string& name) const {
        for (std::size_t j = 0; j < parts.size(); ++j)
            if (name == parts[j].name) return j;
        ADD_FAILURE() << "no part named " << name;
        return 0;
    }
};

// The visible ends of part `behind`'s lines where a part in front hides the next pixel of the
// line, with no drawn pixel of any part in front of `behind` within 2 px: "x,y (hidden by the ...)".
std::vector<std::string> loose_ends(const Layers& frame, std::size_t behind) {
    constexpr int kReach = 2;
    std::vector<std::string> found;
    const std::vector<std::uint8_t>& line = frame.effect[behind];
    for (int y = 1; y + 1 < frame_set::kHeight; ++y) {
        for (int x = 1; x + 1 < frame_set::kWidth; ++x) {
            if (frame.owner[index_of(x, y)] != behind) continue;
            std::size_t hider = kNone;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const std::size_t q = index_of(x + dx, y + dy);
                    if (line[q] != kDrawn || frame.owner[q] != kNone) continue;
                    for (std::size_t j = behind + 1; j < frame.parts.size(); ++j)
                        if (frame.effect[j][q] == kOpaque) hider = j;
                }
            }
            if (hider == kNone) continue;
            bool at_edge = false;
            for (int dy = -kReach; dy <= kReach; ++dy) {
                for (int dx = -kReach; dx <= kReach; ++dx) {
                    const int qx = x + dx, qy = y + dy;
                    if (dx * dx + dy * dy > kReach * kReach || qx < 0 || qy < 0 || qx >= frame_set::kWidth ||
                        qy >= frame_set::kHeight) {
                        continue;
                    }
                    const std::uint8_t shown = frame.owner[index_of(qx, qy)];
                    at_edge = at_edge || (shown != kNone && shown > behind);
                }
            }
            if (!at_edge) {
                found.push_back(std::to_string(x) + "," + std::to_string(y) + " (hidden by the " +
                                frame.parts[hider].name + ")");
            }
        }
    }
    return found;
}

TEST(HiddenLines, EndAtADrawnEdgeOfAPartInFront) {
    for (int i = 0; i < frame_set::kFrames; ++i) {
        const Layers frame(i);
        for (std::size_t k = 0; k + 1 < frame.parts.size(); ++k) {
            const std::vector<std::string> ends = loose_ends(frame, k);
            if (ends.empty()) continue;
            std::string some;
            for (std::size_t e = 0; e < ends.size() && e < 4; ++e) some += " " + ends[e];
            ADD_FAILURE() << "frame " << i << ": the " << frame.parts[k].name << " ends in empty space at"
                          << some << (ends.size() > 4 ? " ..." : "");
        }
    }
}

TEST(HiddenLines, LeverRimCoversTheHousingStrokeX289FromY303To350InSet0) {
    for (int step = 0; step < frame_set::kStepsPerSet; ++step) {
        const Layers frame(step);
        const std::size_t housing = frame.part("housing");
        auto housing_at = [&](int y) { return frame.owner[index_of(289, y)] == housing; };
        for (int y = 303; y <= 350; ++y) EXPECT_FALSE(housing_at(y)) << "frame " << step << " y " << y;
        // Where the cam stays clear of the stroke, it shows just outside that stretch.
        if (step >= measures::kFirstRestStep) {
            EXPECT_TRUE(housing_at(301) || housing_at(302)) << "frame " << step;
            EXPECT_TRUE(housing_at(351) || housing_at(352)) << "frame " << step;
        }
    }
}

// No pixel of the housing's outline colour within 2.5 px of a long side of the lower member, along
// the stretch where a guide wall runs beside it (2 px short of either end).
TEST(HiddenLines, GuideWallsBesideTheMemberLeaveOnlyItsSide) {
    struct Side {
        std::size_t from, to;  // corners
        measures::Segment wall;
    };
    const std::array<Side, 2> sides{{{0, 3, measures::kLeftGuideWall}, {1, 2, measures::kRightGuideWall}}};
    for (int i = 0; i < frame_set::kFrames; ++i) {
        const int set = i / frame_set::kStepsPerSet;
        const std::vector<std::uint8_t> frame = draw_frame(i);
        const auto corners = measures::member_corners(measures::travel(set, i % frame_set::kStepsPerSet));
        std::vector<std::string> beside;
        for (const Side& side : sides) {
            const Vec a = corners[side.from], b = corners[side.to];
            const double length = std::hypot(b.x - a.x, b.y - a.y);
            const Vec u{(b.x - a.x) / length, (b.y - a.y) / length};
            auto along = [&](double x, double y) { return (x - a.x) * u.x + (y - a.y) * u.y; };
            const double first = std::max(0.0, along(side.wall.from.x, side.wall.from.y)) + 2;
            const double last = std::min(length, along(side.wall.to.x, side.wall.to.y)) - 2;
            for (int y = 0; y < frame_set::kHeight; ++y) {
                for (int x = 0; x < frame_set::kWidth; ++x) {
                    const double across = std::abs((x - a.x) * u.y - (y - a.y) * u.x);
                    const double at = along(x, y);
                    if (across <= 2.5 && at >= first && at <= last &&
                        measures::colours(set).outline.has(frame[index_of(x, y)])) {
                        beside.push_back(std::to_string(x) + "," + std::to_string(y));
                    }
                }
            }
        }
        std::string some;
        for (std::size_t e = 0; e < beside.size() && e < 4; ++e) some += " " + beside[e];
        EXPECT_TRUE(beside.empty()) << "frame " << i << ": " << beside.size()
                                    << " housing pixel(s) beside the member's side, at" << some;
    }
}

}  // namespace
}  // namespace drawing
