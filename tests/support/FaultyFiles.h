#pragma once

#include <atomic>
#include <cerrno>
#include <fstream>
#include <string>

#include "platform/storage/FileSystem.h"

namespace wardsim {

// Takes at most a hundred bytes a write, and breaks at a chosen step, counting from 0.
class FaultyFiles : public FileSystem {
public:
    // Not an exception that the file layer handles: nothing is tidied up, as in a killed process.
    struct Stopped : std::exception {};
    enum class Fault { Error, Stop };

    void BreakAt(int step, Fault how) {
        stepsLeft = step;
        fault = how;
    }
    bool HasBroken() const { return stepsLeft < 0; }
    int Renames() const { return renames; }

    // Every write fails for want of space until it is called again.
    void FillDisk(bool full) { isFull = full; }

    // Creating this file where it is already fails, as for a file without write permission, which root would not see.
    void Protect(std::string path) { protectedPath = std::move(path); }

private:
    int Create(const std::string& path) override {
        if (path == protectedPath && std::ifstream(path).good()) {
            errno = EACCES;
            return -1;
        }
        return Breaks(EACCES) ? -1 : FileSystem::Create(path);
    }
    std::ptrdiff_t Write(int file, std::string_view bytes) override {
        if (isFull) errno = ENOSPC;
        return isFull || Breaks(ENOSPC) ? -1 : FileSystem::Write(file, bytes.substr(0, 100));
    }
    int Sync(int file) override { return Breaks(EIO) ? -1 : FileSystem::Sync(file); }
    int Rename(const std::string& from, const std::string& to) override {
        renames++;
        return Breaks(EIO) ? -1 : FileSystem::Rename(from, to);
    }
    int SyncFolder(const std::string& folder) override { return Breaks(EIO) ? -1 : FileSystem::SyncFolder(folder); }

    bool Breaks(int error) {
        if (stepsLeft-- != 0) return false;
        if (fault == Fault::Stop) throw Stopped();
        errno = error;
        return true;
    }

    std::atomic<int> stepsLeft = -1;
    std::atomic<Fault> fault = Fault::Error;
    std::atomic<int> renames = 0;
    std::atomic<bool> isFull = false;
    std::string protectedPath;  // set while no write is under way
};

}  // namespace wardsim
