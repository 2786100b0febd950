// The strict reader: round trips through both codings, both closings of the top row, and a table
// of malformed files, each rejected with what was wrong and the byte offset where it was found.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bmp/bmp.h"
#include "bmp/tests/test_pictures.h"

namespace bmp {
namespace {

using Bytes = std::vector<std::uint8_t>;
using test::with_pixel_data;

// Pixel data starts after the 14-byte file header, the 40-byte info header and 256 four-byte
// colour table entries: 14 + 40 + 1024 = 1078. Expected error offsets inside the pixel data are
// written relative to it, so kData + 4 is the fifth data byte.
constexpr std::size_t kData = test::kPixelOffset;

// Each size goes through both codings and both biClrUsed values. 1 x 1 is a single pixel, and 600
// is wider than one 255-pixel run count, so the writer must split runs and the reader must join
// them again.
TEST(Read, RoundTripsInBothCodings) {
    struct Size { int width, height; };
    for (const Size size : {Size{37, 23}, {1, 1}, {5, 2}, {600, 5}}) {
        const Bytes pixels = test::asymmetric_picture(size.width, size.height);
        for (const Coding coding : {Coding::stretch, Coding::pair}) {
            for (const std::uint32_t clr_used : {0u, 256u}) {
                SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height) +
                             (coding == Coding::stretch ? " stretch" : " pair") + " biClrUsed " +
                             std::to_string(clr_used));
                const Bytes file = write(pixels, size.width, size.height, frame_palette(30), clr_used, coding);
                const Bitmap bitmap = read(file, size.width, size.height);
                EXPECT_EQ(bitmap.width, size.width);
                EXPECT_EQ(bitmap.height, size.height);
                EXPECT_EQ(bitmap.pixels, pixels);
                EXPECT_EQ(bitmap.palette, frame_palette(30));
            }
        }
    }
}

// Indices 0, 1, 11, 12, 24 and 71 reach each of the five file groups in write_test.cpp. Frames
// below 24 use background 15 with the 16-colour set, and the rest use background 255 with the
// 3-3-2 set. read without a size expects a whole frame.
TEST(Read, FramesRoundTripWithTheirColourTables) {
    const std::uint8_t set0[] = {0, 3, 7, 9, 11, 12};
    const std::uint8_t set1[] = {0, 3, 224, 232, 236, 252};
    for (const int index : {0, 1, 11, 12, 24, 71}) {
        SCOPED_TRACE("frame " + std::to_string(index));
        const Bytes pixels = index < 24 ? test::stroke_frame(15, set0) : test::stroke_frame(255, set1);
        const Bitmap bitmap = read(write_frame(index, pixels));
        EXPECT_EQ(bitmap.width, frame_set::kWidth);
        EXPECT_EQ(bitmap.height, frame_set::kHeight);
        EXPECT_EQ(bitmap.pixels, pixels);
        EXPECT_EQ(bitmap.palette, frame_palette(index));
    }
}

// decode_into writes rows top row first at a pitch of 16 for an 11-pixel row. The 5 bytes past
// each row's end start as 0xAA and must still be 0xAA afterwards, so the decoder may touch only
// the first width bytes of each row.
TEST(Read, DecodesIntoRowsOfAWiderPitchAndLeavesThePaddingAlone) {
    constexpr int kWidth = 11, kHeight = 7, kPitch = 16;
    const Bytes pixels = test::asymmetric_picture(kWidth, kHeight);
    for (const Coding coding : {Coding::stretch, Coding::pair}) {
        const Bytes file = write(pixels, kWidth, kHeight, frame_palette(0), 256, coding);
        Bytes memory(kPitch * kHeight, 0xAA);
        const Info info = decode_into(file, memory.data(), kPitch, kWidth, kHeight);
        EXPECT_EQ(info.width, kWidth);
        EXPECT_EQ(info.height, kHeight);
        EXPECT_EQ(info.palette, frame_palette(0));
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kPitch; ++x) {
                const auto at = static_cast<std::size_t>(y * kPitch + x);
                // For example, row 2 column 12 lies in the padding and must read 0xAA, while row 2
                // column 3 must equal pixels[25].
                const std::uint8_t want = x < kWidth ? pixels[static_cast<std::size_t>(y * kWidth + x)] : 0xAA;
                EXPECT_EQ(memory[at], want) << "row " << y << " column " << x;
            }
        }
    }
}

