// A run-time error of the platform, as the program meets it with its window open: one line on
// standard error and an error box; then closing the box, SIGTERM or SIGINT ends the program with
// status 1, and nothing of it stays on screen however it ends, SIGKILL included.
#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "session.h"

namespace e2e {
namespace {

struct Ending {
    const char* name;
    void (*act)(Session&, Window box);
    int status;  // -1: killed by a signal
};

void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.name; }

class WhileTheErrorBoxIsUp : public testing::TestWithParam<Ending> {};

Window error_box(XClient& x) {
    for (const Window window : x.viewable_windows()) {
        if (x.net_name(window) == "QLM") return window;
    }
    return kNoWindow;
}

TEST_P(WhileTheErrorBoxIsUp, TheProgramEndsAndLeavesNothingOnScreen) {
    Session session;
    session.start(QLM_FAILING_PROGRAM);
    XClient& x = session.x();
    Window box = kNoWindow;
    ASSERT_TRUE(session.wait_for([&] { return (box = error_box(x)) != kNoWindow; }))
        << "no error box: " << session.error_output();
    EXPECT_EQ(session.error_output(), "qlm: cannot take the picture of Image5 (made to fail)\n");
    ASSERT_TRUE(session.running());

    GetParam().act(session, box);
    const auto status = session.wait_exit(10s);
    ASSERT_TRUE(status.has_value()) << "still running";
    EXPECT_EQ(*status, GetParam().status);
    EXPECT_TRUE(session.wait_for([&] { return x.viewable_windows().empty(); }, 10s))
        << "a window stays on screen";
}

INSTANTIATE_TEST_SUITE_P(
    Ways, WhileTheErrorBoxIsUp,
    testing::Values(Ending{"BoxClosed", [](Session& s, Window box) { s.x().send_delete_request(box); }, 1},
                    Ending{"Sigterm", [](Session& s, Window) { s.send_signal(SIGTERM); }, 1},
                    Ending{"Sigint", [](Session& s, Window) { s.send_signal(SIGINT); }, 1},
                    Ending{"Sigkill", [](Session& s, Window) { s.send_signal(SIGKILL); }, -1}),
    [](const testing::TestParamInfo<Ending>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
