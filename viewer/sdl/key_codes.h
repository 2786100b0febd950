// The character codes that typed text gives the window's KeyPress handler, one per character.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace qlm::sdl {

// Code points 0 to 255 pass as their own code (the Latin-1 characters included, none of which is
// a command); every other character, and every malformed byte sequence, passes as 63 ('?'), as a
// conversion to an 8-bit character set would turn a character it cannot hold.
std::int16_t key_code(char32_t character);

// The codes of the characters in UTF-8 `text`, in order.
std::vector<std::int16_t> key_codes(std::string_view text);

}  // namespace qlm::sdl
