// The count in delay: how many steps each k gives, and that k is taken once, after the pump.
#include <gtest/gtest.h>

#include "viewer/tests/fake_platform.h"

namespace qlm::testing {
namespace {

TEST(Delay, StepsForEachK) {
    struct Case {
        Num k;
        std::int64_t steps;
    };
    const Case cases[] = {
        {Num::i16(-1), 0},          {Num::i16(-32768), 0},     {Num::i16(0), 1},
        {Num::i16(1), 2},           {Num::i16(10000), 10001},  {Num::i32(70000), 70001},
        {Num::f32(12.7f), 13},      {Num::f32(-0.3f), 0},      {Num::f32(0.5f), 1},
        {Num::f32(23.0f), 24},      {Num::f32(-1.5f), 0},      {Num{}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("k " + describe(c.k));
        Rig rig;
        // Set in tick 1's own pump, so this is the k that tick's count reads; stopping at tick 2's
        // pump lets tick_steps(1) take the difference.
        rig.at(tick_pump(1), [&rig, c] { rig.qlm.k = c.k; });
        rig.platform.stop_at_pump = tick_pump(2);
        ASSERT_EQ(rig.run(), End::stopped);
        EXPECT_EQ(rig.platform.tick_steps(1), c.steps);
    }
}

TEST(Delay, PointerMoveInThePumpBoundsThatSameCount) {
    struct Case {
        const char* mode;
        bool mouse_step;
        std::int64_t steps;
    };
    // 2 x 30 x 3 = 180 in normal mode; mouse-step mode always counts to 10000.
    const Case cases[] = {{"normal", false, 181}, {"mouse-step", true, 10001}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        Rig rig;
        if (c.mouse_step) {
            // A click in the last loading pump enters mouse-step mode before the first tick.
            rig.click(kLoadingPumps);
        }
        rig.move(tick_pump(1), 2.0f, 3.0f);
        rig.platform.stop_at_pump = tick_pump(3);
        ASSERT_EQ(rig.run(), End::stopped);
        EXPECT_EQ(rig.platform.tick_steps(1), c.steps);
        // k keeps the move's value, so tick 2 counts the same with no new move.
        EXPECT_EQ(rig.platform.tick_steps(2), c.steps);
    }
}

TEST(Delay, TakesKOnceForTheWholeCount) {
    Rig rig;
    rig.at(tick_pump(1), [&] { rig.qlm.k = Num::i16(50); });
    // Each step writes 0 to k, yet tick 1 still counts 51, so k is read once before the count;
    // tick 2 then sees the 0.
    rig.platform.on_step = [&] { rig.qlm.k = Num::i16(0); };
    rig.platform.stop_at_pump = tick_pump(3);
    ASSERT_EQ(rig.run(), End::stopped);
    EXPECT_EQ(rig.platform.tick_steps(1), 51);
    EXPECT_EQ(rig.platform.tick_steps(2), 1);
}

}  // namespace
}  // namespace qlm::testing
