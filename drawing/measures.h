// The mechanism's measures as the tests hold them, written out here rather than taken from the
// drawing code, so that a test compares the frames with the measurements and not with themselves.
#pragma once

namespace drawing::measures {

// Cam steps 11 to 23 show every set at rest.
inline constexpr int kFirstRestStep = 11;

}  // namespace drawing::measures
