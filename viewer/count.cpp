// The busy work of one count step and the count itself.
#include "viewer/count.h"

#include <cstdint>

namespace qlm {

void busy_step() {
    std::uint64_t x = 1;
    for (int round = 0; round < kBusyStepRounds; ++round) {
        // One long dependent chain per round (Horner form, so nothing can be folded or run in
        // parallel), then a barrier that hides x from the optimiser. At -O0 the chain stays in
        // registers within the statement, so the step costs about the same in every build.
        x = ((((((((x * x + 1) * x + 3) * x + 5) * x + 7) * x + 11) * x + 13) * x + 17) * x + 19);
        __asm__ __volatile__("" : "+r"(x));
    }
}

void count_to(double end, const std::function<void()>& step) {
    // 64 bits hold every counter value that a float k can ask for in any time that matters.
    for (std::int64_t counter = 0; static_cast<double>(counter) <= end; ++counter) {
        step();
    }
}

}  // namespace qlm
