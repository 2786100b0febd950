// A private Xvfb for one test: started on a display number that the server picks itself, so
// that tests can run side by side, and stopped when the test ends.
#pragma once

#include <memory>
#include <string>

#include "process.h"

namespace e2e {

inline constexpr int kScreenWidth = 1280;
inline constexpr int kScreenHeight = 1024;

class XServer {
public:
    // One screen of width × height at `depth` bits per pixel.
    explicit XServer(int width = kScreenWidth, int height = kScreenHeight, int depth = 24);
    const std::string& display() const { return display_; }

private:
    std::unique_ptr<Process> server_;
    std::string display_;
};

}  // namespace e2e
