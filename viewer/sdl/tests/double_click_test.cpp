// The double-click rule as one table: each row is a run of presses (server time in ms, window
// position, button) and what each press is.
#include "viewer/sdl/double_click.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace {

using qlm::sdl::DoubleClickRule;
using qlm::sdl::Press;
using qlm::sdl::PressKind;

// One-letter names keep each table row short enough to read as a run of press kinds.
constexpr PressKind S = PressKind::single_click;
constexpr PressKind D = PressKind::double_click;

// One run of presses, fed in order to a single rule; kinds holds the expected result of each
// press, in the same order and of the same length.
struct Case {
    const char* name;
    std::vector<Press> presses;
    std::vector<PressKind> kinds;
};

// Lets GoogleTest print a failing case by its name rather than by its bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class DoubleClick : public testing::TestWithParam<Case> {};

TEST_P(DoubleClick, JudgesEachPressByTimeAndPlace) {
    // A fresh rule for each case, so no press from an earlier case can pair with this run's first
    // press.
    DoubleClickRule rule;
    std::vector<PressKind> kinds;
    for (const Press& press : GetParam().presses) kinds.push_back(rule.press(press));
    EXPECT_EQ(kinds, GetParam().kinds);
}

// Each press is {time in ms, x, y, button}. The rows pin a 500 ms limit (a gap of 500 pairs, 501
// does not), fewer than 5 px on each axis, and the same button. A pair closes with its second
// press, so a third quick press is single again. Across the wrap the unsigned gap is 0x100 + 0x64
// = 356 ms, a double, while 0x100 + 0x200 = 768 ms is too late.
INSTANTIATE_TEST_SUITE_P(
    Presses, DoubleClick,
    testing::Values(
        Case{"one press", {{1000, 50, 50, 1}}, {S}},
        Case{"gap under the limit", {{1000, 50, 50, 1}, {1300, 50, 50, 1}}, {S, D}},
        Case{"gap at the limit", {{1000, 50, 50, 1}, {1500, 50, 50, 1}}, {S, D}},
        Case{"gap over the limit", {{1000, 50, 50, 1}, {1501, 50, 50, 1}}, {S, S}},
        Case{"two clicks 1.2 s apart", {{1000, 50, 50, 1}, {2200, 50, 50, 1}}, {S, S}},
        Case{"same time", {{1000, 50, 50, 1}, {1000, 50, 50, 1}}, {S, D}},
        Case{"4 px right", {{1000, 50, 50, 1}, {1100, 54, 50, 1}}, {S, D}},
        Case{"5 px right", {{1000, 50, 50, 1}, {1100, 55, 50, 1}}, {S, S}},
        Case{"4 px up", {{1000, 50, 50, 1}, {1100, 50, 46, 1}}, {S, D}},
        Case{"5 px up", {{1000, 50, 50, 1}, {1100, 50, 45, 1}}, {S, S}},
        Case{"4 px each way", {{1000, 50, 50, 1}, {1100, 46, 54, 1}}, {S, D}},
        Case{"another button", {{1000, 50, 50, 1}, {1100, 50, 50, 3}}, {S, S}},
        Case{"pair of the right button", {{1000, 50, 50, 3}, {1100, 50, 50, 3}}, {S, D}},
        Case{"another button between",
             {{1000, 50, 50, 1}, {1100, 50, 50, 3}, {1200, 50, 50, 1}}, {S, S, S}},
        Case{"three quick presses",
             {{1000, 50, 50, 1}, {1200, 50, 50, 1}, {1400, 50, 50, 1}}, {S, D, S}},
        Case{"four quick presses",
             {{1000, 50, 50, 1}, {1200, 50, 50, 1}, {1400, 50, 50, 1}, {1600, 50, 50, 1}},
             {S, D, S, D}},
        Case{"a late press opens a new pair",
             {{1000, 50, 50, 1}, {1600, 50, 50, 1}, {1900, 50, 50, 1}}, {S, S, D}},
        Case{"a far press opens a new pair",
             {{1000, 50, 50, 1}, {1100, 90, 50, 1}, {1200, 90, 50, 1}}, {S, S, D}},
        Case{"across the clock's wrap", {{0xFFFFFF00u, 50, 50, 1}, {0x64, 50, 50, 1}}, {S, D}},
        Case{"clock wrapped long ago", {{0xFFFFFF00u, 50, 50, 1}, {0x200, 50, 50, 1}}, {S, S}}),
    [](const testing::TestParamInfo<Case>& info) {
        std::string name = info.param.name;
        for (char& c : name) {
            // GoogleTest names take only letters, digits and underscores, so "two clicks 1.2 s
            // apart" becomes "two_clicks_1_2_s_apart"; the cast keeps isalnum defined for bytes
            // above 127.
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        }
        return name;
    });

}  // namespace
