/*
 * Claims the data folder for one process through an exclusive lock on a file in it. The
 * constructor creates the folder, tests that it can be written, opens the file and locks it. The
 * lock lasts as long as the descriptor, which the destructor closes.
 */
#include "platform/storage/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "platform/base/Guarded.h"

namespace wardsim {

DataFolderLock::DataFolderLock(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error && access(folder.c_str(), W_OK) == 0) {
        // Close-on-exec keeps a program started by the game from inheriting the descriptor, and
        // with it the lock.
        descriptor = open((folder + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    }
    if (descriptor < 0) {
        // If the folder could be made, the reason is in errno, from access or from open.
        if (!error) error.assign(errno, std::generic_category());
        throw FatalError("cannot write to the data folder " + folder + ": " + error.message());
    }

    // A file system without locks is no reason not to play.
    if (flock(descriptor, LOCK_EX | LOCK_NB) < 0 && errno == EWOULDBLOCK) {
        // No destructor runs for an object whose constructor throws, so the descriptor is closed
        // by hand.
        close(descriptor);
        throw FatalError("another copy of the game is already running with the data folder " + folder);
    }
}

DataFolderLock::~DataFolderLock() { close(descriptor); }

std::string DataFolderLock::DefaultFolder() {
    // A path that is not absolute counts as unset, as the XDG base directory specification asks.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return std::string(data) + "/wardsim";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/wardsim";
    throw FatalError("neither XDG_DATA_HOME nor HOME is set: name a folder with --data-dir");
}

}  // namespace wardsim
