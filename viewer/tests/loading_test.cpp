// Events delivered while the frames load: what they leave when the animation loop starts, and how
// the loop then goes on.
#include <gtest/gtest.h>

#include <map>

#include "viewer/tests/fake_platform.h"

namespace qlm::testing {
namespace {

using Script = std::function<void(Rig&)>;

// Events sit on loading pumps only and the run stops at tick 1's pump, so what is checked is the
// start state plus the first tick. The start state overwrites n, k, hl and updo, so keys and
// normal-mode moves during loading leave nothing behind.
TEST(Loading, WhatEventsLeaveWhenTheLoopStarts) {
    struct Case {
        const char* name;
        Script script;
        std::map<std::string, std::string> differs;  // from the state of a start with no events
    };
    // nm flips with each click, odd counts leaving i16 1 and even i16 0; a click copies n into n1,
    // so a motion key before it survives there, '+' as 3 and '-' as -1.
    const Case cases[] = {
        {"no events", [](Rig&) {}, {}},
        {"next-set keys", [](Rig& r) { r.key(1, ' '); r.key(5, 'N'); r.key(9, 'n'); }, {}},
        {"pointer moves in normal mode", [](Rig& r) { r.move(2, 3.0f, 4.0f); }, {}},
        {"motion keys", [](Rig& r) { r.key(3, '+'); r.key(4, '/'); }, {}},
        {"one click", [](Rig& r) { r.click(10); }, {{"nm", "i16 1"}}},
        {"two clicks", [](Rig& r) { r.click(10); r.click(20); }, {{"nm", "i16 0"}}},
        {"start forward, then a click",
         [](Rig& r) { r.key(10, '+'); r.click(10); },
         {{"nm", "i16 1"}, {"n1", "i16 3"}}},
        {"start backward, then a click in a later pump",
         [](Rig& r) { r.key(5, '-'); r.click(10); },
         {{"nm", "i16 1"}, {"n1", "i16 -1"}}},
        {"a click, then a move",
         [](Rig& r) { r.click(10); r.move(20, 1.0f, 4.0f); },
         {{"nm", "i16 1"}, {"yyy", "f32 4.000000"}}},
        // The move's step command is put back out of n1 by the leaving click, so it never gets there.
        {"a click, a move, a click",
         [](Rig& r) { r.click(10); r.move(20, 1.0f, 4.0f); r.click(30); },
         {{"nm", "i16 0"}, {"yyy", "f32 4.000000"}}},
        {"start forward, a click, a step key, a click",
         [](Rig& r) { r.key(5, '+'); r.click(10); r.key(15, '/'); r.click(20); },
         {{"nm", "i16 0"}, {"n1", "i16 3"}}},
        {"three clicks with moves between",
         [](Rig& r) { r.click(2); r.move(3, 0.0f, 2.5f); r.click(4); r.move(5, 9.0f, 9.0f);
                      // The move at pump 5 falls between the second and third click, in normal
                      // mode, so only the moves at pumps 3 and 7 write yyy and the last, 1.5,
                      // remains.
                      r.click(6); r.move(7, 0.0f, 1.5f); },
         {{"nm", "i16 1"}, {"yyy", "f32 1.500000"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        c.script(rig);
        ASSERT_EQ(rig.run(), End::stopped);

        // As the first tick leaves them, with the start state and l = 1.
        std::map<std::string, std::string> expected = {
            {"n", "i16 1"},      {"k", "i32 1000000"}, {"l", "i16 1"},    {"hl", "i16 0"},
            {"updo", "i16 1"},   {"m", "unset"},       {"mm", "unset"},   {"nm", "unset"},
            {"yyy", "unset"},    {"n1", "unset"},      {"mm1", "unset"},  {"m1", "unset"}};
        // Only the names a case lists differ from the eventless start; comparing whole maps makes
        // any other change fail.
        for (const auto& [name, value] : c.differs) {
            expected[name] = value;
        }
        const auto& q = rig.qlm;
        const std::map<std::string, std::string> actual = {
            {"n", describe(q.n)},       {"k", describe(q.k)},     {"l", describe(q.l)},
            {"hl", describe(q.hl)},     {"updo", describe(q.updo)}, {"m", describe(q.m)},
            {"mm", describe(q.mm)},     {"nm", describe(q.nm)},   {"yyy", describe(q.yyy)},
            {"n1", describe(q.n1)},     {"mm1", describe(q.mm1)}, {"m1", describe(q.m1)}};
        EXPECT_EQ(actual, expected);
        EXPECT_EQ(rig.platform.tick_frame(1), 1);
    }
}

// The loading click keeps mouse-step mode, but the start state sets n to 1, so the start run goes
// on until the pointer moves.
TEST(Loading, OneClickStartsTheLoopInMouseStepModeInTheStartRun) {
    Rig rig;
    rig.click(10);
    // Tick 2 has already shown frame 2 when this move arrives, so its step shows at tick 3, while
    // its k already bounds tick 2's count to 10001 steps.
    rig.move(tick_pump(2), 1.0f, 3.0f);  // the first move: k = 10000 and a forward step
    rig.click(tick_pump(3));             // leaving puts back n, mm and m unset: halted
    rig.platform.stop_at_pump = tick_pump(6);
    ASSERT_EQ(rig.run(), End::stopped);

    const int frames[] = {1, 2, 3, 3, 3};
    const std::int64_t steps[] = {1000001, 10001, 10001, 10001};
    for (int tick = 1; tick <= 5; ++tick) {
        EXPECT_EQ(rig.platform.tick_frame(tick), frames[tick - 1]) << "tick " << tick;
    }
    for (int tick = 1; tick <= 4; ++tick) {
        EXPECT_EQ(rig.platform.tick_steps(tick), steps[tick - 1]) << "tick " << tick;
    }
    EXPECT_EQ(describe(rig.qlm.n), "unset");
    EXPECT_EQ(describe(rig.qlm.m), "unset");
    EXPECT_EQ(describe(rig.qlm.mm), "unset");
}

TEST(Loading, CommandSavedByAClickComesBackWhenTheModeIsLeft) {
    struct Case {
        char key;
        int frames[3];  // ticks 2 to 4, after leaving the mode in the pump of tick 1
    };
    const Case cases[] = {{'+', {3, 4, 5}}, {'-', {23, 22, 21}}, {'*', {2, 2, 2}},
                          {'/', {0, 0, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("key ") + c.key);
        Rig rig;
        // The key's command sits in n until the click at pump 6 copies it to n1; the start state
        // then replaces n but not n1.
        rig.key(5, static_cast<std::int16_t>(c.key));
        rig.click(6);
        rig.at(tick_pump(1), [&rig] { rig.qlm.k = Num::i16(0); });
        // Leaving the mode here puts the saved command back into n, and k = 0 makes each tick
        // count one step. '+' and '-' then keep moving every tick, while '*' and '/' move one
        // frame from frame 1 and stop.
        rig.click(tick_pump(1));
        rig.platform.stop_at_pump = tick_pump(5);
        ASSERT_EQ(rig.run(), End::stopped);
        for (int tick = 2; tick <= 4; ++tick) {
            EXPECT_EQ(rig.platform.tick_frame(tick), c.frames[tick - 2]) << "tick " << tick;
        }
    }
}

TEST(Loading, FirstMoveInTheLoopStepsAgainstTheYOfLoading) {
    struct Case {
        float y;
        int frame;  // shown by tick 2, from frame 1 in the start run
    };
    const Case cases[] = {{9.0f, 0}, {10.0f, 2}, {11.0f, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE("y " + std::to_string(c.y));
        Rig rig;
        rig.click(3);
        // This mouse-step move stores y = 10 in yyy, which the start state leaves alone, so the
        // first move in the loop is judged against it: 9 is smaller and steps back to 0, 10 and 11
        // step forward to 2.
        rig.move(4, 1.0f, 10.0f);
        rig.move(tick_pump(1), 1.0f, c.y);
        rig.platform.stop_at_pump = tick_pump(3);
        ASSERT_EQ(rig.run(), End::stopped);
        EXPECT_EQ(rig.platform.tick_frame(2), c.frame);
    }
}

TEST(Loading, DoubleClickDeliversItsClickAndEndsTheLoading) {
    Rig rig;
    rig.click(7);
    rig.double_click(7);
    // The click is delivered first in pump 7 and sets nm before the double click ends the program,
    // so the loop never starts.
    ASSERT_EQ(rig.run(), End::ended);
    EXPECT_EQ(rig.platform.pumps, 7);
    // Element p is stored before pump p, so ending in pump 7 leaves elements 0 to 7, eight
    // holders.
    EXPECT_EQ(rig.platform.holders_taken.size(), 8u);
    EXPECT_EQ(rig.platform.shown.size(), 1u);
    EXPECT_EQ(describe(rig.qlm.nm), "i16 1");
}

}  // namespace
}  // namespace qlm::testing
