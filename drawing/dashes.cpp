// Dash places: a splitmix64 generator and the stretches of a chain it picks from.
#include "drawing/dashes.h"

#include <algorithm>

namespace drawing {

// A splitmix64 step: the state moves on by a fixed odd constant, is mixed by xor-shifts and
// multiplies, then reduced modulo n. Every call advances the state, so the order of calls fixes
// every later value.
int Scatter::below(int n) {
    if (n < 1) return 0;
    state_ += 0x9e3779b97f4a7c15ULL;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    z ^= z >> 31;
    return static_cast<int>(z % static_cast<std::uint64_t>(n));
}

// count takes the first draw, then each dash draws its length, then its start. When size < count,
// stretch is forced to 1, below(0) gives 0, and the dash is one pixel at begin. Example: 300
// pixels and 20 dashes give a stretch of 15, a length of 1 to 5, and a start within it.
std::vector<Chain> dashes_along(const Chain& circle, Scatter& scatter) {
    std::vector<Chain> dashes;
    if (circle.empty()) return dashes;
    const int count = 15 + scatter.below(6);
    const int size = static_cast<int>(circle.size());
    for (int d = 0; d < count; ++d) {
        const int begin = size * d / count;
        const int stretch = std::max(1, size * (d + 1) / count - begin);
        const int length = 1 + scatter.below(std::min(5, stretch - 1));
        const int start = begin + scatter.below(stretch - length);
        dashes.emplace_back(circle.begin() + start, circle.begin() + start + length);
    }
    return dashes;
}

}  // namespace drawing
