// SDL's X11 message box runs in a child process that SDL forks and then waits for; SDL's own
// handlers turn SIGTERM and SIGINT into a quit event that nobody reads while the box is up. So the
// signals get a handler that ends the program, and the child is made to die with its parent.
#include "viewer/sdl/error_box.h"

#include <SDL.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

namespace qlm::sdl {

namespace {

pid_t box_parent = 0;

// Runs in the child of every fork after the first error box: SIGKILL reaches it once its parent
// is gone, even after a SIGKILL of the parent. If the parent went before this ran, go now.
void die_with_parent() {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != box_parent) _exit(EXIT_FAILURE);
}

void end_at_once(int) { _exit(EXIT_FAILURE); }

}  // namespace

void show_error_box(const char* title, const char* message, SDL_Window* parent) {
    if (box_parent == 0) {
        box_parent = getpid();
        pthread_atfork(nullptr, nullptr, die_with_parent);
    }
    struct sigaction ending {};
    ending.sa_handler = end_at_once;
    sigemptyset(&ending.sa_mask);
    sigaction(SIGTERM, &ending, nullptr);
    sigaction(SIGINT, &ending, nullptr);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, message, parent);
}

}  // namespace qlm::sdl
