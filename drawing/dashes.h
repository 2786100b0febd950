// The dashes that mark a turning circle: single pixels and short dashes along its traced chain,
// at places a small fixed generator picks, so that they fall the same way at every run.
#pragma once

#include <cstdint>
#include <vector>

#include "drawing/raster.h"

namespace drawing {

class Scatter {
public:
    explicit Scatter(std::uint64_t seed) : state_(seed) {}
    // A number from 0 to n - 1; 0 when n is less than 1 and there is nothing to choose from.
    int below(int n);

private:
    std::uint64_t state_;
};

// 15 to 20 single pixels and dashes of up to 5 px along the closed chain `circle`, one in each of
// as many equal stretches of it, at a place in its stretch that `scatter` picks. On a circle too
// small to give every dash a stretch of its own, neighbouring dashes share pixels.
std::vector<Chain> dashes_along(const Chain& circle, Scatter& scatter);

}  // namespace drawing
