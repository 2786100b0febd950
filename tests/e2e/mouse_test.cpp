// The mouse commands through the real program: a click enters and leaves mouse-step mode, each
// pointer move in it steps one frame (down forward, up back), moves keep coming while the button
// is held outside the window, and leaving the mode brings back the motion saved on entering.
#include <gtest/gtest.h>

#include <thread>

#include "session.h"

namespace e2e {
namespace {

// Long enough between two clicks for them to count as two single clicks.
constexpr auto kApart = 800ms;

TEST(Mouse, MouseStepModeStepsOneFramePerMove) {
    Session session;
    const int halted = start_halted(session);
    ASSERT_GE(halted, 0) << session.error_output();

    session.click();  // enter mouse-step mode
    struct Move {
        int x, y, by;
    };
    int expected = halted;
    for (const Move move : {Move{2, 40, 1}, Move{2, 90, 1}, Move{2, 60, -1}, Move{50, 60, 1},
                            Move{50, 20, -1}}) {
        session.move_to(move.x, move.y);
        expected = step(expected, move.by);
        EXPECT_EQ(session.wait_until_still(), expected) << move.x << "," << move.y;
    }

    std::this_thread::sleep_for(kApart);
    session.click();  // leave it: halted again, as on entering
    session.move_to(2, 200);
    EXPECT_EQ(session.wait_until_still(), expected);
    session.move_to(2, 2);
    EXPECT_EQ(session.wait_until_still(), expected);
}

TEST(Mouse, HeldButtonReportsMovesAboveTheWindow) {
    Session session;
    const int halted = start_halted(session);
    ASSERT_GE(halted, 0) << session.error_output();

    session.move_to(200, 100);
    session.click();  // enter mouse-step mode
    session.move_to(200, 120);
    EXPECT_EQ(session.wait_until_still(), step(halted, 1));

    std::this_thread::sleep_for(kApart);
    session.press();
    session.move_to(200, -20);  // above the window: Y below the last one, a step back
    EXPECT_EQ(session.wait_until_still(), halted);
    session.move_to(-30, -60);
    EXPECT_EQ(session.wait_until_still(), step(halted, -1));
    session.release();  // the release is a click: mouse-step mode ends
}

// Whether every change in `seen` goes back, by fewer than half a turn.
::testing::AssertionResult runs_backward(const std::vector<int>& seen) {
    if (seen.size() < 4) return ::testing::AssertionFailure() << "only " << seen.size() << " frames";
    for (std::size_t i = 1; i < seen.size(); ++i) {
        const int back = ((seen[i - 1] - seen[i]) % 24 + 24) % 24;
        if (set_of(seen[i]) != set_of(seen[0]) || back < 1 || back > 11) {
            return ::testing::AssertionFailure() << "from " << seen[i - 1] << " to " << seen[i];
        }
    }
    return ::testing::AssertionSuccess();
}

TEST(Mouse, LeavingMouseStepModeBringsBackTheSavedRun) {
    Session session;
    // The last visible pixel gives the slowest pace over the picture, close to mouse-step mode's.
    ASSERT_TRUE(start_at_pace(session, 469, 551)) << session.error_output();
    session.key("minus");
    std::this_thread::sleep_for(300ms);  // past the tick that takes the command
    EXPECT_TRUE(runs_backward(session.watch(2s)));

    session.click();              // enter: the run is saved and goes on until the pointer moves
    session.move_to(469, 500);    // the first move halts the run where it stands
    const int stopped = session.wait_until_still();
    ASSERT_GE(stopped, 0);
    session.move_to(469, 530);
    EXPECT_EQ(session.wait_until_still(), step(stopped, 1));

    std::this_thread::sleep_for(kApart);
    session.click();  // leave: the backward run again
    EXPECT_TRUE(runs_backward(session.watch(2s)));
}

}  // namespace
}  // namespace e2e
