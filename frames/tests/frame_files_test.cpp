// The embedded frames are exactly the committed files frames/frame00.bmp to frame71.bmp.
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frames/frame_files.h"

namespace {

std::vector<std::uint8_t> read_committed(int index) {
    const std::string name = (index < 10 ? "/frame0" : "/frame") + std::to_string(index) + ".bmp";
    std::ifstream in(std::string(QLM_FRAMES_DIR) + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(FrameFiles, EachEmbeddedFileIsTheCommittedFile) {
    for (int i = 0; i < 72; ++i) {
        const auto embedded = qlm::frame_file(i);
        const std::vector<std::uint8_t> committed = read_committed(i);
        ASSERT_FALSE(committed.empty()) << "frame " << i;
        EXPECT_TRUE(std::equal(embedded.begin(), embedded.end(), committed.begin(), committed.end()))
            << "frame " << i;
    }
}

TEST(FrameFiles, IndexOutsideTheStoreThrows) {
    EXPECT_THROW(qlm::frame_file(-1), std::out_of_range);
    EXPECT_THROW(qlm::frame_file(72), std::out_of_range);
}

}  // namespace
