// Where each field of the frame files lies, how wide it is, and the little-endian helpers that put
// and get it. Shared by the writer and the reader so the two cannot disagree on an offset.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace bmp::layout {

struct Field {
    std::size_t offset;
    std::size_t width;  // 2 or 4 bytes
    const char* name;
    bool is_signed = false;
};

// BITMAPFILEHEADER, 14 bytes.
inline constexpr Field kBfType{0, 2, "bfType"};
inline constexpr Field kBfSize{2, 4, "bfSize"};
inline constexpr Field kBfReserved1{6, 2, "bfReserved1"};
inline constexpr Field kBfReserved2{8, 2, "bfReserved2"};
inline constexpr Field kBfOffBits{10, 4, "bfOffBits"};

// BITMAPINFOHEADER, 40 bytes.
inline constexpr Field kBiSize{14, 4, "biSize"};
inline constexpr Field kBiWidth{18, 4, "biWidth", true};
inline constexpr Field kBiHeight{22, 4, "biHeight", true};
inline constexpr Field kBiPlanes{26, 2, "biPlanes"};
inline constexpr Field kBiBitCount{28, 2, "biBitCount"};
inline constexpr Field kBiCompression{30, 4, "biCompression"};
inline constexpr Field kBiSizeImage{34, 4, "biSizeImage"};
inline constexpr Field kBiXPelsPerMeter{38, 4, "biXPelsPerMeter", true};
inline constexpr Field kBiYPelsPerMeter{42, 4, "biYPelsPerMeter", true};
inline constexpr Field kBiClrUsed{46, 4, "biClrUsed"};
inline constexpr Field kBiClrImportant{50, 4, "biClrImportant"};

inline constexpr std::size_t kFileHeaderSize = 14;
inline constexpr std::size_t kInfoHeaderSize = 40;
inline constexpr std::size_t kPaletteOffset = kFileHeaderSize + kInfoHeaderSize;
inline constexpr std::size_t kPaletteEntries = 256;
inline constexpr std::size_t kPaletteEntrySize = 4;  // blue, green, red, 0
inline constexpr std::size_t kPixelOffset = kPaletteOffset + kPaletteEntries * kPaletteEntrySize;

inline constexpr std::uint16_t kMagic = 0x4D42;  // "BM" read little-endian
inline constexpr std::uint32_t kRle8 = 1;
inline constexpr std::uint16_t kBitCount = 8;

// RLE8 codes: a count byte > 0 opens an encoded run; a 0 byte opens one of these escapes, or an
// absolute run when the byte after it is 3 or more.
inline constexpr std::uint8_t kEscape = 0;
inline constexpr std::uint8_t kEndOfLine = 0;
inline constexpr std::uint8_t kEndOfBitmap = 1;
inline constexpr std::uint8_t kDelta = 2;
inline constexpr int kMaxRun = 255;

// Puts `value` into `field`, in little-endian order; `file` must already reach past the field.
inline void put(std::vector<std::uint8_t>& file, const Field& field, std::uint32_t value) {
    for (std::size_t i = 0; i < field.width; ++i) {
        file[field.offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

// Gets `field` from `file`, which must reach past the field.
inline std::uint32_t get(std::span<const std::uint8_t> file, const Field& field) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < field.width; ++i) {
        value |= static_cast<std::uint32_t>(file[field.offset + i]) << (8 * i);
    }
    return value;
}

}  // namespace bmp::layout
