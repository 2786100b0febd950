// The 72 frame drawings of the cam mechanism: frame i shows lift setting i / 24 at cam step i % 24.
#pragma once

#include <cstdint>
#include <vector>

namespace drawing {

// Frame `index` (0 to 71) as 471 × 558 colour-table indices, top row first, left to right.
std::vector<std::uint8_t> draw_frame(int index);

}  // namespace drawing
