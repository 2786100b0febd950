// Every way the program ends: Escape, a double-click and a close request end it with status 0;
// without a display it says so in one line and fails.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "session.h"

namespace e2e {
namespace {

// One way of ending the program, with the name used in the test's parameter label.
struct Ending {
    const char* name;
    void (*act)(Session&);
};

// Lets gtest print the case by its name.
void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.name; }

class EndsTheProgram : public testing::TestWithParam<Ending> {};

TEST_P(EndsTheProgram, AtOnceWithStatusZero) {
    Session session;
    session.start();
    // Frame 1 showing means the window is up and animating before the ending is tried.
    ASSERT_GE(session.wait_for_frame([](int f) { return f == 1; }), 0) << session.error_output();
    GetParam().act(session);
    const auto status = session.wait_exit();
    ASSERT_TRUE(status.has_value()) << "still running";
    EXPECT_EQ(*status, 0) << session.error_output();
}

INSTANTIATE_TEST_SUITE_P(
    Ways, EndsTheProgram,
    testing::Values(Ending{"Escape", [](Session& s) { s.key("Escape"); }},
                    Ending{"DoubleClick", [](Session& s) { s.move_to(200, 200); s.double_click(); }},
                    Ending{"CloseRequest", [](Session& s) { s.x().send_delete_request(s.window()); }}),
    [](const testing::TestParamInfo<Ending>& info) { return std::string(info.param.name); });

// No frame is waited for, so Escape must be handled even while the program is starting.
TEST(Ending, EscapeAsSoonAsTheWindowShowsEndsIt) {
    Session session;
    session.start();
    session.key("Escape");
    const auto status = session.wait_exit();
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(*status, 0) << session.error_output();
}

TEST(Ending, WithoutADisplayItSaysSoInOneLine) {
    // mkstemp creates the file and fills in the X characters; the descriptor is closed at once and
    // the name is kept.
    char name[] = "/tmp/qlm-e2e-XXXXXX";
    const int fd = mkstemp(name);
    ASSERT_GE(fd, 0);
    close(fd);
    // The three names are the environment variables through which a display could be found; the
    // test expects the program to find none and to write to the temporary file.
    Process program({QLM_PROGRAM}, {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}, name);
    const auto status = program.wait_exit(kPatience);
    std::ifstream file(name);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The file is removed before the assertions, so a failing ASSERT does not leave it behind.
    std::remove(name);
    ASSERT_TRUE(status.has_value());
    EXPECT_NE(*status, 0);
    // The message must be exactly one line, and it must mention the display.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
    EXPECT_NE(text.find("display"), std::string::npos) << text;
}

}  // namespace
}  // namespace e2e
