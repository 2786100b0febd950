// The 72 embedded frames as they must appear in the picture area's visible inner area, decoded
// with our own reader, so that a screenshot can be recognised as exactly one of them.
#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "colour_depth.h"

namespace e2e {

inline constexpr int kVisibleWidth = 468;
inline constexpr int kVisibleHeight = 550;

// 0xRRGGBB per pixel, top row first.
using Pixels = std::vector<std::uint32_t>;

// Rows of the visible area, from row y down.
struct Rows {
    int y;
    int height;
};

class ReferenceFrames {
public:
    // Colours as a screen with `colours` per channel shows them. Throws if two frames look the
    // same in the visible area.
    explicit ReferenceFrames(ChannelBits colours = {});
    // The index (0 to 71) of the frame that `shown` equals pixel for pixel, or -1.
    int identify(const Pixels& shown) const;

    // A few bands of rows tell all frames apart: reading back only the rows that hold them keeps
    // up with quick ticks where a whole screenshot could not.
    Rows probe_rows() const { return probe_rows_; }
    // The frame whose probe bands equal those in `rows`, the probe_rows() read back, or -1.
    int identify_by_probe(const Pixels& rows) const;

private:
    // A frame as colour-table indices of its visible area and its colours as pixels: a quarter
    // of the memory of whole pixels, and only one colour conversion per table entry.
    struct Frame {
        std::vector<std::uint8_t> indices;
        std::array<std::uint32_t, 256> colours;
    };

    std::vector<Frame> frames_;
    std::unordered_map<std::uint64_t, int> by_hash_;
    std::vector<Rows> probe_;
    Rows probe_rows_{};
    std::unordered_map<std::uint64_t, int> by_probe_;
};

}  // namespace e2e
