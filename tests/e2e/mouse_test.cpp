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

// Looks at this many ticks of a run show which way it goes.
constexpr std::size_t kRunTicks = 6;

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
        EXPECT_TRUE(session.settles_on(expected)) << move.x << "," << move.y;
    }

    std::this_thread::sleep_for(kApart);
    session.click();  // leave it: halted again, as on entering
    session.move_to(2, 200);
    EXPECT_TRUE(session.settles_on(expected));
    session.move_to(2, 2);
    EXPECT_TRUE(session.settles_on(expected));
}

TEST(Mouse, HeldButtonReportsMovesAboveTheWindow) {
    Session session;
    const int halted = start_halted(session);
    ASSERT_GE(halted, 0) << session.error_output();

    session.move_to(200, 100);
    session.click();  // enter mouse-step mode
    session.move_to(200, 120);
    EXPECT_TRUE(session.settles_on(step(halted, 1)));

    std::this_thread::sleep_for(kApart);
    session.press();
    session.move_to(200, -20);  // above the window: Y below the last one, a step back
    EXPECT_TRUE(session.settles_on(halted));
    session.move_to(-30, -60);
    EXPECT_TRUE(session.settles_on(step(halted, -1)));
    session.release();  // the release is a click: mouse-step mode ends
}

// Whether every tick in `seen` moved one frame back within one set.
::testing::AssertionResult runs_backward(const std::vector<Seen>& seen) {
    if (seen.size() < 4) return ::testing::AssertionFailure() << "only " << seen.size() << " ticks seen";
    for (std::size_t i = 1; i < seen.size(); ++i) {
        const long ticks = seen[i].tick - seen[i - 1].tick;
        const int back = ((seen[i - 1].frame - seen[i].frame) % 24 + 24) % 24;
        if (set_of(seen[i].frame) != set_of(seen[0].frame) || back != ticks % 24) {
            return ::testing::AssertionFailure() << "from " << seen[i - 1].frame << " to " << seen[i].frame
                                                 << " in " << ticks << " ticks";
        }
    }
    return ::testing::AssertionSuccess();
}

TEST(Mouse, LeavingMouseStepModeBringsBackTheSavedRun) {
    Session session;
    // The last visible pixel gives the slowest pace over the picture, close to mouse-step mode's.
    ASSERT_TRUE(start_at_pace(session, 469, 551)) << session.error_output();
    session.key("minus");
    session.wait_until_handled();
    EXPECT_TRUE(runs_backward(session.watch(kRunTicks)));

    session.click();              // enter: the run is saved and goes on until the pointer moves
    session.move_to(469, 500);    // the first move halts the run where it stands
    const int stopped = session.wait_until_halted();
    ASSERT_GE(stopped, 0);
    session.move_to(469, 530);
    EXPECT_TRUE(session.settles_on(step(stopped, 1)));

    std::this_thread::sleep_for(kApart);
    session.click();  // leave: the backward run again
    session.wait_until_handled();
    EXPECT_TRUE(runs_backward(session.watch(kRunTicks)));
}

}  // namespace
}  // namespace e2e
