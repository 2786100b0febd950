// How a stroke is coloured: a short pattern of colour-table entries repeated along the stroke,
// pixel after pixel, so that a stroke mixes its entries in fixed shares and looks the same at
// every run.
#pragma once

#include <cstdint>
#include <vector>

namespace drawing {

struct Ink {
    std::vector<std::uint8_t> pattern;  // entry of the k-th pixel of a stroke: pattern[k % size]

    std::uint8_t entry(std::size_t k) const { return pattern[k % pattern.size()]; }
};

// One entry everywhere.
Ink solid(std::uint8_t entry);
// `first` and `second` in the shares first_share : second_share, the second spread as evenly as
// whole pixels allow over each period of first_share + second_share pixels.
Ink mixed(std::uint8_t first, int first_share, std::uint8_t second, int second_share);

}  // namespace drawing
