/*
 * The constructor keeps a duplicate of stderr and points the descriptor itself at /dev/null, and
 * the destructor copies the duplicate back, so nested mutes must end newest first.
 */
#include "platform/base/MutedConsole.h"

#include <fcntl.h>
#include <unistd.h>

namespace wardsim {

MutedConsole::MutedConsole() : console(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    if (console < 0) return;
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0) return;
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
}

MutedConsole::~MutedConsole() {
    if (console < 0) return;
    dup2(console, STDERR_FILENO);
    close(console);
}

}  // namespace wardsim
