#pragma once

#include <string>

namespace wardsim {

// Creates the data folder and keeps other copies of the game out of it, until it is destroyed or the process dies.
// Throws FatalError when the folder cannot be written or is in use. A host takes one before it makes its App.
class DataFolderLock {
public:
    explicit DataFolderLock(const std::string& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    static std::string DefaultFolder();  // $XDG_DATA_HOME/wardsim

private:
    int descriptor = -1;
};

}  // namespace wardsim
