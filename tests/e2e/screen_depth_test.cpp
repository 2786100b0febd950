// Screens of every TrueColor depth show the frames, each colour kept to the bits the depth has;
// an 8-bit screen, which has no visual that the window can be drawn in, gets one line and an exit.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "session.h"

namespace e2e {
namespace {

struct Depth {
    int depth;
    ChannelBits colours;
};

void PrintTo(const Depth& depth, std::ostream* out) { *out << depth.depth; }

class ScreenDepth : public testing::TestWithParam<Depth> {};

TEST_P(ScreenDepth, ShowsTheFramesInTurn) {
    Session session(Screen{.depth = GetParam().depth, .colours = GetParam().colours});
    session.start();
    ASSERT_EQ(session.wait_for_frame([](int f) { return f == 1; }), 1) << session.error_output();
    EXPECT_EQ(session.wait_for_frame([](int f) { return f != 1; }), 2);
}

INSTANTIATE_TEST_SUITE_P(TrueColor, ScreenDepth,
                         testing::Values(Depth{16, {5, 6, 5}}, Depth{24, {8, 8, 8}},
                                         Depth{30, {10, 10, 10}}),
                         [](const testing::TestParamInfo<Depth>& info) {
                             return "Depth" + std::to_string(info.param.depth);
                         });

TEST(ScreenDepth, EightBitsEndsAtOnceWithOneLine) {
    Session session(Screen{.depth = 8});
    EXPECT_THROW(session.start(), std::runtime_error) << "a window showed";
    // start() gives up on a window as soon as the program has ended. The 3 s count from there,
    // not from the start: a sanitizer build under load takes seconds just to start.
    const auto status = session.wait_exit(3s);
    ASSERT_TRUE(status.has_value()) << "still running";
    EXPECT_NE(*status, 0);
    EXPECT_TRUE(session.x().viewable_windows().empty());
    const std::string text = session.error_output();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
    EXPECT_NE(text.find("depth 8"), std::string::npos) << text;
}

}  // namespace
}  // namespace e2e
