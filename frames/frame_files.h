// The 72 frame files, assembled into the program at build time so that nothing is read from disk
// while it runs.
#pragma once

#include <cstdint>
#include <span>

namespace qlm {

// The whole file frameNN.bmp for `index` 0 to 71, byte for byte as committed in frames/.
// Throws std::out_of_range for any other index.
std::span<const std::uint8_t> frame_file(int index);

}  // namespace qlm
