// The pointer handlers: the speed from the pointer in normal mode, step commands in mouse-step
// mode, the click that saves and restores the motion state, and the double-click that ends.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "viewer/tests/fake_platform.h"

namespace qlm::testing {
namespace {

// Pointer positions over the inner area: X = column * 14.882813 / 468, Y = row * 29.84375 / 764.
constexpr float kLastColumnX = 0x1.db3b7ep+3f;  // column 467, about 14.851013
constexpr float kLastRowY = 21.4453125f;        // row 549
constexpr float kCentreX = 0x1.da36fcp+2f;      // column 233
constexpr float kCentreY = 10.703125f;          // row 274

TEST(MouseMove, NormalModeSetsKFromThePosition) {
    struct Case {
        const char* where;
        float x, y;
        float k;  // the exact product x * 30 * y rounded once to float, worked out beforehand
    };
    const Case cases[] = {
        {"top-left", 0.0f, 0.0f, 0.0f},
        {"left edge", 0.0f, kLastRowY, 0.0f},
        {"top edge", kLastColumnX, 0.0f, 0.0f},
        {"centre", kCentreX, kCentreY, 0x1.2965b4p+11f},
        {"bottom-right visible pixel", kLastColumnX, kLastRowY, 0x1.2a944ep+13f},
        {"left of the picture", -1.0f, 5.0f, -150.0f},
        {"above the picture", 0x1.a66666p+1f, -0x1.666666p-1f, -0x1.153332p+6f},
        {"left of and above it", -2.5f, -4.0f, 300.0f},
        {"left of and above it, close", -0x1.99999ap-4f, -0x1.99999ap-3f, 0x1.333334p-1f},
        {"far to the bottom right", 1000.0f, 2000.0f, 60000000.0f},
        // Rounding x * 30 to float first and then the product would give 0x1.0b9988p+11.
        {"one rounding only", 0x1.b73934p+1f, 0x1.4cbc3cp+4f, 0x1.0b998ap+11f},
    };
    for (const Num mode : {Num{}, Num::i16(0)}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.where) + ", nm " + describe(mode));
            Rig rig;
            rig.qlm.nm = mode;
            rig.qlm.MouseMove(1, 1, c.x, c.y);
            EXPECT_EQ(rig.qlm.k.kind(), Num::Kind::f32);
            EXPECT_EQ(static_cast<double>(rig.qlm.k), static_cast<double>(c.k));
            // Normal mode writes nothing else.
            for (const Num other : {rig.qlm.n, rig.qlm.yyy, rig.qlm.l, rig.qlm.m, rig.qlm.mm}) {
                EXPECT_EQ(other.kind(), Num::Kind::unset);
            }
            EXPECT_EQ(describe(rig.qlm.nm), describe(mode));
        }
    }
}

TEST(MouseMove, ProductOutsideTheFloatRangeFailsAndKeepsK) {
    constexpr float kMax = std::numeric_limits<float>::max();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    const float kNaN = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float x, y;
    };
    const Case cases[] = {{kMax, 1.0f}, {-kMax, kMax}, {kInf, 1.0f}, {kInf, 0.0f}, {kNaN, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + " x " + std::to_string(c.y));
        Rig rig;
        rig.qlm.k = Num::i16(77);
        EXPECT_THROW(rig.qlm.MouseMove(0, 0, c.x, c.y), ProgramFailed);
        EXPECT_EQ(describe(rig.qlm.k), "i16 77");
    }
    // The largest product that still rounds to a finite float is accepted.
    Rig rig;
    rig.qlm.MouseMove(0, 0, kMax / 30.0f, 1.0f);
    EXPECT_TRUE(std::isfinite(static_cast<double>(rig.qlm.k)));
}

