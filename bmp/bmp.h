// The 8-bit RLE8 Windows bitmap files that carry QLM's 72 frames: the writer that codes a frame
// byte for byte as the program stores it, and a strict reader that accepts exactly those files
// and says what is wrong, and where, with anything else.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "frames/frame_set.h"

namespace bmp {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

using Palette = std::array<Rgb, 256>;

// The two ways the frame files code their rows. Stretch coding sends every run of unequal pixels
// of 3 or more as one absolute run and closes the top row with an end-of-line mark; pair coding
// sends only even absolute runs that stop short of long runs and closes the top row with the
// end-of-bitmap mark alone.
enum class Coding { stretch, pair };

// How frame file `index` (0 to 71) is stored: the colour table of its set, the biClrUsed value
// (0 or 256) and the coding of its group.
const Palette& frame_palette(int index);
std::uint32_t frame_clr_used(int index);
Coding frame_coding(int index);

// A whole bitmap file for `pixels` (width × height colour-table indices, top row first, left to
// right). `clr_used` is 0 or 256; either way all 256 entries of `palette` are stored.
// Throws std::invalid_argument when the size, the pixel count or `clr_used` is not one of those.
std::vector<std::uint8_t> write(std::span<const std::uint8_t> pixels, int width, int height,
                                const Palette& palette, std::uint32_t clr_used, Coding coding);

// The file frameNN.bmp for frame `index` (0 to 71) with its 471 × 558 `pixels`.
std::vector<std::uint8_t> write_frame(int index, std::span<const std::uint8_t> pixels);

// A file the reader rejects: what() names what was wrong and the byte offset where it was found.
class Error : public std::runtime_error {
public:
    Error(const std::string& what, std::size_t offset);
    std::size_t offset() const noexcept { return offset_; }

private:
    std::size_t offset_;
};

struct Info {
    int width = 0;
    int height = 0;
    Palette palette{};
};

struct Bitmap {
    int width = 0;
    int height = 0;
    Palette palette{};
    std::vector<std::uint8_t> pixels;  // width × height indices, top row first
};

// Decodes `file`, which must be a bitmap of exactly `width` × `height` in the frames' format, into
// caller memory: row y (0 = top) goes to pixels + y × pitch, `width` bytes of it; the bytes between
// `width` and `pitch` are left alone. `pitch` must be at least `width`, and the memory must hold
// `height` rows of it. Throws bmp::Error for any file the format does not allow, before it would
// touch memory outside those rows; the rows may then be partly written.
Info decode_into(std::span<const std::uint8_t> file, std::uint8_t* pixels, std::ptrdiff_t pitch,
                 int width = frame_set::kWidth, int height = frame_set::kHeight);

// The same checks, into a Bitmap of its own.
Bitmap read(std::span<const std::uint8_t> file, int width = frame_set::kWidth,
            int height = frame_set::kHeight);

}  // namespace bmp
