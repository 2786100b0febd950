// Typed text to key codes: ASCII and Latin-1 pass unchanged, everything else turns into '?'.
#include "viewer/sdl/key_codes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Case {
    std::string text;
    std::vector<std::int16_t> codes;
};

class KeyCodes : public testing::TestWithParam<Case> {};

TEST_P(KeyCodes, GivesOneCodePerCharacter) {
    EXPECT_EQ(qlm::sdl::key_codes(GetParam().text), GetParam().codes);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, KeyCodes,
    testing::Values(Case{"+", {43}}, Case{" ", {32}}, Case{"Nn", {78, 110}},
                    Case{"*/,.-", {42, 47, 44, 46, 45}}, Case{"\x7f", {127}},
                    Case{"\xc3\xa9", {233}},             // é, Latin-1
                    Case{"\xc2\x80", {128}},             // the first code above ASCII
                    Case{"\xe2\x82\xac", {63}},          // €, beyond Latin-1
                    Case{"\xf0\x9f\x98\x80+", {63, 43}}, // an emoji, then a plus
                    Case{"\xc3", {63}},                  // cut short
                    Case{"\xc0\xab", {63, 63}},          // overlong '+'
                    Case{"\xed\xa0\x80", {63, 63, 63}},  // a surrogate
                    Case{"a\xffz", {97, 63, 122}}, Case{"", {}}));

TEST(KeyCode, OnlyLatin1KeepsItsCode) {
    EXPECT_EQ(qlm::sdl::key_code(U'\u00ff'), 255);
    EXPECT_EQ(qlm::sdl::key_code(U'\u0100'), 63);
    EXPECT_EQ(qlm::sdl::key_code(U'+'), 43);
}

}  // namespace
