// Hands out the frame files that the generated frame_data.cpp assembles into the program: one
// block of bytes and the offsets of the files in it, the last being the block's end.
#include "frames/frame_files.h"

#include <stdexcept>

#include "frames/frame_set.h"

extern "C" const std::uint8_t qlm_frame_blob[];
extern "C" const std::uint32_t qlm_frame_offsets[frame_set::kFrames + 1];

namespace qlm {

std::span<const std::uint8_t> frame_file(int index) {
    if (index < 0 || index >= frame_set::kFrames) throw std::out_of_range("frame_file: index is not 0 to 71");
    const auto i = static_cast<std::size_t>(index);
    return {qlm_frame_blob + qlm_frame_offsets[i], qlm_frame_offsets[i + 1] - qlm_frame_offsets[i]};
}

}  // namespace qlm
