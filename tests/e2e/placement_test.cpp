// Under a window manager that tells the frame it puts round a window, the whole window, frame
// and title bar included, opens centred on the screen; where it is taller than the screen, its
// title bar stays on it.
#include <gtest/gtest.h>

#include <string>

#include "session.h"

namespace e2e {
namespace {

struct Placement {
    const char* name;
    int width, height;
    bool fits;  // the whole window fits on the screen
};

void PrintTo(const Placement& placement, std::ostream* out) { *out << placement.name; }

class UnderAWindowManager : public testing::TestWithParam<Placement> {};

TEST_P(UnderAWindowManager, TheWholeWindowOpensCentred) {
    const Placement screen = GetParam();
    Session session(Screen{.width = screen.width, .height = screen.height, .window_manager = true});
    session.start();

    const std::vector<long> frame = session.x().cardinals(session.window(), "_NET_FRAME_EXTENTS");
    ASSERT_EQ(frame.size(), 4u);
    const long left = frame[0], right = frame[1], top = frame[2], bottom = frame[3];
    ASSERT_GT(top, 0) << "no title bar";
    const WindowGeometry client = session.x().geometry(session.window());
    const long whole_x = client.x - left, whole_y = client.y - top;
    const long whole_width = 472 + left + right, whole_height = 552 + top + bottom;
    EXPECT_EQ(client.width, 472);
    EXPECT_EQ(client.height, 552);

    EXPECT_NEAR(whole_x, (screen.width - whole_width) / 2.0, 1.0);
    ASSERT_EQ(whole_height <= screen.height, screen.fits);
    if (screen.fits) {
        EXPECT_NEAR(whole_y, (screen.height - whole_height) / 2.0, 1.0);
        // Only a window wholly on the screen can be read back.
        EXPECT_EQ(session.wait_for_frame([](int f) { return f == 1; }), 1) << session.error_output();
    } else {
        EXPECT_EQ(whole_y, 0) << "the title bar is not at the top of the screen";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, UnderAWindowManager,
                         testing::Values(Placement{"Large", 1280, 1024, true},
                                         Placement{"Small", 640, 480, false}),
                         [](const testing::TestParamInfo<Placement>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
