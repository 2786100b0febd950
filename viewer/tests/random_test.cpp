// Long random runs of every kind of event, checking after every tick the invariants of the loop
// and the frame against a small model of one tick built from the table of motion states.
#include <gtest/gtest.h>

#include <random>

#include "viewer/tests/fake_platform.h"

namespace qlm::testing {
namespace {

// Frames the next tick moves from (n, m, mm) as the pump leaves them (unset reads as 0).
int model_move(double n, double m, double mm) {
    const bool running = m == 1 || mm == 1;
    if (n == 3) return +2;
    if (n == -1) return -2;
    if (n == 2) return running ? 0 : +1;
    if (n == -2) return running ? 0 : -1;
    if (m == 1) return -1;
    return n == 1 ? +1 : 0;
}

// Steps of a count to k: every whole number from 0 up to k.
std::int64_t model_steps(double k) { return k < 0 ? 0 : static_cast<std::int64_t>(k) + 1; }

bool one_of_the_set_pairs(Num hl, Num updo) {
    return (hl == 0 && updo == 1) || (hl == 1 && updo == 1) || (hl == 2 && updo == -1) ||
           (hl == 1 && updo == -1);
}

bool one_of_the_motion_pairs(Num m, Num mm) {
    const bool both_unset = m.kind() == Num::Kind::unset && mm.kind() == Num::Kind::unset;
    const bool both_set = m.kind() != Num::Kind::unset && mm.kind() != Num::Kind::unset;
    return both_unset ||
           (both_set && ((m == 0 && mm == 0) || (m == 0 && mm == 1) || (m == 1 && mm == 0)));
}

// Counts stay short: far pointer positions would otherwise ask for millions of steps a tick.
constexpr double kLongestCount = 5000;

void random_run(unsigned seed, int ticks) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    auto chance = [&](int percent) {
        return std::uniform_int_distribution<int>(0, 99)(rng) < percent;
    };
    auto coordinate = [&] {
        if (chance(10)) return std::uniform_real_distribution<float>(-300.0f, 300.0f)(rng);
        return std::uniform_real_distribution<float>(-2.0f, 22.0f)(rng);
    };
    const std::int16_t commands[] = {' ', 'N', 'n', '-', '+', ',', '/', '*', '.', 'M', '0', 13};

    Rig rig;
    auto& q = rig.qlm;
    // What the model expects of the next tick, worked out at the end of each pump of the loop.
    int expected_l = 0;
    int expected_frame = 0;
    std::int64_t expected_steps = 0;
    int failures = 0;
    rig.platform.every_pump = [&](int pump) {
        if (failures > 0) {
            return;  // one report is enough; stop checking
        }
        if (pump > tick_pump(1)) {
            // Tick `tick` has counted, and tick + 1 has moved and shown its frame.
            const int tick = pump - kLoadingPumps - 1;
            const bool ok = q.l == expected_l && q.l.kind() == Num::Kind::i16 &&
                            rig.platform.tick_frame(tick + 1) == expected_frame &&
                            rig.platform.tick_steps(tick) == expected_steps &&
                            one_of_the_set_pairs(q.hl, q.updo) &&
                            one_of_the_motion_pairs(q.m, q.mm);
            if (!ok) {
                ++failures;
                ADD_FAILURE() << "after tick " << tick + 1 << ": l " << describe(q.l)
                              << " (model " << expected_l << "), hl " << describe(q.hl)
                              << ", updo " << describe(q.updo) << ", m " << describe(q.m)
                              << ", mm " << describe(q.mm);
            }
        }
        if (pump == tick_pump(ticks)) {
            // The run ends as a user ends it; nothing may run after that.
            const std::int16_t escape = 27;
            if (seed % 2 == 0) q.KeyPress(escape);
            q.DblClick();
        }
        if (pump > kLoadingPumps || chance(20)) {
            const int events = std::uniform_int_distribution<int>(0, 4)(rng);
            for (int e = 0; e < events; ++e) {
                const int kind = std::uniform_int_distribution<int>(0, 9)(rng);
                if (kind < 4) {
                    const std::int16_t code =
                        chance(80) ? commands[std::uniform_int_distribution<std::size_t>(
                                         0, std::size(commands) - 1)(rng)]
                                   : static_cast<std::int16_t>(
                                         std::uniform_int_distribution<int>(-32768, 32767)(rng));
                    if (code != 27) q.KeyPress(code);
                } else if (kind < 8) {
                    const float x = coordinate();
                    const float y = coordinate();
                    q.MouseMove(0, 0, x, y);
                } else {
                    q.Click();
                }
            }
        }
        if (pump >= tick_pump(1)) {
            if (static_cast<double>(q.k) > kLongestCount) q.k = Num::i32(500);
            expected_steps = model_steps(q.k);
            expected_l = ((static_cast<int>(q.l) + model_move(q.n, q.m, q.mm)) % 24 + 24) % 24;
            expected_frame = 24 * static_cast<int>(q.hl) + expected_l;
            EXPECT_TRUE(expected_frame >= 0 && expected_frame <= 71);
        }
    };
    rig.platform.stop_at_pump = tick_pump(ticks + 1);
    ASSERT_EQ(rig.run(), End::ended);
    EXPECT_EQ(rig.platform.pumps, tick_pump(ticks));
    EXPECT_EQ(rig.platform.shown.size(), 1u + static_cast<std::size_t>(ticks));
    EXPECT_EQ(rig.platform.steps, rig.platform.steps_at_pump.back());
}

TEST(Random, LongRunsKeepTheInvariantsAndFollowTheModel) {
    for (const unsigned seed : {1u, 2u, 3u, 20240u}) {
        random_run(seed, 3000);
    }
}

}  // namespace
}  // namespace qlm::testing