// biClrUsed is the little-endian 32-bit field at offset 46, and write_frame(0) stores 256 there as
// 00 01 00 00. Clearing bytes 46 and 47 makes it 0, which for an 8-bit bitmap stands for the full
// 256-entry table, so both files must read to the same palette and pixels.
TEST(Read, ClrUsedZeroAndTwoFiftySixReadAlike) {
    const Bytes pixels = test::asymmetric_picture(frame_set::kWidth, frame_set::kHeight);
    Bytes zero = write_frame(0, pixels);
    zero[46] = 0;
    zero[47] = 0;
    const Bitmap a = read(zero);
    const Bitmap b = read(write_frame(0, pixels));
    EXPECT_EQ(a.pixels, b.pixels);
    EXPECT_EQ(a.palette, b.palette);
}

// Hand-made pixel data for a 4 × 2 picture. Row codes are given bottom row first.

const Bytes& base_file() {
    // A 4 x 2 picture of index 15 in pair coding, built once; its headers and colour table carry
    // the hand-made pixel data of the cases below.
    static const Bytes file = write(Bytes(8, 15), 4, 2, frame_palette(0), 256, Coding::pair);
    return file;
}

// Swaps in new pixel data with bfSize and biSizeImage matched, so only the codes themselves can
// make the read fail.
Bitmap read_data(const Bytes& data) { return read(with_pixel_data(base_file(), data), 4, 2); }

