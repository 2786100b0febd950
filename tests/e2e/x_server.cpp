// Starts Xvfb with -displayfd and reads back the display it took.
#include "x_server.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <stdexcept>

namespace e2e {

XServer::XServer(int width, int height, int depth) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    // The write end must survive exec in Xvfb.
    const int write_end = dup(fds[1]);
    close(fds[1]);
    server_ = std::make_unique<Process>(
        std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(write_end), "-screen", "0",
                                 std::to_string(width) + "x" + std::to_string(height) + "x" + std::to_string(depth),
                                 "-nolisten", "tcp", "-noreset"},
        std::vector<std::string>{});
    close(write_end);

    std::string number;
    pollfd wait_for{fds[0], POLLIN, 0};
    char c = 0;
    while (poll(&wait_for, 1, 20000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (number.empty()) throw std::runtime_error("Xvfb did not report its display");
    display_ = ":" + number;
}

}  // namespace e2e
