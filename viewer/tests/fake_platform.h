// A scripted stand-in for the window platform, so tests drive loading, ticks and commands without a
// window: each event pump runs the events a test placed on it, and the fake records the pictures
// taken, the pictures shown and the count steps, each against the number of pumps so far.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "viewer/platform.h"
#include "viewer/qlm.h"

namespace qlm {
// The fake's pictures only know the image holder they came from. Test programs link the core
// alone, so this is the only definition of Picture in them.
struct Picture {
    int holder;
};
}  // namespace qlm

namespace qlm::testing {

// How the fake ends the program, stops the endless loop, or reports a run-time error: by throwing
// out of Activate.
struct ProgramEnded {};
struct LoopStopped {};
struct ProgramFailed {
    std::string message;
};

inline constexpr int kLoadingPumps = 71;

// Tick t (from 1) pumps at the start of its delay, after the loading pumps and those of the ticks
// before it.
constexpr int tick_pump(int tick) { return kLoadingPumps + tick; }

class FakePlatform : public Platform {
public:
    struct Shown {
        int element;       // index into frames of the picture shown
        int pumps_before;  // pumps run before it was shown
    };

    // Events delivered by pump number p (from 1), in order.
    std::map<int, std::vector<std::function<void()>>> events;
    // Runs at the start of every pump, before its events: for checks and generated events.
    std::function<void(int pump)> every_pump;
    // This pump throws LoopStopped instead of delivering anything.
    int stop_at_pump = tick_pump(1);

    int pumps = 0;
    std::int64_t steps = 0;
    std::vector<int> holders_taken;
    std::vector<Shown> shown;
    std::vector<std::int64_t> steps_at_pump;  // steps counted before pump p, at index p - 1

    // Runs in every count step, after it is counted.
    std::function<void()> on_step;

    void count_step() {
        ++steps;
        if (on_step) {
            on_step();
        }
    }

    void pump_events() override {
        ++pumps;
        steps_at_pump.push_back(steps);
        if (pumps == stop_at_pump) {
            throw LoopStopped{};
        }
        if (every_pump) {
            every_pump(pumps);
        }
        if (const auto it = events.find(pumps); it != events.end()) {
            for (const auto& event : it->second) {
                event();
            }
        }
    }

    const Picture* take_picture(int holder) override {
        holders_taken.push_back(holder);
        pictures_.push_back(Picture{holder});  // the deque keeps earlier pictures in place
        return &pictures_.back();
    }

    void show(const Picture* picture) override {
        if (picture == nullptr) {
            throw std::logic_error("null picture shown");
        }
        shown.push_back({picture->holder - 1, pumps});
    }

    [[noreturn]] void end_program() override { throw ProgramEnded{}; }

    [[noreturn]] void fail(std::string_view message) override {
        throw ProgramFailed{std::string(message)};
    }

    // The element shown by tick t, which comes after its pumps of loading and earlier ticks.
    int tick_frame(int tick) const {
        for (const auto& s : shown) {
            if (s.pumps_before == tick_pump(tick) - 1) {
                return s.element;
            }
        }
        throw std::logic_error("tick " + std::to_string(tick) + " showed nothing");
    }

    // The steps counted by tick t; needs the loop to reach the pump of tick t + 1.
    std::int64_t tick_steps(int tick) const {
        return steps_at_pump.at(tick_pump(tick + 1) - 1) - steps_at_pump.at(tick_pump(tick) - 1);
    }

private:
    std::deque<Picture> pictures_;
};

enum class End { stopped, ended, failed };

// A window on a fake platform whose count steps only count, with helpers to place events on pumps.
struct Rig {
    FakePlatform platform;
    QLM qlm{platform, [this] { platform.count_step(); }};
    std::string failure;

    End run() {
        try {
            qlm.Activate();
        } catch (const LoopStopped&) {
            return End::stopped;
        } catch (const ProgramEnded&) {
            return End::ended;
        } catch (const ProgramFailed& f) {
            failure = f.message;
            return End::failed;
        }
    }

    void at(int pump, std::function<void()> event) {
        platform.events[pump].push_back(std::move(event));
    }
    void key(int pump, std::int16_t code) {
        at(pump, [this, code] { qlm.KeyPress(code); });
    }
    void move(int pump, float x, float y) {
        at(pump, [this, x, y] { qlm.MouseMove(0, 0, x, y); });
    }
    void click(int pump) {
        at(pump, [this] { qlm.Click(); });
    }
    void double_click(int pump) {
        at(pump, [this] { qlm.DblClick(); });
    }
};

// A number as tests compare it: its kind and its value.
inline std::string describe(Num num) {
    switch (num.kind()) {
        case Num::Kind::unset:
            return "unset";
        case Num::Kind::i16:
            return "i16 " + std::to_string(static_cast<std::int64_t>(num));
        case Num::Kind::i32:
            return "i32 " + std::to_string(static_cast<std::int64_t>(num));
        case Num::Kind::f32:
            return "f32 " + std::to_string(static_cast<double>(num));
    }
    return "?";
}

}  // namespace qlm::testing
