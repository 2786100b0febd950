// The window drawn again whenever it needs it: after a size change from outside, which the
// program undoes, and after another window has covered it. The animation goes on throughout.
#include <gtest/gtest.h>

#include <string>

#include "session.h"

namespace e2e {
namespace {

struct Line {
    int x0, y0, x1, y1;  // inclusive
    std::uint32_t colour;
};

// The picture area's sunken border where the client area shows it; its bottom edge lies below.
constexpr Line kBorder[] = {
    {0, 0, 470, 0, 0x808080},   {471, 0, 471, 551, 0xFFFFFF}, {0, 1, 0, 551, 0x808080},
    {1, 1, 469, 1, 0x000000},   {1, 2, 1, 551, 0x000000},     {470, 1, 470, 551, 0xC0C0C0},
};

// Border pixels of the client area that do not show the border's colour there.
int border_faults(Session& session) {
    const Pixels client = session.x().capture(session.window(), 0, 0, 472, 552);
    if (client.size() != 472u * 552u) return -1;
    int faults = 0;
    for (const Line& line : kBorder) {
        for (int y = line.y0; y <= line.y1; ++y) {
            for (int x = line.x0; x <= line.x1; ++x) {
                faults += client[static_cast<std::size_t>(y * 472 + x)] != line.colour;
            }
        }
    }
    return faults;
}

// Waits for a frame, then for another: the event pump between the two has read everything
// that came before the first.
bool animation_goes_on(Session& session) {
    const int first = session.wait_for_frame([](int) { return true; });
    return first >= 0 && session.wait_for_frame([&](int f) { return f != first; }) >= 0;
}

struct Resize {
    const char* name;
    int width, height;
};

void PrintTo(const Resize& resize, std::ostream* out) { *out << resize.name; }

class OutsideResize : public testing::TestWithParam<Resize> {};

TEST_P(OutsideResize, IsUndoneAndTheWholeWindowDrawnAgain) {
    Session session;
    ASSERT_TRUE(start_at_pace(session, 2, 2)) << session.error_output();
    session.resize_from_outside(GetParam().width, GetParam().height);

    // Only a window of its own size can be read back.
    ASSERT_TRUE(session.wait_for([&] {
        const WindowGeometry now = session.x().geometry(session.window());
        return now.width == 472 && now.height == 552;
    })) << "the size stays changed: " << session.error_output();
    ASSERT_TRUE(animation_goes_on(session)) << session.error_output();
    EXPECT_EQ(border_faults(session), 0);
    EXPECT_TRUE(session.running());
    EXPECT_EQ(session.error_output(), "");
}

INSTANTIATE_TEST_SUITE_P(Sizes, OutsideResize,
                         testing::Values(Resize{"Larger", 500, 600}, Resize{"Smaller", 300, 200},
                                         Resize{"Equal", 472, 552}),
                         [](const testing::TestParamInfo<Resize>& info) { return std::string(info.param.name); });

TEST(Redraw, TheBorderComesBackAfterTheWindowWasCovered) {
    Session session;
    ASSERT_TRUE(start_at_pace(session, 2, 2)) << session.error_output();
    ASSERT_EQ(border_faults(session), 0);
    // The frames are drawn at every tick; the border only when the window is exposed.
    session.x().cover_briefly(session.window(), 0xFF0000);
    ASSERT_TRUE(animation_goes_on(session)) << session.error_output();
    EXPECT_EQ(border_faults(session), 0);
}

}  // namespace
}  // namespace e2e
