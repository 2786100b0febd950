// The embedded frames are exactly the committed files frames/frame00.bmp to frame71.bmp.
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frames/frame_files.h"
#include "frames/frame_set.h"

namespace {

// The directory comes from the QLM_FRAMES_DIR build definition. If the file fails to open, EXPECT
// records the failure and an empty vector comes back, which the caller's ASSERT then stops on.
std::vector<std::uint8_t> read_committed(int index) {
    const std::string name = frame_set::file_name(index);
    std::ifstream in(std::string(QLM_FRAMES_DIR) + "/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// std::equal with four iterators also compares lengths, so an embedded file that is too long or
// too short fails.
TEST(FrameFiles, EachEmbeddedFileIsTheCommittedFile) {
    for (int i = 0; i < 72; ++i) {
        const auto embedded = qlm::frame_file(i);
        const std::vector<std::uint8_t> committed = read_committed(i);
        ASSERT_FALSE(committed.empty()) << "frame " << i;
        EXPECT_TRUE(std::equal(embedded.begin(), embedded.end(), committed.begin(), committed.end()))
            << "frame " << i;
    }
}

TEST(FrameFiles, AreNamedByTheirPlaceInTheStore) {
    // Indices 9 and 10 sit on either side of the change from zero-padded names to two-digit ones.
    const std::pair<int, const char*> names[] = {
        {0, "frame00.bmp"}, {9, "frame09.bmp"}, {10, "frame10.bmp"}, {71, "frame71.bmp"}};
    for (const auto& [index, name] : names) EXPECT_EQ(frame_set::file_name(index), name);
}

TEST(FrameFiles, IndexOutsideTheStoreThrows) {
    // These are the nearest indices on either side of the valid range 0 to 71.
    EXPECT_THROW(qlm::frame_file(-1), std::out_of_range);
    EXPECT_THROW(qlm::frame_file(72), std::out_of_range);
}

}  // namespace
