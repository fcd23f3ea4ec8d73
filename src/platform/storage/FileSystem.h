// The player's files. The operations are built on a few steps that mirror the system's calls, so that a test can make
// any one of them fail. Safe from any thread.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace wardsim {

class FileSystem {
public:
    static constexpr size_t kMaxFileSize = size_t{16} << 20;

    virtual ~FileSystem() = default;

    // All of these throw std::system_error.
    std::optional<std::string> Read(const std::string& path);  // nothing when there is no such file
    void Remove(const std::string& path);

    // Whenever it fails, or the process or the machine stops, the file is the old one or the new one, whole.
    void Replace(const std::string& path, std::string_view content);

    // Renames a file to its name and ".unreadable", numbered if that is taken, and gives the new path.
    std::string SetAside(const std::string& path);

    // Writes what a file held under its name and ".damaged", numbered if that is taken, and gives the new path.
    std::string KeepCopy(const std::string& path, std::string_view content);

protected:
    // Each gives -1 and sets errno when it fails.
    virtual int Create(const std::string& path);
    virtual std::ptrdiff_t Write(int file, std::string_view bytes);  // may take only the first few
    virtual int Sync(int file);
    virtual int Rename(const std::string& from, const std::string& to);
    virtual int SyncFolder(const std::string& folder);

private:
    void WriteDurably(const std::string& path, std::string_view content);
};

}  // namespace wardsim
