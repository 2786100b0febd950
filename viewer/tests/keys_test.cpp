// The key handler: every character code, the next-set cycle, commands meeting in one pump, and the
// Escape character ending the program while loading and while running.
#include <gtest/gtest.h>

#include <limits>
#include <map>

#include "viewer/tests/fake_platform.h"

namespace qlm::testing {
namespace {

TEST(KeyPress, EveryCodeFromTheStartState) {
    struct Effect {
        const char* hl;
        const char* updo;
        const char* n;
    };
    const Effect unchanged{"i16 0", "i16 1", "i16 1"};
    const std::map<int, Effect> commands = {
        {' ', {"i16 1", "i16 1", "i16 1"}}, {'N', {"i16 1", "i16 1", "i16 1"}},
        {'n', {"i16 1", "i16 1", "i16 1"}}, {'-', {"i16 0", "i16 1", "i16 -1"}},
        {'+', {"i16 0", "i16 1", "i16 3"}}, {',', {"i16 0", "i16 1", "i16 3"}},
        {'/', {"i16 0", "i16 1", "i16 -2"}}, {'*', {"i16 0", "i16 1", "i16 2"}},
        {'.', {"i16 0", "i16 1", "i16 2"}},
    };
    // Every other code, "M", "m", the digits, Enter (13), Backspace (8), 0, the codes above 127
    // and the negative ones among them, changes nothing.
    for (int code = std::numeric_limits<std::int16_t>::min();
         code <= std::numeric_limits<std::int16_t>::max(); ++code) {
        Rig rig;
        auto& q = rig.qlm;
        q.hl = Num::i16(0);
        q.updo = Num::i16(1);
        q.n = Num::i16(1);
        bool ended = false;
        try {
            q.KeyPress(static_cast<std::int16_t>(code));
        } catch (const ProgramEnded&) {
            ended = true;
        }
        const auto it = commands.find(code);
        const Effect expected = it == commands.end() ? unchanged : it->second;
        EXPECT_EQ(ended, code == 27) << "code " << code;
        EXPECT_EQ(describe(q.hl), expected.hl) << "code " << code;
        EXPECT_EQ(describe(q.updo), expected.updo) << "code " << code;
        EXPECT_EQ(describe(q.n), expected.n) << "code " << code;
        for (const Num other : {q.k, q.l, q.m, q.mm, q.nm, q.yyy, q.n1, q.mm1, q.m1}) {
            EXPECT_EQ(other.kind(), Num::Kind::unset) << "code " << code;
        }
    }
}

TEST(KeyPress, NextSetCycleTurnsBackAtSetsTwoAndZero) {
    Rig rig;
    rig.qlm.hl = Num::i16(0);
    rig.qlm.updo = Num::i16(1);
    struct Step {
        char key;
        const char* hl;
        const char* updo;
    };
    const Step steps[] = {{' ', "i16 1", "i16 1"}, {'N', "i16 2", "i16 -1"},
                          {'n', "i16 1", "i16 -1"}, {' ', "i16 0", "i16 1"},
                          {' ', "i16 1", "i16 1"}, {' ', "i16 2", "i16 -1"}};
    for (const auto& s : steps) {
        rig.qlm.KeyPress(static_cast<std::int16_t>(s.key));
        EXPECT_EQ(describe(rig.qlm.hl), s.hl);
        EXPECT_EQ(describe(rig.qlm.updo), s.updo);
    }
}

TEST(KeyPress, KeysOfOnePumpMeetingAtTheNextTick) {
    struct Case {
        const char* keys;
        int frame;  // shown by the next tick, from frame 1 of set 0 in the start run
        const char* n;
    };
    const Case cases[] = {
        {"+/", 0, "i16 0"},        // only the last motion command counts: one back, halted
        {"/+", 3, "i16 1"},        // two forward, forward run
        {"*-", 23, "i16 1"},       // two back
        {"  ", 48 + 2, "i16 1"},   // next-set commands add up: set 2
        {" +", 24 + 3, "i16 1"},   // both count: next set, two forward
        {"+ ", 24 + 3, "i16 1"},
        {"   ", 24 + 2, "i16 1"},  // 0, 1, 2, 1
        {"Mm09", 2, "i16 1"},      // no commands: the start run goes on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("keys \"") + c.keys + "\"");
        Rig rig;
        rig.at(tick_pump(1), [&rig] { rig.qlm.k = Num::i16(0); });
        for (const char* key = c.keys; *key != '\0'; ++key) {
            rig.key(tick_pump(1), static_cast<std::int16_t>(*key));
        }
        rig.platform.stop_at_pump = tick_pump(2);
        ASSERT_EQ(rig.run(), End::stopped);
        EXPECT_EQ(rig.platform.tick_frame(2), c.frame);
        EXPECT_EQ(describe(rig.qlm.n), c.n);
    }
}

TEST(KeyPress, EscapeWhileLoadingStopsTheLoadingInThatPump) {
    for (const int pump : {1, 2, 40, kLoadingPumps}) {
        SCOPED_TRACE("pump " + std::to_string(pump));
        Rig rig;
        rig.key(pump, 27);
        ASSERT_EQ(rig.run(), End::ended);
        EXPECT_EQ(rig.platform.pumps, pump);
        EXPECT_EQ(rig.platform.holders_taken.size(), static_cast<std::size_t>(pump) + 1);
        for (std::size_t i = static_cast<std::size_t>(pump) + 1; i < 72; ++i) {
            EXPECT_EQ(rig.qlm.frames[i], nullptr);
        }
        ASSERT_EQ(rig.platform.shown.size(), 1u);  // element 0 only: no tick ran
        EXPECT_EQ(rig.platform.steps, 0);
        EXPECT_EQ(rig.qlm.k.kind(), Num::Kind::unset);  // the start state never came
    }
}

TEST(KeyPress, EscapeWhileRunningEndsInThatPumpInAnyState) {
    struct Case {
        const char* state;
        const char* keys_before;  // in the pump of tick 1
        bool mouse_step;
    };
    const Case cases[] = {{"start run", "", false},
                          {"halted", "*", false},
                          {"forward run", "+", false},
                          {"mouse-step mode", "", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        Rig rig;
        rig.at(tick_pump(1), [&rig] { rig.qlm.k = Num::i16(3); });
        for (const char* key = c.keys_before; *key != '\0'; ++key) {
            rig.key(tick_pump(1), static_cast<std::int16_t>(*key));
        }
        if (c.mouse_step) {
            rig.click(tick_pump(1));
        }
        rig.key(tick_pump(3), 27);
        rig.key(tick_pump(3), ' ');  // never delivered: the program has ended
        rig.platform.stop_at_pump = tick_pump(4);
        ASSERT_EQ(rig.run(), End::ended);
        EXPECT_EQ(rig.platform.pumps, tick_pump(3));
        EXPECT_EQ(rig.platform.shown.size(), 1u + 3u);
        EXPECT_EQ(rig.platform.steps, rig.platform.steps_at_pump.back());
        EXPECT_EQ(describe(rig.qlm.hl), "i16 0");
    }
}

}  // namespace
}  // namespace qlm::testing
