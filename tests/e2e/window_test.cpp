// The window as the X server and a window manager see it, and what its picture area shows at
// the start: the sunken border and the frames of set 0 in turn.
#include <gtest/gtest.h>

#include <string>

#include "session.h"

namespace e2e {
namespace {

TEST(Window, HasItsCaptionSizePlaceAndFrameHints) {
    Session session;
    session.start();
    XClient& x = session.x();
    const Window window = session.window();

    EXPECT_EQ(x.name(window), kCaption);
    EXPECT_EQ(x.net_name(window), kCaption);
    EXPECT_EQ(std::string(kCaption).size(), 71u);

    const WindowGeometry where = x.geometry(window);
    EXPECT_EQ(where.width, 472);
    EXPECT_EQ(where.height, 552);
    EXPECT_EQ(where.x, (kScreenWidth - 472) / 2);
    EXPECT_EQ(where.y, (kScreenHeight - 552) / 2);

    // Motif hints: functions and decorations given; move only; border and title only.
    const std::vector<long> hints = x.cardinals(window, "_MOTIF_WM_HINTS");
    ASSERT_GE(hints.size(), 3u);
    EXPECT_EQ(hints[0], 1 | 2);
    EXPECT_EQ(hints[1], 4);
    EXPECT_EQ(hints[2], 2 | 8);

    const SizeHints size = x.size_hints(window);
    EXPECT_TRUE(size.has_min);
    EXPECT_TRUE(size.has_max);
    EXPECT_EQ(size.min_width, 472);
    EXPECT_EQ(size.max_width, 472);
    EXPECT_EQ(size.min_height, 552);
    EXPECT_EQ(size.max_height, 552);
}

TEST(Window, ShowsTheSunkenBorderAndTheFramesOfSetZeroInTurn) {
    Session session;
    session.start();

    // Loading shows frame 0; the first tick shows 1, and the start run goes on from there.
    ASSERT_EQ(session.wait_for_frame([](int f) { return f == 1; }), 1) << session.error_output();
    EXPECT_EQ(session.wait_for_frame([](int f) { return f != 1; }), 2);
    EXPECT_EQ(session.wait_for_frame([](int f) { return f != 2; }), 3);

    const Pixels client = session.x().capture(session.window(), 0, 0, 472, 552);
    ASSERT_EQ(client.size(), 472u * 552u);
    const auto at = [&](int x, int y) { return client[static_cast<std::size_t>(y * 472 + x)]; };
    constexpr std::uint32_t kDark = 0x808080, kBlack = 0, kLight = 0xC0C0C0, kWhite = 0xFFFFFF;
    // Top edge: outer dark line up to the last column, which the white right edge takes.
    for (int x = 0; x < 471; ++x) EXPECT_EQ(at(x, 0), kDark) << x;
    EXPECT_EQ(at(471, 0), kWhite);
    for (int x = 1; x < 470; ++x) EXPECT_EQ(at(x, 1), kBlack) << x;
    EXPECT_EQ(at(0, 1), kDark);
    EXPECT_EQ(at(470, 1), kLight);
    EXPECT_EQ(at(471, 1), kWhite);
    // The sides down to the last client row; the bottom edge lies below the client area.
    for (int y = 2; y < 552; ++y) {
        EXPECT_EQ(at(0, y), kDark) << y;
        EXPECT_EQ(at(1, y), kBlack) << y;
        EXPECT_EQ(at(470, y), kLight) << y;
        EXPECT_EQ(at(471, y), kWhite) << y;
    }
}

}  // namespace
}  // namespace e2e
