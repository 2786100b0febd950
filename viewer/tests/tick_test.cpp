// One tick of the animation loop from every motion state under every command, with the wraps at
// frames 0 and 23; a halted loop still showing and counting; the frame index kept inside frames.
#include <gtest/gtest.h>

#include "viewer/tests/fake_platform.h"

namespace qlm::testing {
namespace {

// A named triple of n, m and mm. A case places one before a tick and compares the state left after
// it.
struct Motion {
    const char* name;
    Num n, m, mm;
};

// n is 1 and m and mm are unset. The table expects this state to move +1 and stay as it is.
const Motion kStartRun{"start run", Num::i16(1), Num{}, Num{}};
const Motion kForward{"forward run", Num::i16(1), Num::i16(0), Num::i16(1)};
const Motion kBackward{"backward run", Num::i16(1), Num::i16(1), Num::i16(0)};
const Motion kHalted{"halted", Num::i16(0), Num::i16(0), Num::i16(0)};
const Motion kAllUnset{"all unset", Num{}, Num{}, Num{}};

// Places a state on the pump of tick 1 (with k = 0, so the counts are short) and returns the rig
// stopped at the pump of tick 2, which has taken that state, shown its frame and left its own.
void run_tick_from(Rig& rig, int l, int hl, const Motion& motion, Num command) {
    rig.at(tick_pump(1), [&rig, l, hl, motion, command] {
        auto& q = rig.qlm;
        q.k = Num::i16(0);
        q.l = Num::i16(static_cast<std::int16_t>(l));
        q.hl = Num::i16(static_cast<std::int16_t>(hl));
        q.n = motion.n;
        q.m = motion.m;
        q.mm = motion.mm;
        // An unset command leaves the motion's own n. Any set command overwrites n, and this is
        // how a command reaches the tick.
        if (command.kind() != Num::Kind::unset) {
            q.n = command;
        }
    });
    // Stopping at the pump of tick 2 means the tick under test has run exactly once. The run must
    // report stopped, not failed or ended.
    rig.platform.stop_at_pump = tick_pump(2);
    ASSERT_EQ(rig.run(), End::stopped);
}

TEST(Tick, EveryMotionStateUnderEveryCommand) {
    const Num none;
    struct Case {
        Motion before;
        Num command;
        int moves;
        Motion after;
    };
    // Each case is the state before, the command put into n, the frames moved and the state after.
    // For example, a forward run under command 2 moves 0 and halts, while a halted state under 2
    // moves +1 and stays halted.
    const Case cases[] = {
        {kStartRun, none, +1, kStartRun},
        {kStartRun, Num::i16(3), +2, kForward},
        {kStartRun, Num::i16(-1), -2, kBackward},
        {kStartRun, Num::i16(2), +1, kHalted},
        {kStartRun, Num::i16(-2), -1, kHalted},
        {kForward, none, +1, kForward},
        {kForward, Num::i16(3), +2, kForward},
        {kForward, Num::i16(-1), -2, kBackward},
        {kForward, Num::i16(2), 0, kHalted},
        {kForward, Num::i16(-2), 0, kHalted},
        {kBackward, none, -1, kBackward},
        {kBackward, Num::i16(3), +2, kForward},
        {kBackward, Num::i16(-1), -2, kBackward},
        {kBackward, Num::i16(2), 0, kHalted},
        {kBackward, Num::i16(-2), 0, kHalted},
        {kHalted, none, 0, kHalted},
        {kHalted, Num::i16(3), +2, kForward},
        {kHalted, Num::i16(-1), -2, kBackward},
        {kHalted, Num::i16(2), +1, kHalted},
        {kHalted, Num::i16(-2), -1, kHalted},
        {kAllUnset, none, 0, kAllUnset},
        {kAllUnset, Num::i16(3), +2, kForward},
        {kAllUnset, Num::i16(-1), -2, kBackward},
        {kAllUnset, Num::i16(2), +1, kHalted},
        {kAllUnset, Num::i16(-2), -1, kHalted},
    };
    // Frames 0, 1, 22 and 23 meet the wraps of every move of up to two frames.
    const int start_frames[] = {0, 1, 12, 22, 23};
    // Set 2 puts the expected frame at 48 + l, so the check also covers the 24 * hl offset.
    const int hl = 2;
    for (const auto& c : cases) {
        for (const int l : start_frames) {
            SCOPED_TRACE(std::string(c.before.name) + ", command " + describe(c.command) +
                         ", from frame " + std::to_string(l));
            Rig rig;
            run_tick_from(rig, l, hl, c.before, c.command);
            // Adding 24 before the modulo keeps the result non-negative. From frame 0 a move of -2
            // gives 22, and from frame 23 a move of +2 gives 25 % 24 = 1.
            const int expected_l = (l + c.moves + 24) % 24;
            // The described string includes the kind, so l must stay i16 after the move.
            EXPECT_EQ(describe(rig.qlm.l), "i16 " + std::to_string(expected_l));
            EXPECT_EQ(rig.platform.tick_frame(2), 24 * hl + expected_l);
            // These comparisons use described strings, so unset and 0 stay distinct. This is what
            // separates kAllUnset from kHalted.
            EXPECT_EQ(describe(rig.qlm.n), describe(c.after.n));
            EXPECT_EQ(describe(rig.qlm.m), describe(c.after.m));
            EXPECT_EQ(describe(rig.qlm.mm), describe(c.after.mm));
        }
    }
}

// In the halted state with k = 5, ticks 2 to 4 each show frame 1 and each count 6 steps, one for
// every whole number from 0 to 5.
TEST(Tick, HaltedStillShowsItsFrameAndCountsEveryTick) {
    Rig rig;
    rig.at(tick_pump(1), [&] {
        rig.qlm.n = kHalted.n;
        rig.qlm.m = kHalted.m;
        rig.qlm.mm = kHalted.mm;
        rig.qlm.k = Num::i16(5);
    });
    rig.platform.stop_at_pump = tick_pump(5);
    ASSERT_EQ(rig.run(), End::stopped);

    for (int tick = 2; tick <= 4; ++tick) {
        EXPECT_EQ(rig.platform.tick_frame(tick), 1) << "tick " << tick;
        EXPECT_EQ(rig.platform.tick_steps(tick), 6) << "tick " << tick;
    }
}

TEST(Tick, ChangedSetShowsTheSameFrameNumberInTheNewSet) {
    Rig rig;
    // With k = 0 each tick counts only one step.
    rig.at(tick_pump(1), [&] { rig.qlm.k = Num::i16(0); });
    // The space key pressed on tick 2's pump first shows on tick 3. There the frame has advanced
    // from 2 to 3 and the set has gone from 0 to 1, giving 24 + 3 = 27.
    rig.key(tick_pump(2), ' ');
    rig.platform.stop_at_pump = tick_pump(4);
    ASSERT_EQ(rig.run(), End::stopped);

    EXPECT_EQ(rig.platform.tick_frame(2), 2);
    EXPECT_EQ(rig.platform.tick_frame(3), 24 + 3);
}

TEST(Tick, FrameIndexOutsideTheStoreFailsBeforeAnyRead) {
    struct Case {
        int hl, l;
        bool fails;
    };
    // Valid indices run from 0 to 71. The case 2, 23 gives 71 and passes. The cases 2, 24 and 3, 0
    // both give 72, and 0, -1 and -1, 23 give negative indices, so all four fail.
    const Case cases[] = {{0, 0, false}, {2, 23, false}, {2, 24, true}, {3, 0, true},
                          {0, -1, true}, {-1, 23, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE("hl " + std::to_string(c.hl) + ", l " + std::to_string(c.l));
        Rig rig;
        // Halted, so the tick takes l as it is.
        rig.at(tick_pump(1), [&rig, c] {
            rig.qlm.k = Num::i16(0);
            rig.qlm.n = Num::i16(0);
            rig.qlm.hl = Num::i16(static_cast<std::int16_t>(c.hl));
            rig.qlm.l = Num::i16(static_cast<std::int16_t>(c.l));
        });
        // Stopping at tick 3 lets a passing case show tick 2's frame.
        rig.platform.stop_at_pump = tick_pump(3);
        const End end = rig.run();
        if (c.fails) {
            EXPECT_EQ(end, End::failed);
            // The failure message must name the computed index. For example, hl 2 with l 24 must
            // report "frame index 72".
            EXPECT_NE(rig.failure.find("frame index " + std::to_string(24 * c.hl + c.l)),
                      std::string::npos)
                << rig.failure;
            EXPECT_EQ(rig.platform.shown.size(), 2u);  // element 0 and tick 1 only
        } else {
            EXPECT_EQ(end, End::stopped);
            EXPECT_EQ(rig.platform.tick_frame(2), 24 * c.hl + c.l);
        }
    }
}

}  // namespace
}  // namespace qlm::testing