TEST(MouseMove, MouseStepModeGivesAStepAgainstThePreviousY) {
    struct Case {
        Num yyy;
        float y;
        const char* n;
    };
    const Case cases[] = {
        {Num{}, 0.0f, "i16 2"},               // first move ever, top row: forward
        {Num{}, 3.0f, "i16 2"},
        {Num{}, -0.0390625f, "i16 -2"},       // only a pointer above the picture steps back
        {Num::f32(5.0f), 5.0f, "i16 2"},      // sideways or no move: forward
        {Num::f32(5.0f), 5.0390625f, "i16 2"},
        {Num::f32(5.0f), 4.9609375f, "i16 -2"},
        {Num::f32(-1.0f), -2.0f, "i16 -2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("yyy " + describe(c.yyy) + ", y " + std::to_string(c.y));
        Rig rig;
        rig.qlm.nm = Num::i16(1);
        rig.qlm.yyy = c.yyy;
        rig.qlm.n = Num::i16(3);
        rig.qlm.MouseMove(0, 0, -3.0f, c.y);
        EXPECT_EQ(describe(rig.qlm.k), "i16 10000");
        EXPECT_EQ(describe(rig.qlm.n), c.n);
        EXPECT_EQ(rig.qlm.yyy.kind(), Num::Kind::f32);
        EXPECT_EQ(static_cast<double>(rig.qlm.yyy), static_cast<double>(c.y));
        for (const Num other : {rig.qlm.l, rig.qlm.m, rig.qlm.mm, rig.qlm.n1}) {
            EXPECT_EQ(other.kind(), Num::Kind::unset);
        }
    }
}

TEST(Click, SavesOnEnteringAndRestoresOnLeavingWithKinds) {
    struct Case {
        const char* name;
        Num n, mm, m;
    };
    const Case cases[] = {
        {"forward run", Num::i16(1), Num::i16(1), Num::i16(0)},
        {"pending start command", Num::i16(3), Num{}, Num{}},
        {"all unset", Num{}, Num{}, Num{}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        auto& q = rig.qlm;
        q.n = c.n;
        q.mm = c.mm;
        q.m = c.m;
        q.Click();
        EXPECT_EQ(describe(q.nm), "i16 1");
        EXPECT_EQ(describe(q.n1), describe(c.n));
        EXPECT_EQ(describe(q.mm1), describe(c.mm));
        EXPECT_EQ(describe(q.m1), describe(c.m));
        EXPECT_EQ(describe(q.n), describe(c.n));  // entering changes what the loop reads not

        // What stepping in the mode leaves, then the leaving click.
        q.n = Num::i16(0);
        q.mm = Num::i16(0);
        q.m = Num::i16(0);
        q.Click();
        EXPECT_EQ(describe(q.nm), "i16 0");
        EXPECT_EQ(describe(q.n), describe(c.n));
        EXPECT_EQ(describe(q.mm), describe(c.mm));
        EXPECT_EQ(describe(q.m), describe(c.m));
        for (const Num untouched : {q.k, q.l, q.hl, q.updo, q.yyy}) {
            EXPECT_EQ(untouched.kind(), Num::Kind::unset);
        }
    }
}

TEST(MouseMove, SeveralMovesBeforeOneTickMoveAtMostOneFrame) {
    Rig rig;
    rig.at(tick_pump(1), [&rig] { rig.qlm.k = Num::i16(0); });
    rig.click(tick_pump(1));
    const float down[] = {1, 2, 3, 4, 5};
    const float up_after_down[] = {10, 9, 8};  // forward, then back twice: the last counts
    const float sideways[] = {8, 8};
    for (const float y : down) rig.move(tick_pump(2), 1.0f, y);
    for (const float y : up_after_down) rig.move(tick_pump(3), 1.0f, y);
    for (const float y : sideways) rig.move(tick_pump(4), 1.0f, y);
    rig.key(tick_pump(5), '+');  // a start command, lost to the move after it
    rig.move(tick_pump(5), 1.0f, 7.0f);
    rig.platform.stop_at_pump = tick_pump(7);
    ASSERT_EQ(rig.run(), End::stopped);

    // Start run to frame 2, then one step forward, one back, one forward, one back; then halted.
    const int expected[] = {1, 2, 3, 2, 3, 2};
    for (int tick = 1; tick <= 6; ++tick) {
        EXPECT_EQ(rig.platform.tick_frame(tick), expected[tick - 1]) << "tick " << tick;
    }
    EXPECT_EQ(describe(rig.qlm.n), "i16 0");
}

TEST(DblClick, EndsTheProgramInEitherMode) {
    for (const Num mode : {Num{}, Num::i16(0), Num::i16(1)}) {
        SCOPED_TRACE("nm " + describe(mode));
        Rig rig;
        rig.qlm.nm = mode;
        EXPECT_THROW(rig.qlm.DblClick(), ProgramEnded);
        EXPECT_EQ(describe(rig.qlm.nm), describe(mode));
    }
}

TEST(DblClick, EndsTheRunningLoopInItsPumpAfterItsClick) {
    Rig rig;
    rig.at(tick_pump(1), [&rig] { rig.qlm.k = Num::i16(2); });
    rig.click(tick_pump(2));
    rig.double_click(tick_pump(2));
    rig.platform.stop_at_pump = tick_pump(4);
    ASSERT_EQ(rig.run(), End::ended);
    EXPECT_EQ(rig.platform.pumps, tick_pump(2));
    EXPECT_EQ(rig.platform.shown.size(), 1u + 2u);
    EXPECT_EQ(rig.platform.steps, rig.platform.steps_at_pump.back());
    EXPECT_EQ(describe(rig.qlm.nm), "i16 1");
}

}  // namespace
}  // namespace qlm::testing
