// Decodes SDL's UTF-8 text input into the window's one-character key codes.
#include "viewer/sdl/key_codes.h"

namespace qlm::sdl {

namespace {

// Stands for any character above 255 and for each byte that opens no well-formed sequence.
constexpr std::int16_t kUnmappable = '?';

// Length of the sequence that `lead` opens, or 0 when it cannot open one.
int sequence_length(unsigned char lead) {
    // Leads 0x80 to 0xC1 and 0xF5 up return 0: continuation bytes open nothing, 0xC0 and 0xC1 open
    // only overlong forms, and 0xF5 up would pass 0x10FFFF.
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

}  // namespace

std::int16_t key_code(char32_t character) {
    return character <= 0xFF ? static_cast<std::int16_t>(character) : kUnmappable;
}

std::vector<std::int16_t> key_codes(std::string_view text) {
    std::vector<std::int16_t> codes;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = sequence_length(lead);
        // A sequence cut short by the end of the text gives one '?' and resumes at the next byte.
        if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
            codes.push_back(kUnmappable);
            ++i;
            continue;
        }
        // The mask keeps the lead's payload bits: 0x7F >> 2 = 0x1F for two bytes, 0x0F for three,
        // 0x07 for four.
        char32_t character = length == 1 ? lead : lead & (0x7F >> length);
        bool well_formed = true;
        for (int j = 1; j < length; ++j) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(j)]);
            well_formed = well_formed && (next & 0xC0) == 0x80;
            // For C3 A9: (0x03 << 6) | 0x29 = 0xE9, key 233.
            character = (character << 6) | (next & 0x3F);
        }
        // Overlong forms and surrogates are malformed too.
        constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        well_formed = well_formed && character >= kSmallest[length] && character <= 0x10FFFF &&
                      (character < 0xD800 || character > 0xDFFF);
        if (!well_formed) {
            codes.push_back(kUnmappable);
            // Only the lead byte is skipped, so each following continuation byte becomes its own
            // '?'.
            ++i;
            continue;
        }
        codes.push_back(key_code(character));
        i += static_cast<std::size_t>(length);
    }
    return codes;
}

}  // namespace qlm::sdl
