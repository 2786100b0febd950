// The strict reader: accepts the frame files' header values and the RLE8 codes they use, and
// nothing else. Every write into the caller's rows is checked against the row end first, so no
// input can make it touch memory outside them.
#include <cstring>
#include <string>

#include "bmp/bmp.h"
#include "bmp/layout.h"

namespace bmp {
namespace {

using File = std::span<const std::uint8_t>;

// Signed fields print as 32-bit signed numbers, so a stored 0xFFFFFDD2 shows as -558 instead of
// 4294966738.
std::string show(const layout::Field& field, std::uint32_t value) {
    return field.is_signed ? std::to_string(static_cast<std::int32_t>(value)) : std::to_string(value);
}

// The error's offset is the field's own offset, so a bad header value points at its first byte.
void expect(File file, const layout::Field& field, std::uint32_t wanted) {
    const std::uint32_t value = layout::get(file, field);
    if (value != wanted) {
        throw Error(std::string(field.name) + " is " + show(field, value) + ", expected " + show(field, wanted),
                    field.offset);
    }
}

// Checks every header field against the format and reads the colour table.
Palette read_headers(File file, int width, int height) {
    const std::size_t size = file.size();
    // kPixelOffset is 14 + 40 + 256 × 4 = 1078; with at least that many bytes present, every
    // header field and colour-table read below stays inside the file. The offset reported is where
    // the file ran out.
    if (size < layout::kPixelOffset) {
        throw Error("file ends after " + std::to_string(size) + " bytes, inside the headers or colour table",
                    size);
    }
    expect(file, layout::kBfType, layout::kMagic);
    const std::uint32_t bf_size = layout::get(file, layout::kBfSize);
    // bfSize must equal the file's length exactly: a larger value reports truncation at the real
    // end, a smaller one reports the extra bytes starting where bfSize says the file ends.
    if (bf_size > size) {
        throw Error("file is truncated: bfSize is " + std::to_string(bf_size) + " but the file has " +
                        std::to_string(size) + " bytes",
                    size);
    }
    if (bf_size < size) {
        throw Error(std::to_string(size - bf_size) + " bytes follow the end of the file given by bfSize " +
                        std::to_string(bf_size),
                    bf_size);
    }
    expect(file, layout::kBfReserved1, 0);
    expect(file, layout::kBfReserved2, 0);
    // The pixel data must start right after a full 256-entry colour table, even when biClrUsed is
    // 0.
    expect(file, layout::kBfOffBits, layout::kPixelOffset);
    expect(file, layout::kBiSize, layout::kInfoHeaderSize);
    expect(file, layout::kBiWidth, static_cast<std::uint32_t>(width));
    // Only the given positive height is accepted, so a negative (top-down) biHeight fails here and
    // rows are always stored bottom first.
    expect(file, layout::kBiHeight, static_cast<std::uint32_t>(height));
    expect(file, layout::kBiPlanes, 1);
    expect(file, layout::kBiBitCount, layout::kBitCount);
    expect(file, layout::kBiCompression, layout::kRle8);
    // Cannot underflow, since size is at least kPixelOffset by now.
    expect(file, layout::kBiSizeImage, static_cast<std::uint32_t>(size - layout::kPixelOffset));
    expect(file, layout::kBiXPelsPerMeter, 0);
    expect(file, layout::kBiYPelsPerMeter, 0);
    const std::uint32_t clr_used = layout::get(file, layout::kBiClrUsed);
    if (clr_used != 0 && clr_used != layout::kPaletteEntries) {  // 0 means all 256
        throw Error("biClrUsed is " + std::to_string(clr_used) + ", expected 0 or 256",
                    layout::kBiClrUsed.offset);
    }
    expect(file, layout::kBiClrImportant, 0);

    Palette palette;
    for (std::size_t e = 0; e < layout::kPaletteEntries; ++e) {
        const std::size_t at = layout::kPaletteOffset + e * layout::kPaletteEntrySize;
        // Entries are stored blue, green, red, then a zero byte, which is checked before the entry
        // is kept.
        if (file[at + 3] != 0) {
            throw Error("colour table entry " + std::to_string(e) + " has fourth byte " +
                            std::to_string(file[at + 3]) + ", expected 0",
                        at + 3);
        }
        palette[e] = {file[at + 2], file[at + 1], file[at]};
    }
    return palette;
}

// Rows are named as the file stores them, from the bottom, not as the caller's memory holds them.
std::string where(std::size_t row, std::size_t x) {
    return "row " + std::to_string(row) + " (counted from the bottom) at column " + std::to_string(x);
}

// Decodes the pixel data. `row` counts coded rows from the bottom; once it reaches `height`
// (the top row closed by an end-of-line mark) only the end-of-bitmap mark may follow.
void decode_pixels(File file, std::uint8_t* pixels, std::ptrdiff_t pitch, std::size_t width,
                   std::size_t height) {
    const std::uint8_t* data = file.data();
    const std::size_t end = file.size();
    std::size_t at = layout::kPixelOffset;
    std::size_t row = 0;
    std::size_t x = 0;
    // The first coded row is the picture's bottom row, so it goes to the caller's last row; each
    // end-of-line mark then moves one pitch up.
    std::uint8_t* line = pixels + static_cast<std::ptrdiff_t>(height - 1) * pitch;

    for (;;) {
        // at never passes end: every code below advances only by bytes already checked to exist,
        // so this subtraction cannot wrap.
        if (end - at < 2) {
            throw Error(at == end ? "pixel data ends without the end-of-bitmap mark"
                                  : "pixel data ends inside a code",
                        at);
        }
        const std::uint8_t first = data[at];
        const std::uint8_t second = data[at + 1];

        if (first != layout::kEscape) {  // encoded run
            if (row == height) throw Error("encoded run after the top row", at);
            // x never exceeds width, so width - x cannot wrap; with width 471 and x 470, a run of
            // 2 is rejected because only 1 pixel is left.
            if (first > width - x) {
                throw Error("encoded run of " + std::to_string(first) + " crosses the end of " +
                                where(row, x),
                            at);
            }
            if (first == 1) {
                line[x] = second;  // a stroke's single pixel: most codes in a frame
            } else {
                std::memset(line + x, second, first);
            }
            x += first;
            at += 2;
            continue;
        }

        switch (second) {
        case layout::kEndOfLine:
            // Once row reaches height, line is no longer moved, which keeps it from stepping above
            // the caller's first row; any code that would write then throws.
            if (row == height) throw Error("end-of-line mark after the top row", at);
            if (x != width) {
                throw Error("row " + std::to_string(row) + " (counted from the bottom) ends after " +
                                std::to_string(x) + " of " + std::to_string(width) + " pixels",
                            at);
            }
            ++row;
            x = 0;
            if (row < height) line -= pitch;
            at += 2;
            break;

        case layout::kEndOfBitmap: {
            // The top row is closed either by its own end-of-line mark or by this mark alone.
            const bool closed = (row == height && x == 0) || (row + 1 == height && x == width);
            if (!closed) {
                throw Error("end-of-bitmap mark in " + where(row, x) + ", " + std::to_string(row) +
                                " of " + std::to_string(height) + " rows complete",
                            at);
            }
            // Together with the bfSize check, this makes the end-of-bitmap mark the last two bytes
            // of the file.
            if (at + 2 != end) {
                throw Error(std::to_string(end - at - 2) + " bytes follow the end-of-bitmap mark", at + 2);
            }
            return;
        }

        case layout::kDelta:
            throw Error("delta mark, which this format does not use", at);

        // Counts 0, 1 and 2 are handled above, so `second` is 3 or more here; an odd count carries
        // one zero pad byte, so a run of 5 takes 2 + 5 + 1 = 8 bytes.
        default: {  // absolute run of `second` pixels, padded to an even length
            const std::size_t count = second;
            const std::size_t pad = count % 2;
            if (row == height) throw Error("absolute run after the top row", at);
            // The data is checked to exist before the row is checked, so a short file is reported
            // as a short file; end - at is at least 2 here, so the subtraction cannot wrap.
            if (end - at - 2 < count + pad) {
                throw Error("absolute run of " + std::to_string(count) + " runs past the end of the pixel data",
                            at);
            }
            if (count > width - x) {
                throw Error("absolute run of " + std::to_string(count) + " crosses the end of " +
                                where(row, x),
                            at);
            }
            if (pad != 0 && data[at + 2 + count] != 0) {
                throw Error("pad byte after an absolute run is " + std::to_string(data[at + 2 + count]) +
                                ", expected 0",
                            at + 2 + count);
            }
            std::memcpy(line + x, data + at + 2, count);
            x += count;
            at += 2 + count + pad;
            break;
        }
        }
    }
}

}  // namespace

// The offset is both written into the message and kept for callers that want it as a number.
Error::Error(const std::string& what, std::size_t offset)
    : std::runtime_error("bmp: " + what + " (at byte offset " + std::to_string(offset) + ")"),
      offset_(offset) {}

Info decode_into(std::span<const std::uint8_t> file, std::uint8_t* pixels, std::ptrdiff_t pitch, int width,
                 int height) {
    // Bad arguments are caller errors, so they throw std::invalid_argument, not bmp::Error, before
    // the file is looked at.
    if (width <= 0 || height <= 0 || pitch < width || pixels == nullptr) {
        throw std::invalid_argument("bmp: no room to decode into: " + std::to_string(width) + " x " +
                                    std::to_string(height) + " with pitch " + std::to_string(pitch));
    }
    // All headers are checked before any pixel is written, so a file with a bad header leaves the
    // caller's rows untouched.
    Info info{width, height, read_headers(file, width, height)};
    decode_pixels(file, pixels, pitch, static_cast<std::size_t>(width), static_cast<std::size_t>(height));
    return info;
}

Bitmap read(std::span<const std::uint8_t> file, int width, int height) {
    Bitmap bitmap;
    // For a size that is not positive the pixel vector stays empty, and decode_into rejects the
    // width or height.
    if (width > 0 && height > 0) {
        bitmap.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    }
    // The pitch equals the width, so rows are packed with no gap, as Bitmap::pixels expects.
    const Info info = decode_into(file, bitmap.pixels.data(), width, width, height);
    bitmap.width = info.width;
    bitmap.height = info.height;
    bitmap.palette = info.palette;
    return bitmap;
}

}  // namespace bmp
