// Child processes for the end-to-end tests: start a program with extra environment settings,
// its standard error going to a file, and wait for its exit with a deadline.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace e2e {

class Process {
public:
    // `environment`: NAME=value to set, or NAME alone to remove. `error_file` takes standard
    // error (and standard output); empty for /dev/null.
    Process(std::vector<std::string> command, std::vector<std::string> environment,
            const std::string& error_file = {});
    ~Process();  // kills the process if it still runs
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    pid_t pid() const { return pid_; }
    bool running();
    // The exit status once it has exited on its own, or -1 for a signal; nullopt on timeout.
    std::optional<int> wait_exit(std::chrono::milliseconds timeout);
    // SIGTERM, then SIGKILL if it has not gone within 3 seconds.
    void stop();
    void kill_now();

private:
    pid_t pid_ = -1;
    std::optional<int> status_;
};

// Runs `command` to its end with DISPLAY set to `display`; returns its exit status.
int run(std::vector<std::string> command, const std::string& display);

}  // namespace e2e
