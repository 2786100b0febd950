// The activation: the order of stores, first display and pumps, the start state, and the first tick.
#include <gtest/gtest.h>

#include "viewer/tests/fake_platform.h"

namespace qlm::testing {
namespace {

TEST(Activate, ShowsElementZeroBeforeAnyPumpAndPumpsAfterEachLaterStore) {
    Rig rig;
    // At pump p, elements 0 to p are stored and the rest are still empty.
    std::vector<int> bad_pumps;
    rig.platform.every_pump = [&](int pump) {
        if (pump > kLoadingPumps) {
            return;
        }
        for (int i = 0; i < 72; ++i) {
            const bool stored = rig.qlm.frames[static_cast<std::size_t>(i)] != nullptr;
            if (stored != (i <= pump)) {
                bad_pumps.push_back(pump);
                break;
            }
        }
    };
    ASSERT_EQ(rig.run(), End::stopped);

    EXPECT_TRUE(bad_pumps.empty());
    ASSERT_GE(rig.platform.shown.size(), 2u);
    EXPECT_EQ(rig.platform.shown[0].element, 0);
    EXPECT_EQ(rig.platform.shown[0].pumps_before, 0);
    // The next display is the first tick's, with no pump after the last store.
    EXPECT_EQ(rig.platform.shown[1].pumps_before, kLoadingPumps);
    EXPECT_EQ(rig.platform.steps_at_pump.at(kLoadingPumps - 1), 0);
}

TEST(Activate, ElementITakesTheHolderNumberedIPlusOne) {
    Rig rig;
    ASSERT_EQ(rig.run(), End::stopped);

    std::vector<int> expected(72);
    for (int i = 0; i < 72; ++i) {
        expected[static_cast<std::size_t>(i)] = i + 1;
    }
    EXPECT_EQ(rig.platform.holders_taken, expected);
    for (int i = 0; i < 72; ++i) {
        EXPECT_EQ(rig.qlm.frames[static_cast<std::size_t>(i)]->holder, i + 1) << "element " << i;
    }
    // The holders that the window's settings list out of order.
    const int out_of_order[][2] = {{10, 11}, {11, 12}, {12, 13}};
    for (const auto& [element, holder] : out_of_order) {
        EXPECT_EQ(rig.qlm.frames[static_cast<std::size_t>(element)]->holder, holder);
    }
}

TEST(Activate, StartStateWritesOnlyNKHlAndUpdo) {
    Rig rig;
    // Leave a mark of a distinct kind in every variable in the last loading pump. With m = 0.5
    // neither turning step of the first tick applies, so the tick leaves l, m and mm alone.
    rig.at(kLoadingPumps, [&] {
        auto& q = rig.qlm;
        q.n = Num::i32(-7);
        q.k = Num::i16(5);
        q.l = Num::i32(5);
        q.hl = Num::i32(2);
        q.updo = Num::f32(-1.0f);
        q.m = Num::f32(0.5f);
        q.mm = Num::f32(0.25f);
        q.nm = Num::i32(1);
        q.yyy = Num::f32(3.5f);
        q.n1 = Num::i32(3);
        q.mm1 = Num::f32(0.75f);
        q.m1 = Num::i32(9);
    });
    ASSERT_EQ(rig.run(), End::stopped);

    const auto& q = rig.qlm;
    EXPECT_EQ(describe(q.n), "i16 1");
    EXPECT_EQ(describe(q.k), "i32 1000000");
    EXPECT_EQ(describe(q.hl), "i16 0");
    EXPECT_EQ(describe(q.updo), "i16 1");
    EXPECT_EQ(describe(q.l), "i32 5");
    EXPECT_EQ(describe(q.m), "f32 0.500000");
    EXPECT_EQ(describe(q.mm), "f32 0.250000");
    EXPECT_EQ(describe(q.nm), "i32 1");
    EXPECT_EQ(describe(q.yyy), "f32 3.500000");
    EXPECT_EQ(describe(q.n1), "i32 3");
    EXPECT_EQ(describe(q.mm1), "f32 0.750000");
    EXPECT_EQ(describe(q.m1), "i32 9");
    EXPECT_EQ(rig.platform.tick_frame(1), 5);
}

TEST(Activate, FirstTickShowsElementOneAndCountsToTheStartValue) {
    Rig rig;
    rig.platform.stop_at_pump = tick_pump(2);
    ASSERT_EQ(rig.run(), End::stopped);

    EXPECT_EQ(rig.platform.tick_frame(1), 1);
    EXPECT_EQ(rig.platform.tick_frame(2), 2);
    EXPECT_EQ(describe(rig.qlm.l), "i16 2");
    EXPECT_EQ(describe(rig.qlm.m), "unset");
    EXPECT_EQ(describe(rig.qlm.mm), "unset");
    EXPECT_EQ(rig.platform.tick_steps(1), 1000001);
}

}  // namespace
}  // namespace qlm::testing
