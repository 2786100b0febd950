// The keyboard commands through the real program: typed characters reach the window and the
// frames shown follow the steps, the set changes and the runs that they command.
#include <gtest/gtest.h>

#include <string>

#include "session.h"

namespace e2e {
namespace {

TEST(Keyboard, StepKeysHaltThenStepForwardAndBack) {
    Session session;
    const int halted = start_halted(session);
    ASSERT_GE(halted, 0) << session.error_output();
    EXPECT_EQ(set_of(halted), 0);

    struct Press {
        const char* keysym;
        int by;
    };
    int expected = halted;
    for (const Press press : {Press{"asterisk", 1}, Press{"period", 1}, Press{"slash", -1},
                              Press{"slash", -1}, Press{"slash", -1}}) {
        session.key(press.keysym);
        expected = step(expected, press.by);
        EXPECT_TRUE(session.settles_on(expected)) << press.keysym;
    }
}

TEST(Keyboard, NextSetKeysWalkTheSetsKeepingTheFrame) {
    Session session;
    const int halted = start_halted(session);
    ASSERT_GE(halted, 0) << session.error_output();
    const int frame = frame_in_set(halted);

    struct Press {
        const char* keysym;
        int set;
    };
    for (const Press press : {Press{"space", 1}, Press{"N", 2}, Press{"n", 1}, Press{"space", 0},
                              Press{"space", 1}}) {
        session.key(press.keysym);
        EXPECT_TRUE(session.settles_on(press.set * 24 + frame)) << press.keysym;
    }
}

// Watches the ticks until the run that a start key began shows: its double step, then one
// single step in the same direction. Only single steps of the old run may come before.
::testing::AssertionResult starts_run(Session& session, int direction, int old_direction) {
    const int double_step = (2 * direction + 24) % 24;
    const int single_step = (direction + 24) % 24;
    const int old_step = (old_direction + 24) % 24;
    Seen last = session.quick_look();
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    bool doubled = false;
    while (std::chrono::steady_clock::now() < deadline) {
        session.wait_for_put();
        const Seen shown = session.quick_look();
        if (shown.frame < 0 || shown.tick == last.tick) continue;
        if (last.frame < 0) {
            last = shown;
            continue;
        }
        if (shown.tick != last.tick + 1) {
            // Each tick of the slow start pace lasts long enough to be seen; a move over more
            // than one would tell nothing about a double step.
            return ::testing::AssertionFailure() << "missed ticks " << last.tick + 1 << " to " << shown.tick - 1;
        }
        const int move = ((shown.frame - last.frame) % 24 + 24) % 24;
        last = shown;
        if (set_of(shown.frame) != 0) return ::testing::AssertionFailure() << "left set 0 at " << shown.frame;
        if (!doubled && move == double_step) {
            doubled = true;
        } else if (doubled && move == single_step) {
            return ::testing::AssertionSuccess();
        } else if (doubled || move != old_step) {
            return ::testing::AssertionFailure() << "unexpected move by " << move << " to " << shown.frame;
        }
    }
    return ::testing::AssertionFailure() << "no run started";
}

TEST(Keyboard, StartKeysStartTheRunsTwoFramesAtOnce) {
    Session session;
    session.start();
    // The pointer stays put: ticks keep their slow start pace, so each one can be seen.
    ASSERT_EQ(session.wait_for_frame([](int f) { return f == 1; }), 1) << session.error_output();
    session.key("plus");
    EXPECT_TRUE(starts_run(session, +1, +1));
    session.key("minus");
    EXPECT_TRUE(starts_run(session, -1, +1));
    session.key("comma");
    EXPECT_TRUE(starts_run(session, +1, -1));
}

}  // namespace
}  // namespace e2e
