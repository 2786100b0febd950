// Entries of the 16-colour table (set 0) and the 3-3-2 table (sets 1 and 2) for each role.
#include "drawing/roles.h"

#include <array>
#include <stdexcept>

namespace drawing {
namespace {

// Set 0 paints every role with one solid entry on background 15; several roles share an entry (3
// for outline and lever, 7 for inner, secondary and link, 9 for roller and member), so in set 0
// colour alone cannot tell those roles apart.
SetInks sixteen_colour_inks() {
    return SetInks{
        .background = 15,
        .outline = solid(3),
        .lever = solid(3),
        .inner = solid(7),
        .secondary = solid(7),
        .link = solid(7),
        .roller = solid(9),
        .member = solid(9),
        .needle = solid(11),
        .cam = solid(12),
        .shaft = solid(0),
    };
}

// Background 255; roller, needle, cam and shaft stay solid while the other roles mix two entries
// along each stroke.
SetInks three_three_two_inks() {
    return SetInks{
        .background = 255,
        .outline = mixed(112, 7, 80, 3),
        .lever = mixed(140, 7, 136, 3),
        .inner = mixed(113, 2, 81, 1),
        .secondary = mixed(145, 19, 146, 1),
        .link = mixed(141, 7, 137, 3),
        .roller = solid(224),
        .member = mixed(236, 3, 232, 1),
        .needle = solid(252),
        .cam = solid(3),
        .shaft = solid(0),
    };
}

}  // namespace

const SetInks& inks_for_set(int set) {
    // Built once, on the first call; sets 1 and 2 get identical inks.
    static const std::array<SetInks, 3> inks{sixteen_colour_inks(), three_three_two_inks(),
                                             three_three_two_inks()};
    // The range check comes before indexing, so a bad set throws instead of reading past the
    // array.
    if (set < 0 || set > 2) throw std::invalid_argument("drawing: frame set is not 0 to 2");
    return inks[static_cast<std::size_t>(set)];
}

}  // namespace drawing