// Each case lists the bottom row's codes first, while pixels are top row first. In the first case,
// 04 05 gives the bottom row 5 5 5 5, 00 00 ends it, 04 06 gives 6 6 6 6, and 00 01 ends the
// bitmap. In the last case, 00 03 07 08 09 00 is an absolute run of three plus a zero pad byte
// that makes the run an even number of bytes.
TEST(Read, AcceptsEveryCodeTheFramesUse) {
    struct Case {
        const char* name;
        Bytes data;
        Bytes pixels;  // top row first
    };
    const Case cases[] = {
        {"encoded runs, top row closed by end-of-bitmap", {0x04, 0x05, 0x00, 0x00, 0x04, 0x06, 0x00, 0x01},
         {6, 6, 6, 6, 5, 5, 5, 5}},
        {"top row closed by end-of-line, then end-of-bitmap",
         {0x04, 0x05, 0x00, 0x00, 0x04, 0x06, 0x00, 0x00, 0x00, 0x01}, {6, 6, 6, 6, 5, 5, 5, 5}},
        {"runs split inside a row", {0x01, 0x01, 0x03, 0x02, 0x00, 0x00, 0x02, 0x03, 0x02, 0x04, 0x00, 0x01},
         {3, 3, 4, 4, 1, 2, 2, 2}},
        {"odd absolute run with its pad byte",
         {0x00, 0x03, 0x07, 0x08, 0x09, 0x00, 0x01, 0x0A, 0x00, 0x00, 0x00, 0x04, 0x01, 0x02, 0x03, 0x04, 0x00, 0x01},
         {1, 2, 3, 4, 7, 8, 9, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Bitmap bitmap = read_data(c.data);
        EXPECT_EQ(bitmap.pixels, c.pixels);
    }
}

// One malformed file, with the offset Error::offset() must report and a piece of text the message
// must contain.
struct BadCase {
    const char* name;
    Bytes file;
    std::size_t offset;
    const char* says;  // part of the message
};

// Overwrites only the listed bytes from `at` on and leaves the rest of a multi-byte field as it
// was. patched(22, {0xFE, 0xFF, 0xFF, 0xFF}) turns biHeight 2 into -2, and patched(30, {2}) sets
// biCompression to 2.
Bytes patched(std::size_t at, std::initializer_list<std::uint8_t> bytes) {
    Bytes file = base_file();
    std::copy(bytes.begin(), bytes.end(), file.begin() + static_cast<std::ptrdiff_t>(at));
    return file;
}

// Uses the base headers with other pixel data and matching sizes, so the header checks pass and
// the fault is found while decoding.
Bytes data_file(const Bytes& data) { return with_pixel_data(base_file(), data); }

// Offsets point at where the fault is found. That is a header field's own offset, or the file
// length when the file ends too early (600 for a file cut at 600 bytes). Inside the pixel data it
// is the start of the offending code, as kData + 2 for the end-of-line that closes a row after 3
// of 4 pixels.
std::vector<BadCase> bad_cases() {
    const Bytes& good = base_file();
    // One byte past what bfSize describes; bfSize is left unchanged, so the extra byte sits at
    // offset good.size().
    Bytes longer = good;
    longer.push_back(0);
    return {
        {"empty file", {}, 0, "inside the headers"},
        {"cut inside the colour table", Bytes(good.begin(), good.begin() + 600), 600, "inside the headers"},
        {"cut inside the pixel data", Bytes(good.begin(), good.end() - 1), good.size() - 1, "truncated"},
        {"a byte after the end given by bfSize", longer, good.size(), "follow the end of the file"},
        {"not BM", patched(0, {'B', 'A'}), 0, "bfType"},
        {"bfReserved1", patched(6, {1}), 6, "bfReserved1"},
        {"bfReserved2", patched(8, {0, 1}), 8, "bfReserved2"},
        {"bfOffBits", patched(10, {0x37}), 10, "bfOffBits"},
        {"biSize of a V5 header", patched(14, {124}), 14, "biSize"},
        {"biWidth", patched(18, {5}), 18, "biWidth is 5, expected 4"},
        {"biHeight top-down", patched(22, {0xFE, 0xFF, 0xFF, 0xFF}), 22, "biHeight is -2, expected 2"},
        {"biPlanes", patched(26, {2}), 26, "biPlanes"},
        {"biBitCount", patched(28, {4}), 28, "biBitCount"},
        {"biCompression RLE4", patched(30, {2}), 30, "biCompression"},
        {"biCompression none", patched(30, {0}), 30, "biCompression"},
        {"biSizeImage", patched(34, {9}), 34, "biSizeImage"},
        {"biXPelsPerMeter", patched(38, {0x13, 0x0B}), 38, "biXPelsPerMeter"},
        {"biYPelsPerMeter", patched(42, {0x13, 0x0B}), 42, "biYPelsPerMeter"},
        {"biClrUsed 16", patched(46, {16, 0}), 46, "biClrUsed is 16"},
        {"biClrImportant", patched(50, {1}), 50, "biClrImportant"},
        {"colour table fourth byte", patched(54 + 4 * 200 + 3, {0xFF}), 54 + 4 * 200 + 3, "entry 200"},
        {"no pixel data", data_file({}), kData, "without the end-of-bitmap"},
        {"odd byte at the end", data_file({0x04, 0x05, 0x00, 0x00, 0x04}), kData + 4, "inside a code"},
        {"encoded run crosses the row end", data_file({0x05, 0x05, 0x00, 0x00, 0x04, 0x06, 0x00, 0x01}), kData,
         "encoded run of 5 crosses"},
        {"encoded run after a full row", data_file({0x04, 0x05, 0x01, 0x05, 0x00, 0x00, 0x04, 0x06, 0x00, 0x01}),
         kData + 2, "crosses the end of row 0"},
        {"short row", data_file({0x03, 0x05, 0x00, 0x00, 0x04, 0x06, 0x00, 0x01}), kData + 2,
         "ends after 3 of 4 pixels"},
        {"empty row", data_file({0x04, 0x05, 0x00, 0x00, 0x00, 0x00, 0x04, 0x06, 0x00, 0x01}), kData + 4,
         "row 1 (counted from the bottom) ends after 0 of 4"},
        {"missing row", data_file({0x04, 0x05, 0x00, 0x00, 0x00, 0x01}), kData + 4, "1 of 2 rows complete"},
        {"top row short at the end", data_file({0x04, 0x05, 0x00, 0x00, 0x02, 0x06, 0x00, 0x01}), kData + 6,
         "end-of-bitmap mark in row 1"},
        {"delta mark", data_file({0x04, 0x05, 0x00, 0x02, 0x00, 0x01}), kData + 2, "delta"},
        {"a byte after the end-of-bitmap mark", data_file({0x04, 0x05, 0x00, 0x00, 0x04, 0x06, 0x00, 0x01, 0x00}),
         kData + 8, "1 bytes follow the end-of-bitmap"},
        {"no end-of-bitmap mark", data_file({0x04, 0x05, 0x00, 0x00, 0x04, 0x06}), kData + 6,
         "without the end-of-bitmap"},
        {"no end-of-bitmap after the top row's end-of-line", data_file({0x04, 0x05, 0x00, 0x00, 0x04, 0x06, 0x00, 0x00}),
         kData + 8, "without the end-of-bitmap"},
        {"a third row", data_file({0x04, 0x05, 0x00, 0x00, 0x04, 0x06, 0x00, 0x00, 0x04, 0x07, 0x00, 0x01}), kData + 8,
         "encoded run after the top row"},
        {"an absolute run after the top row",
         data_file({0x04, 0x05, 0x00, 0x00, 0x04, 0x06, 0x00, 0x00, 0x00, 0x04, 1, 2, 3, 4, 0x00, 0x01}), kData + 8,
         "absolute run after the top row"},
        {"a second end-of-line after the top row",
         data_file({0x04, 0x05, 0x00, 0x00, 0x04, 0x06, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01}), kData + 8,
         "end-of-line mark after the top row"},
        {"absolute run cut short", data_file({0x00, 0x04, 0x01, 0x02}), kData, "absolute run of 4 runs past"},
        {"odd absolute run without its pad byte", data_file({0x00, 0x03, 0x01, 0x02, 0x03}), kData,
         "absolute run of 3 runs past"},
        {"absolute run crosses the row end", data_file({0x00, 0x05, 1, 2, 3, 4, 5, 0, 0x00, 0x00}), kData,
         "absolute run of 5 crosses"},
        {"pad byte not 0", data_file({0x00, 0x03, 1, 2, 3, 9, 0x01, 0x04, 0x00, 0x00, 0x04, 0x06, 0x00, 0x01}),
         kData + 5, "pad byte"},
    };
}

// read must throw bmp::Error for every case; reaching ADD_FAILURE means the file was accepted. The
// expected offset must match both Error::offset() and the "at byte offset N" text of the message.
TEST(Read, RejectsMalformedFilesSayingWhatAndWhere) {
    for (const BadCase& c : bad_cases()) {
        SCOPED_TRACE(c.name);
        try {
            read(c.file, 4, 2);
            ADD_FAILURE() << "accepted";
        } catch (const Error& e) {
            EXPECT_EQ(e.offset(), c.offset) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("at byte offset " + std::to_string(c.offset)), std::string::npos)
                << e.what();
        }
    }
}

// A 6 x 3 file is read only when 6 x 3 is asked for. Without a size the reader expects the frame
// size, and a height of 4 differs from biHeight.
TEST(Read, RejectsAFileOfAnotherSize) {
    const Bytes file = write(test::asymmetric_picture(6, 3), 6, 3, frame_palette(0), 256, Coding::pair);
    EXPECT_THROW(read(file), Error);  // expects a whole frame
    EXPECT_THROW(read(file, 6, 4), Error);
    EXPECT_NO_THROW(read(file, 6, 3));
}

// Bad arguments throw std::invalid_argument, not Error: a pitch of 3 below the width of 4, null
// memory, and a width of 0. The 64-byte buffer exceeds the 8 bytes a 4 x 2 picture needs, so only
// the arguments cause each throw.
TEST(Read, RefusesMemoryTooSmallForTheRows) {
    const Bytes& file = base_file();
    Bytes memory(64);
    EXPECT_THROW(decode_into(file, memory.data(), 3, 4, 2), std::invalid_argument);
    EXPECT_THROW(decode_into(file, nullptr, 4, 4, 2), std::invalid_argument);
    EXPECT_THROW(decode_into(file, memory.data(), 4, 0, 2), std::invalid_argument);
}

}  // namespace
}  // namespace bmp
