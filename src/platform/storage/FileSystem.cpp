/*
 * Reads whole files, and replaces them so that a crash leaves the old content or the new, not a
 * mixture. Replace writes a temporary file beside the target, syncs it, renames it over the target
 * and syncs the folder, and that order is what the promise rests on. Create, Write, Sync, Rename
 * and SyncFolder report by result and errno, and Check turns a negative result into an exception.
 */
#include "platform/storage/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <system_error>

namespace wardsim {
namespace {

// Closes its descriptor on every way out, also when Check throws. It accepts a negative one, so
// the result of open can be wrapped first and tested afterwards.
class OpenFile {
public:
    explicit OpenFile(int descriptor) : descriptor(descriptor) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        // close may change errno, which a caller may still want: SyncFolder returns -1 through
        // this destructor, and Check reads errno after it.
        const int pending = errno;
        if (descriptor >= 0) close(descriptor);
        errno = pending;
    }

    const int descriptor;
};

void Check(std::ptrdiff_t result, const char* step, const std::string& path) {
    if (result >= 0) return;
    // Copied before the message is built, since allocating the text may change errno. For the same
    // reason Check has to follow straight after the call it tests.
    const int error = errno;
    throw std::system_error(error, std::generic_category(), std::string("cannot ") + step + " " + path);
}

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    // The slash is kept, so "/a" gives "/" and "saves/a" gives "saves/".
    return slash == std::string::npos ? "." : path.substr(0, slash + 1);
}

bool Exists(const std::string& path) {
    // lstat does not follow links, so a link that leads nowhere still counts as a name that is
    // taken.
    struct stat status{};
    return lstat(path.c_str(), &status) == 0;
}

std::string FreeName(const std::string& name) {
    std::string free = name;
    // The first choice is the plain name, then name.2, name.3 and so on.
    for (int number = 2; Exists(free); number++) free = name + "." + std::to_string(number);
    return free;
}

}  // namespace

// Without blocking, since opening a pipe would wait for a writer, and only a plain file: the others never end, or
// are not ours.
std::optional<std::string> FileSystem::Read(const std::string& path) {
    const OpenFile file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    // Only a missing file is an empty answer; any other failure to open throws, so a caller can
    // tell the two apart.
    if (file.descriptor < 0 && errno == ENOENT) return std::nullopt;
    Check(file.descriptor, "open", path);
    struct stat status{};
    Check(fstat(file.descriptor, &status), "look at", path);
    if (!S_ISREG(status.st_mode)) throw std::system_error(EINVAL, std::generic_category(), path + " is not a file");

    std::string content;
    std::array<char, 16384> block{};
    // A count of 0 is the end of the file and ends the loop. An error is -1, which enters the
    // body, where an interrupted read is tried again and the rest throws.
    while (const std::ptrdiff_t count = read(file.descriptor, block.data(), block.size())) {
        if (count < 0 && errno == EINTR) continue;
        Check(count, "read", path);
        content.append(block.data(), count);
        // Tested after every block, so a file that grows while it is read cannot take more than
        // one block beyond the limit.
        if (content.size() > kMaxFileSize) throw std::system_error(EFBIG, std::generic_category(), path);
    }
    return content;
}

void FileSystem::Remove(const std::string& path) {
    if (Exists(path)) Check(unlink(path.c_str()), "remove", path);
}

void FileSystem::Replace(const std::string& path, std::string_view content) {
    // In the same folder as the target, because a rename is atomic only within one file system.
    const std::string temporary = path + ".tmp";
    try {
        WriteDurably(temporary, content);
        Check(Rename(temporary, path), "replace", path);
    } catch (const std::system_error&) {
        unlink(temporary.c_str());  // on a full disk, give the space back
        throw;
    }
    // This makes the rename itself last through a power cut. It stands outside the try because the
    // temporary file is gone by now: a failure here throws although the new content is already in
    // place.
    Check(SyncFolder(FolderOf(path)), "sync the folder of", path);
}

// A temporary file that is left over, read-only, or an empty folder in its place, is ours to clear.
void FileSystem::WriteDurably(const std::string& path, std::string_view content) {
    int descriptor = Create(path);
    // With a missing folder or a full disk, nothing stands in the way that could be cleared.
    if (descriptor < 0 && errno != ENOENT && errno != ENOSPC && Exists(path)) {
        const int error = errno;
        // unlink does not remove a folder, and rmdir removes only an empty one, so a folder with
        // content stays and the write fails.
        if (unlink(path.c_str()) == 0 || rmdir(path.c_str()) == 0) {
            descriptor = Create(path);
        } else {
            // Check then reports why the file could not be created, not why the clearing failed.
            errno = error;
        }
    }
    const OpenFile file(descriptor);
    Check(file.descriptor, "create", path);
    while (!content.empty()) {
        const std::ptrdiff_t count = Write(file.descriptor, content);
        if (count < 0 && errno == EINTR) continue;
        Check(count, "write", path);
        // write may take less than it is offered: if 4 of 10 bytes went out, the next round offers
        // the other 6.
        content.remove_prefix(count);
    }
    // The bytes have to be on the disk before Replace renames the file, or a power cut could leave
    // the new name on incomplete content.
    Check(Sync(file.descriptor), "sync", path);
}

std::string FileSystem::SetAside(const std::string& path) {
    const std::string aside = FreeName(path + ".unreadable");
    Check(Rename(path, aside), "set aside", path);
    return aside;
}

// Unlike SetAside, this leaves the file at `path` where it is and saves the content that the
// caller holds.
std::string FileSystem::KeepCopy(const std::string& path, std::string_view content) {
    const std::string copy = FreeName(path + ".damaged");
    Replace(copy, content);
    return copy;
}

int FileSystem::Create(const std::string& path) {
    return open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
}

std::ptrdiff_t FileSystem::Write(int file, std::string_view bytes) { return write(file, bytes.data(), bytes.size()); }

int FileSystem::Sync(int file) { return fsync(file); }

int FileSystem::Rename(const std::string& from, const std::string& to) { return rename(from.c_str(), to.c_str()); }

int FileSystem::SyncFolder(const std::string& folder) {
    const OpenFile file(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (file.descriptor < 0) return -1;
    return fsync(file.descriptor) < 0 && errno != EINVAL ? -1 : 0;  // some file systems cannot sync a folder
}

}  // namespace wardsim
