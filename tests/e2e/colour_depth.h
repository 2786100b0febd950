// Colours as a screen of a given depth keeps them: each channel cut to the bits the screen has
// for it. Frames read back from such a screen are compared with reference frames cut the same way.
#pragma once

#include <compare>
#include <cstdint>

namespace e2e {

struct ChannelBits {
    int red = 8;
    int green = 8;
    int blue = 8;
    auto operator<=>(const ChannelBits&) const = default;
};

// A channel value of `bits` bits as 8 bits: its bits repeated below themselves where it has
// fewer, its top 8 where it has more.
std::uint32_t widened(std::uint32_t value, int bits);

// 0xRRGGBB cut to `bits` per channel and widened back.
std::uint32_t rounded_to(std::uint32_t rgb, ChannelBits bits);

}  // namespace e2e
