// The stored frame set as every part of the program sees it: three lift settings of 24 cam steps,
// each frame a 471 × 558 bitmap named frameNN.bmp by its place in the frame store.
// frame_set.cmake gives the build the same names.
#pragma once

#include <string>

namespace frame_set {

inline constexpr int kSets = 3;          // one for each lift setting
inline constexpr int kStepsPerSet = 24;  // one turn of the cam, 15 degrees a step
inline constexpr int kFrames = kSets * kStepsPerSet;

inline constexpr int kWidth = 471;
inline constexpr int kHeight = 558;

// "frame00.bmp" to "frame71.bmp" for frame `index` 0 to 71.
inline std::string file_name(int index) {
    return (index < 10 ? "frame0" : "frame") + std::to_string(index) + ".bmp";
}

}  // namespace frame_set
