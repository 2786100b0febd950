// Starts, watches and stops the test's child processes through posix_spawn.
#include "process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace e2e {

namespace {

// Starts from this process's environment and applies each change in order: a change removes every
// entry of its name and, if it holds '=', adds itself. "DISPLAY=:5" thus replaces any DISPLAY, and
// "WAYLAND_DISPLAY" alone removes it, since substr up to npos takes the whole string as the name.
std::vector<std::string> merged_environment(const std::vector<std::string>& changes) {
    std::vector<std::string> result;
    for (char** entry = environ; *entry != nullptr; ++entry) result.emplace_back(*entry);
    for (const std::string& change : changes) {
        const std::string name = change.substr(0, change.find('='));
        // Matching on the name plus '=' keeps "DISPLAY" from removing an entry such as
        // "DISPLAY_X=…".
        std::erase_if(result, [&](const std::string& e) { return e.compare(0, name.size() + 1, name + "=") == 0; });
        if (change.find('=') != std::string::npos) result.push_back(change);
    }
    return result;
}

// The pointers point into the strings' own buffers, so the strings must outlive the result and not
// change size; the trailing null ends the list as posix_spawn requires of argv and envp.
std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> result;
    for (std::string& s : strings) result.push_back(s.data());
    result.push_back(nullptr);
    return result;
}

}  // namespace

Process::Process(std::vector<std::string> command, std::vector<std::string> environment,
                 const std::string& error_file) {
    std::vector<std::string> env = merged_environment(environment);
    std::vector<char*> argv = pointers(command);
    std::vector<char*> envp = pointers(env);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const char* target = error_file.empty() ? "/dev/null" : error_file.c_str();
    // Standard error is opened first so that the dup2 below can copy it onto standard output; both
    // then go to the one file.
    posix_spawn_file_actions_addopen(&actions, 2, target, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 2, 1);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    // posix_spawnp looks argv[0] up in PATH and returns an error number rather than setting errno,
    // hence strerror(error).
    const int error = posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::runtime_error("cannot start " + command[0] + ": " + std::strerror(error));
}

Process::~Process() { stop(); }

bool Process::running() {
    // Once the child has been reaped its status is kept, and waitpid is not called on that pid
    // again.
    if (status_) return false;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
        // An end by a signal is recorded as -1.
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return false;
    }
    return true;
}

std::optional<int> Process::wait_exit(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (running()) {
        // The deadline is checked only after running(), so a process that exits just before it
        // still reports its status.
        if (std::chrono::steady_clock::now() > deadline) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return status_;
}

void Process::stop() {
    if (!running()) return;
    kill(pid_, SIGTERM);
    if (!wait_exit(std::chrono::seconds(3))) {
        kill(pid_, SIGKILL);
        int status = 0;
        // The blocking waitpid reaps the killed child, so no zombie is left behind.
        waitpid(pid_, &status, 0);
        status_ = -1;
    }
}

void Process::kill_now() {
    if (!running()) return;
    kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
    status_ = -1;
}

int run(std::vector<std::string> command, const std::string& display) {
    Process process(std::move(command), {"DISPLAY=" + display});
    // Generous: on two loaded cores even a short-lived process was seen to wait over 20 s for
    // its turn, and a test can do nothing useful without it.
    const auto status = process.wait_exit(std::chrono::seconds(120));
    // -2 stands for a timeout, apart from -1 for a signal.
    return status ? *status : -2;
}

}  // namespace e2e
