// Stroke inks: solid entries and evenly spread two-entry mixes.
#include "drawing/ink.h"

namespace drawing {

Ink solid(std::uint8_t entry) { return Ink{{entry}}; }

Ink mixed(std::uint8_t first, int first_share, std::uint8_t second, int second_share) {
    const int period = first_share + second_share;
    Ink ink;
    for (int k = 0; k < period; ++k) {
        // Pixel k takes the second entry whenever the running count of its share steps up.
        const bool step = (k + 1) * second_share / period > k * second_share / period;
        ink.pattern.push_back(step ? second : first);
    }
    return ink;
}

}  // namespace drawing
