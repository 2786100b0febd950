// The bitmap writer: headers, colour table and the two RLE8 row codings of the frame files.
// Every byte follows from the pixels, so a frame drawn twice is stored twice the same.
#include <algorithm>
#include <stdexcept>
#include <string>

#include "bmp/bmp.h"
#include "bmp/layout.h"

namespace bmp {
namespace {

using Row = std::span<const std::uint8_t>;

// A long run is 4 or more equal pixels; pair coding never lets an absolute run swallow one.
constexpr std::size_t kLongRun = 4;
constexpr std::size_t kMinAbsolute = 3;  // shorter absolute runs would collide with the escapes
constexpr std::size_t kMaxPairAbsolute = 254;

// The run at p: the pixel there and the equal pixels directly after it, up to the end of the row.
std::size_t run_at(Row row, std::size_t p) {
    std::size_t q = p + 1;
    while (q < row.size() && row[q] == row[p]) ++q;
    return q - p;
}

bool long_run_at(Row row, std::size_t p) {
    if (p + kLongRun > row.size()) return false;
    return row[p + 1] == row[p] && row[p + 2] == row[p] && row[p + 3] == row[p];
}

void put_encoded(std::vector<std::uint8_t>& out, std::size_t count, std::uint8_t index) {
    out.push_back(static_cast<std::uint8_t>(count));
    out.push_back(index);
}

void put_absolute(std::vector<std::uint8_t>& out, Row pixels) {
    out.push_back(layout::kEscape);
    out.push_back(static_cast<std::uint8_t>(pixels.size()));
    out.insert(out.end(), pixels.begin(), pixels.end());
    if (pixels.size() % 2 != 0) out.push_back(0);  // absolute runs end on a 16-bit boundary
}

// Writes the run at p as one encoded run of at most 255 and returns how many pixels it took,
// or 0 when the run at p is a single pixel.
std::size_t put_run(std::vector<std::uint8_t>& out, Row row, std::size_t p) {
    const std::size_t run = std::min(run_at(row, p), std::size_t{layout::kMaxRun});
    if (run < 2) return 0;
    put_encoded(out, run, row[p]);
    return run;
}

void code_stretch_row(std::vector<std::uint8_t>& out, Row row) {
    std::size_t p = 0;
    while (p < row.size()) {
        if (const std::size_t taken = put_run(out, row, p)) {
            p += taken;
            continue;
        }
        // The stretch: pixels that each differ from the next one; the row's last pixel counts as
        // differing. One longer than 255 goes out in pieces of 255 (no frame holds one).
        std::size_t end = p;
        while (end < row.size() && (end + 1 == row.size() || row[end] != row[end + 1])) ++end;
        const std::size_t stretch = std::min(end - p, std::size_t{layout::kMaxRun});
        if (stretch >= kMinAbsolute) {
            put_absolute(out, row.subspan(p, stretch));
            p += stretch;
        } else {
            put_encoded(out, 1, row[p]);
            ++p;
        }
    }
}

void code_pair_row(std::vector<std::uint8_t>& out, Row row) {
    std::size_t p = 0;
    while (p < row.size()) {
        if (const std::size_t taken = put_run(out, row, p)) {
            p += taken;
            continue;
        }
        // A long run close ahead: send the pixels before it one by one.
        std::size_t ahead = 0;
        for (std::size_t k = 1; k <= 3 && ahead == 0; ++k) {
            if (long_run_at(row, p + k)) ahead = k;
        }
        if (ahead != 0) {
            for (std::size_t i = 0; i < ahead; ++i) put_encoded(out, 1, row[p + i]);
            p += ahead;
            continue;
        }
        if (row.size() - p >= 4) {
            std::size_t count = 4;
            while (p + count + 2 <= row.size() && count + 2 <= kMaxPairAbsolute &&
                   !long_run_at(row, p + count) && !long_run_at(row, p + count + 1)) {
                count += 2;
            }
            put_absolute(out, row.subspan(p, count));
            p += count;
            continue;
        }
        put_encoded(out, 1, row[p]);
        ++p;
    }
}

void put_mark(std::vector<std::uint8_t>& out, std::uint8_t mark) {
    out.push_back(layout::kEscape);
    out.push_back(mark);
}

}  // namespace

std::vector<std::uint8_t> write(std::span<const std::uint8_t> pixels, int width, int height,
                                const Palette& palette, std::uint32_t clr_used, Coding coding) {
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument("bmp: picture size " + std::to_string(width) + " x " +
                                    std::to_string(height) + " is not positive");
    }
    const auto w = static_cast<std::size_t>(width);
    const auto h = static_cast<std::size_t>(height);
    if (pixels.size() != w * h) {
        throw std::invalid_argument("bmp: " + std::to_string(pixels.size()) + " pixels given for " +
                                    std::to_string(width) + " x " + std::to_string(height));
    }
    if (clr_used != 0 && clr_used != layout::kPaletteEntries) {
        throw std::invalid_argument("bmp: biClrUsed must be 0 or 256, not " + std::to_string(clr_used));
    }

    std::vector<std::uint8_t> file(layout::kPixelOffset, 0);
    file.reserve(layout::kPixelOffset + 32 * 1024);
    layout::put(file, layout::kBfType, layout::kMagic);
    layout::put(file, layout::kBfOffBits, layout::kPixelOffset);
    layout::put(file, layout::kBiSize, layout::kInfoHeaderSize);
    layout::put(file, layout::kBiWidth, static_cast<std::uint32_t>(width));
    layout::put(file, layout::kBiHeight, static_cast<std::uint32_t>(height));  // positive: bottom-up
    layout::put(file, layout::kBiPlanes, 1);
    layout::put(file, layout::kBiBitCount, layout::kBitCount);
    layout::put(file, layout::kBiCompression, layout::kRle8);
    layout::put(file, layout::kBiClrUsed, clr_used);
    for (std::size_t e = 0; e < layout::kPaletteEntries; ++e) {
        const std::size_t at = layout::kPaletteOffset + e * layout::kPaletteEntrySize;
        file[at] = palette[e].b;
        file[at + 1] = palette[e].g;
        file[at + 2] = palette[e].r;
    }

    for (std::size_t coded = 0; coded < h; ++coded) {
        const Row row = pixels.subspan((h - 1 - coded) * w, w);  // bottom row first
        const bool top = coded + 1 == h;
        if (coding == Coding::stretch) {
            code_stretch_row(file, row);
            put_mark(file, layout::kEndOfLine);
            if (top) put_mark(file, layout::kEndOfBitmap);
        } else {
            code_pair_row(file, row);
            put_mark(file, top ? layout::kEndOfBitmap : layout::kEndOfLine);
        }
    }

    layout::put(file, layout::kBfSize, static_cast<std::uint32_t>(file.size()));
    layout::put(file, layout::kBiSizeImage, static_cast<std::uint32_t>(file.size() - layout::kPixelOffset));
    return file;
}

std::vector<std::uint8_t> write_frame(int index, std::span<const std::uint8_t> pixels) {
    return write(pixels, frame_set::kWidth, frame_set::kHeight, frame_palette(index),
                 frame_clr_used(index), frame_coding(index));
}

}  // namespace bmp
