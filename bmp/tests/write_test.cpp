// The writer against the frame files' fixed bytes: header values per file group, the two colour
// tables, and the two row codings on hand-worked rows, down to the files' last bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "bmp/bmp.h"
#include "bmp/tests/test_pictures.h"

namespace bmp {
namespace {

using Bytes = std::vector<std::uint8_t>;
using test::get32;
using test::pixel_data;

// 471 x 558 = 262,818 pixels per frame; the first factor is a size_t, so the product is computed
// in size_t.
constexpr std::size_t kFramePixels = std::size_t{471} * 558;

// Pixels given as (count, index) runs, so a row reads like its description.
Bytes runs(std::initializer_list<std::pair<int, int>> parts) {
    // runs({{2, 3}, {1, 9}}) gives 3 3 9.
    Bytes out;
    for (const auto& [count, index] : parts) out.insert(out.end(), static_cast<std::size_t>(count), static_cast<std::uint8_t>(index));
    return out;
}

// Starts with a: alternating(5, 3, 12) gives 3 12 3 12 3.
Bytes alternating(int count, std::uint8_t a, std::uint8_t b) {
    Bytes out;
    for (int i = 0; i < count; ++i) out.push_back(i % 2 == 0 ? a : b);
    return out;
}

Bytes concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

Bytes repeat(const Bytes& part, int times) {
    Bytes out;
    for (int i = 0; i < times; ++i) out.insert(out.end(), part.begin(), part.end());
    return out;
}

std::uint16_t get16(const Bytes& file, std::size_t at) {
    return static_cast<std::uint16_t>(file[at] | file[at + 1] << 8);
}

// An all-background frame: index 15 is white in the 16-colour table of files below 24, and 255 is
// white in the 3-3-2 table of the rest.
Bytes white_frame(int index) { return Bytes(kFramePixels, index < 24 ? 15 : 255); }

// The file groups: which files store which biClrUsed, colour table and row coding.
enum class Table { sixteen_colour, three_three_two };

// first and last bound the group's frame indices inclusively.
struct Group {
    int first, last;
    std::uint32_t clr_used;
    Table table;
    Coding coding;
};

// The ranges cover 0 to 71 without gaps or overlap; only frames 1 to 11 store biClrUsed 0 and use
// stretch coding.
constexpr Group kGroups[] = {
    {0, 0, 256, Table::sixteen_colour, Coding::pair},
    {1, 11, 0, Table::sixteen_colour, Coding::stretch},
    {12, 23, 256, Table::sixteen_colour, Coding::pair},
    {24, 47, 256, Table::three_three_two, Coding::pair},
    {48, 71, 256, Table::three_three_two, Coding::pair},
};

// Calls check(group, index) for each of the 72 files, with the file's group as the trace.
template <typename Check>
void for_every_file(Check check) {
    // Groups go in table order with indices counting upward, so the 72 files are visited from 0 to
    // 71, each once.
    for (const Group& group : kGroups) {
        for (int index = group.first; index <= group.last; ++index) {
            SCOPED_TRACE("frame " + std::to_string(index));
            check(group, index);
        }
    }
}

// Every header field is fixed for all 72 files apart from biClrUsed. bfSize and biSizeImage are
// checked against the actual length, so they must follow whatever size the group's coding
// produces.
TEST(WriteFrame, HeaderValuesFollowTheFileGroup) {
    for_every_file([](const Group& group, int index) {
        const Bytes file = write_frame(index, white_frame(index));
        ASSERT_GT(file.size(), 1078u);
        EXPECT_EQ(file[0], 'B');
        EXPECT_EQ(file[1], 'M');
        EXPECT_EQ(get32(file, 2), file.size());      // bfSize
        EXPECT_EQ(get16(file, 6), 0);                // bfReserved1
        EXPECT_EQ(get16(file, 8), 0);                // bfReserved2
        EXPECT_EQ(get32(file, 10), 1078u);           // bfOffBits
        EXPECT_EQ(get32(file, 14), 40u);             // biSize
        EXPECT_EQ(get32(file, 18), 471u);            // biWidth
        EXPECT_EQ(get32(file, 22), 558u);            // biHeight, bottom-up
        EXPECT_EQ(get16(file, 26), 1);               // biPlanes
        EXPECT_EQ(get16(file, 28), 8);               // biBitCount
        EXPECT_EQ(get32(file, 30), 1u);              // biCompression: RLE8
        EXPECT_EQ(get32(file, 34), file.size() - 1078);  // biSizeImage
        EXPECT_EQ(get32(file, 38), 0u);              // biXPelsPerMeter
        EXPECT_EQ(get32(file, 42), 0u);              // biYPelsPerMeter
        EXPECT_EQ(get32(file, 46), group.clr_used);  // biClrUsed
        EXPECT_EQ(get32(file, 50), 0u);              // biClrImportant
    });
}

struct Entry { int index; std::uint8_t r, g, b; };

// Entries are stored as blue, green, red, reserved from offset 54, so entry e's red is the byte at
// 54 + 4e + 2.
Entry stored_entry(const Bytes& file, int e) {
    const std::size_t at = 54 + 4 * static_cast<std::size_t>(e);
    return {e, file[at + 2], file[at + 1], file[at]};
}

void expect_entry(const Bytes& file, const Entry& want) {
    const Entry got = stored_entry(file, want.index);
    EXPECT_EQ((std::tuple{got.r, got.g, got.b}), (std::tuple{want.r, want.g, want.b})) << "entry " << want.index;
}

// Entries 16 to 255 of the 16-colour table are free; only these 16 are fixed.
constexpr Entry kSixteenColours[] = {
    {0, 0x00, 0x00, 0x00}, {1, 0x80, 0x00, 0x00}, {2, 0x00, 0x80, 0x00}, {3, 0x80, 0x80, 0x00},
    {4, 0x00, 0x00, 0x80}, {5, 0x80, 0x00, 0x80}, {6, 0x00, 0x80, 0x80}, {7, 0x80, 0x80, 0x80},
    {8, 0xc0, 0xc0, 0xc0}, {9, 0xff, 0x00, 0x00}, {10, 0x00, 0xff, 0x00}, {11, 0xff, 0xff, 0x00},
    {12, 0x00, 0x00, 0xff}, {13, 0xff, 0x00, 0xff}, {14, 0x00, 0xff, 0xff}, {15, 0xff, 0xff, 0xff},
};

// Entry e of the 3-3-2 table from the levels of its bits: red e div 32, green (e div 4) mod 8,
// blue e mod 4.
Entry three_three_two_entry(int e) {
    // The levels are 255k/7 and 255k/3, rounded. For entry 232, red level 232 / 32 = 7 gives 255,
    // green level 58 mod 8 = 2 gives 73 (0x49), and blue level 0 gives 0.
    constexpr std::uint8_t red_green[8] = {0, 36, 73, 109, 146, 182, 219, 255};
    constexpr std::uint8_t blue[4] = {0, 85, 170, 255};
    return {e, red_green[e / 32], red_green[(e / 4) % 8], blue[e % 4]};
}

// Only entries 0 to 15 are checked for the 16-colour table, against all 256 for the 3-3-2 table.
// Every entry's fourth, reserved byte must be 0.
TEST(WriteFrame, ColourTableFollowsTheFileGroup) {
    for_every_file([](const Group& group, int index) {
        const Bytes file = write_frame(index, white_frame(index));
        if (group.table == Table::sixteen_colour) {
            for (const Entry& want : kSixteenColours) expect_entry(file, want);
        } else {
            for (int e = 0; e < 256; ++e) expect_entry(file, three_three_two_entry(e));
        }
        for (std::size_t e = 0; e < 256; ++e) EXPECT_EQ(file[54 + 4 * e + 3], 0) << "entry " << e;
    });
}

// Spelled out by value as a cross-check on three_three_two_entry. For 236, red level 7 gives 255,
// green level 59 mod 8 = 3 gives 109 (0x6D), and blue gives 0.
TEST(WriteFrame, ThreeThreeTwoTableHoldsTheNamedColours) {
    const Entry named[] = {{0, 0x00, 0x00, 0x00}, {3, 0x00, 0x00, 0xff}, {224, 0xff, 0x00, 0x00},
                           {232, 0xff, 0x49, 0x00}, {236, 0xff, 0x6d, 0x00}, {252, 0xff, 0xff, 0x00},
                           {255, 0xff, 0xff, 0xff}};
    const Bytes file = write_frame(24, white_frame(24));
    for (const Entry& want : named) expect_entry(file, want);
}

// Row codings. Each picture is two copies of the row, so the codes show up twice: once closed by
// an end-of-line mark and once as the top row, closed as its coding closes it.

struct RowCase {
    const char* name;
    Coding coding;
    Bytes row;
    // The row's codes with no end-of-line or end-of-bitmap mark.
    Bytes codes;
};

std::vector<RowCase> row_cases() {
    // set1_row is 253 + 1 + 2 + 2 + 213 = 471 pixels. Pair coding gives FD FF, then an absolute
    // run of four (236 255 255 236), then the second 236 alone as 01 EC, then D5 FF for 213 of
    // 255.
    const Bytes set1_row = runs({{253, 255}, {1, 236}, {2, 255}, {2, 236}, {213, 255}});
    // A 471-pixel background row is 255 + 216, coded FF then D8. 300 alternating pixels go in pair
    // coding as absolute runs of 254 and 46, both even and unpadded. In stretch coding they go as
    // 255 and 45, each odd and followed by a 00 pad, so the second run starts with 12.
    return {
        {"background row, set 0", Coding::pair, runs({{471, 15}}), {0xFF, 0x0F, 0xD8, 0x0F}},
        {"background row, set 0, stretch", Coding::stretch, runs({{471, 15}}), {0xFF, 0x0F, 0xD8, 0x0F}},
        {"background row, sets 1 and 2", Coding::pair, runs({{471, 255}}), {0xFF, 0xFF, 0xD8, 0xFF}},
        {"pair, set 1: absolute run stops before a long run", Coding::pair, set1_row,
         {0xFD, 0xFF, 0x00, 0x04, 0xEC, 0xFF, 0xFF, 0xEC, 0x01, 0xEC, 0xD5, 0xFF}},
        {"pair, set 0: a pair before a long run goes as single pixels", Coding::pair,
         runs({{49, 15}, {1, 7}, {2, 3}, {166, 15}}),
         {0x31, 0x0F, 0x01, 0x07, 0x01, 0x03, 0x01, 0x03, 0xA6, 0x0F}},
        {"pair: three equal pixels at the row end stay in the absolute run", Coding::pair,
         runs({{109, 15}, {1, 3}, {3, 15}}), {0x6D, 0x0F, 0x00, 0x04, 0x03, 0x0F, 0x0F, 0x0F}},
        {"pair: absolute runs of 254 and 46", Coding::pair,
         concat({alternating(300, 3, 12), runs({{171, 255}})}),
         concat({{0x00, 0xFE}, alternating(254, 3, 12), {0x00, 0x2E}, alternating(46, 3, 12), {0xAB, 0xFF}})},
        {"pair: a pair inside an absolute run", Coding::pair, runs({{42, 15}, {1, 3}, {2, 15}, {1, 0}, {12, 15}}),
         {0x2A, 0x0F, 0x00, 0x04, 0x03, 0x0F, 0x0F, 0x00, 0x0C, 0x0F}},
        {"stretch: a pair breaks the stretch", Coding::stretch, runs({{42, 15}, {1, 3}, {2, 15}, {1, 0}, {12, 15}}),
         {0x2A, 0x0F, 0x01, 0x03, 0x02, 0x0F, 0x01, 0x00, 0x0C, 0x0F}},
        {"stretch: odd absolute run with its pad byte", Coding::stretch,
         runs({{12, 15}, {1, 7}, {1, 15}, {1, 3}, {109, 15}}),
         {0x0C, 0x0F, 0x00, 0x03, 0x07, 0x0F, 0x03, 0x00, 0x6D, 0x0F}},
        {"stretch: even absolute run without a pad byte", Coding::stretch,
         runs({{5, 15}, {1, 1}, {1, 2}, {1, 1}, {1, 2}, {5, 15}}),
         {0x05, 0x0F, 0x00, 0x04, 0x01, 0x02, 0x01, 0x02, 0x05, 0x0F}},
        {"stretch: a stretch of 2 goes as single pixels", Coding::stretch, runs({{10, 15}, {1, 9}, {1, 7}, {35, 15}}),
         {0x0A, 0x0F, 0x01, 0x09, 0x01, 0x07, 0x23, 0x0F}},
        {"stretch: a stretch longer than 255 is cut after 255", Coding::stretch,
         concat({alternating(300, 3, 12), runs({{171, 255}})}),
         concat({{0x00, 0xFF}, alternating(255, 3, 12), {0x00}, {0x00, 0x2D}, alternating(45, 12, 3), {0x00},
                 {0xAB, 0xFF}})},
        {"pair: an encoded run longer than 255 is cut after 255", Coding::pair, runs({{300, 7}, {1, 9}}),
         {0xFF, 0x07, 0x2D, 0x07, 0x01, 0x09}},
    };
}

// The picture is the row twice, so the expected data is the codes, an end-of-line, the codes
// again, then the top row's closing. The width comes from each row's length, so the cases need not
// be frame-wide.
TEST(WriteRows, CodesEachRowAsWorkedOut) {
    for (const RowCase& c : row_cases()) {
        SCOPED_TRACE(c.name);
        const int width = static_cast<int>(c.row.size());
        const Bytes pixels = concat({c.row, c.row});
        // Stretch coding closes the top row with end-of-line and then end-of-bitmap; pair coding
        // uses end-of-bitmap alone.
        const Bytes closing = c.coding == Coding::stretch ? Bytes{0x00, 0x00, 0x00, 0x01} : Bytes{0x00, 0x01};
        const Bytes expected = concat({c.codes, {0x00, 0x00}, c.codes, closing});
        EXPECT_EQ(pixel_data(write(pixels, width, 2, frame_palette(0), 256, c.coding)), expected);
    }
}

// pixels are top row first, so the last 471 are the bottom row. It must be coded first, then an
// end-of-line, then the next row as background FF FF D8 FF with its own end-of-line.
TEST(WriteFrame, BottomRowIsCodedFirst) {
    Bytes pixels = white_frame(24);
    const Bytes row = runs({{253, 255}, {1, 236}, {2, 255}, {2, 236}, {213, 255}});
    std::copy(row.begin(), row.end(), pixels.end() - frame_set::kWidth);
    const Bytes data = pixel_data(write_frame(24, pixels));
    const Bytes expected_start = {0xFD, 0xFF, 0x00, 0x04, 0xEC, 0xFF, 0xFF, 0xEC, 0x01, 0xEC, 0xD5, 0xFF,
                                  0x00, 0x00, 0xFF, 0xFF, 0xD8, 0xFF, 0x00, 0x00};
    ASSERT_GE(data.size(), expected_start.size());
    EXPECT_EQ(Bytes(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(expected_start.size())), expected_start);
}

// A white frame is nothing but background rows and end marks, so its whole pixel data is known.
TEST(WriteFrame, WhiteFramesEndAsEachCodingCloses) {
    const Bytes row0 = {0xFF, 0x0F, 0xD8, 0x0F};
    const Bytes eol = {0x00, 0x00};
    const Bytes eob = {0x00, 0x01};
    // Frame 1 is in the stretch group: all 558 rows are closed by end-of-line, followed by
    // end-of-bitmap.
    const Bytes stretch = pixel_data(write_frame(1, white_frame(1)));
    EXPECT_EQ(stretch, concat({repeat(concat({row0, eol}), 558), eob}));
    EXPECT_EQ(Bytes(stretch.end() - 8, stretch.end()), (Bytes{0xFF, 0x0F, 0xD8, 0x0F, 0x00, 0x00, 0x00, 0x01}));

    // Frame 0 is pair coded: 557 rows are closed by end-of-line, and the top row by end-of-bitmap
    // alone.
    const Bytes pair = pixel_data(write_frame(0, white_frame(0)));
    EXPECT_EQ(pair, concat({repeat(concat({row0, eol}), 557), row0, eob}));
    EXPECT_EQ(Bytes(pair.end() - 8, pair.end()), (Bytes{0x00, 0x00, 0xFF, 0x0F, 0xD8, 0x0F, 0x00, 0x01}));

    const Bytes row1 = {0xFF, 0xFF, 0xD8, 0xFF};
    // Frame 71 is pair coded with background 255.
    EXPECT_EQ(pixel_data(write_frame(71, white_frame(71))), concat({repeat(concat({row1, eol}), 557), row1, eob}));
}

TEST(WriteFrame, CodingFollowsTheFileGroup) {
    // The bottom row ends in a stretch of three unequal pixels: one absolute run in stretch
    // coding, single pixels in pair coding (fewer than 4 pixels remain in the row). The top row is
    // closed by an end-of-line mark before the end-of-bitmap mark in stretch coding only.
    for_every_file([](const Group& group, int index) {
        const std::uint8_t w = group.table == Table::sixteen_colour ? 0x0F : 0xFF;
        Bytes pixels = white_frame(index);
        // These three pixels end the bottom row, which is coded first. The 468 background pixels
        // before them come out as FF w D5 w, that is 255 + 213.
        pixels[kFramePixels - 3] = 3;
        pixels[kFramePixels - 2] = 7;
        pixels[kFramePixels - 1] = 9;
        const Bytes data = pixel_data(write_frame(index, pixels));
        ASSERT_GE(data.size(), 10u);
        const Bytes start(data.begin(), data.begin() + 10), end(data.end() - 4, data.end());
        if (group.coding == Coding::stretch) {
            EXPECT_EQ(start, (Bytes{0xFF, w, 0xD5, w, 0x00, 0x03, 0x03, 0x07, 0x09, 0x00}));
            EXPECT_EQ(end, (Bytes{0x00, 0x00, 0x00, 0x01}));
        } else {
            EXPECT_EQ(start, (Bytes{0xFF, w, 0xD5, w, 0x01, 0x03, 0x01, 0x07, 0x01, 0x09}));
            // In pair coding, the top row's last code, D8 w for 216 background pixels, is followed
            // directly by end-of-bitmap.
            EXPECT_EQ(end, (Bytes{0xD8, w, 0x00, 0x01}));
        }
    });
}

// Each call throws std::invalid_argument: 4 pixels for 3 x 1, a width of 0, biClrUsed 16, frame
// indices outside 0 to 71, and a frame given only 4 pixels.
TEST(Write, RejectsWhatNoFileCanHold) {
    const Bytes four(4, 15);
    EXPECT_THROW(write(four, 3, 1, frame_palette(0), 256, Coding::pair), std::invalid_argument);
    EXPECT_THROW(write(four, 0, 4, frame_palette(0), 256, Coding::pair), std::invalid_argument);
    EXPECT_THROW(write(four, 4, 1, frame_palette(0), 16, Coding::pair), std::invalid_argument);
    EXPECT_THROW(write_frame(-1, white_frame(0)), std::invalid_argument);
    EXPECT_THROW(write_frame(72, white_frame(0)), std::invalid_argument);
    EXPECT_THROW(write_frame(0, four), std::invalid_argument);
}

}  // namespace
}  // namespace bmp
