#include "bench/Screen.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace wardsim::bench {
namespace {

constexpr int kMargin = 64;

// The server writes the number of the display that it found free once it is ready for clients.
std::string ReadLine(int descriptor) {
    std::string line;
    for (char c = 0; read(descriptor, &c, 1) == 1 && c != '\n';) line += c;
    return line;
}

}  // namespace

Screen::Screen(glm::ivec2 largestWindow) {
    if (const char* display = std::getenv("DISPLAY"); display && *display) return;
    int pipe[2];
    if (::pipe(pipe) != 0) throw std::runtime_error("cannot make a pipe");
    const std::string screen = fmt::format("{}x{}x24", largestWindow.x + kMargin, largestWindow.y + kMargin);
    const std::string descriptor = std::to_string(pipe[1]);
    server = fork();
    if (server == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);  // however the benchmark ends
        close(pipe[0]);
        if (const int quiet = open("/dev/null", O_WRONLY); quiet >= 0) dup2(quiet, STDERR_FILENO);
        execlp("Xvfb", "Xvfb", "-displayfd", descriptor.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
               "-noreset", nullptr);
        _exit(127);  // the parent reads nothing, and says why
    }
    close(pipe[1]);
    const std::string number = server > 0 ? ReadLine(pipe[0]) : "";
    close(pipe[0]);
    if (number.empty()) {
        throw std::runtime_error("there is no display, and Xvfb did not start: install the package xvfb");
    }
    setenv("DISPLAY", (":" + number).c_str(), /*replace=*/1);
}

Screen::~Screen() {
    if (server <= 0) return;
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
}

}  // namespace wardsim::bench
