// The program with one platform operation made to fail while the frames load: the real window
// and SDL platform, so that a test meets the run-time error as a user would.
#include <string_view>

#include "viewer/qlm.h"
#include "viewer/sdl/sdl_platform.h"

namespace {

// Passes every operation to the real platform, except that taking the picture of Image5 fails.
class FailingPlatform final : public qlm::Platform {
public:
    explicit FailingPlatform(qlm::SdlPlatform& real) : real_(real) {}

    void pump_events() override { real_.pump_events(); }
    const qlm::Picture* take_picture(int holder) override {
        if (holder == 5) real_.fail("cannot take the picture of Image5 (made to fail)");
        return real_.take_picture(holder);
    }
    void show(const qlm::Picture* picture) override { real_.show(picture); }
    [[noreturn]] void end_program() override { real_.end_program(); }
    [[noreturn]] void fail(std::string_view message) override { real_.fail(message); }

private:
    qlm::SdlPlatform& real_;
};

}  // namespace

int main() {
    qlm::SdlPlatform platform;
    FailingPlatform failing(platform);
    qlm::QLM window(failing);
    platform.run(window);
}
