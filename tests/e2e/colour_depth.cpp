// Cutting colours to a screen's channel widths and widening them back to 8 bits a channel.
#include "colour_depth.h"

namespace e2e {

std::uint32_t widened(std::uint32_t value, int bits) {
    if (bits >= 8) return value >> (bits - 8);
    const std::uint32_t top = value << (8 - bits);
    std::uint32_t result = top;
    for (int shift = bits; shift < 8; shift += bits) result |= top >> shift;
    return result & 0xFF;
}

namespace {

std::uint32_t rounded_channel(std::uint32_t rgb, int shift, int bits) {
    const std::uint32_t channel = (rgb >> shift) & 0xFF;
    return bits >= 8 ? channel : widened(channel >> (8 - bits), bits);
}

}  // namespace

std::uint32_t rounded_to(std::uint32_t rgb, ChannelBits bits) {
    return rounded_channel(rgb, 16, bits.red) << 16 | rounded_channel(rgb, 8, bits.green) << 8 |
           rounded_channel(rgb, 0, bits.blue);
}

}  // namespace e2e
