/*
 * Takes an exclusive `flock` on a file in the folder, without waiting, and holds it as long as the
 * descriptor stays open.
 */
#include "base/FolderLock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace undercut {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    // An error is not checked here, since `open` then fails and gives the reason.
    std::filesystem::create_directories(folder, error);
    const std::filesystem::path file = folder / kFileName;
    // Without `O_TRUNC`, as the file may hold another process's id. `O_CLOEXEC` keeps programs
    // started from here from inheriting the hold.
    descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        throw Refused(fmt::format("cannot use the data folder {}: {}", folder.string(), std::strerror(errno)));
    }
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        // Saved before the calls below can change it.
        const int reason = errno;
        char holder[32] = {};
        const ssize_t length = pread(descriptor, holder, sizeof holder - 1, 0);
        // The destructor does not run when a constructor throws, so the descriptor is closed by
        // hand.
        close(descriptor);
        descriptor = -1;
        if (reason != EWOULDBLOCK) {
            throw Refused(fmt::format("cannot lock the data folder {}: {}", folder.string(), std::strerror(reason)));
        }
        const std::string process = length > 0 ? std::string(holder, static_cast<size_t>(length)) : "unknown";
        throw Refused(
            fmt::format("another copy of the game (process {}) is using the data folder {}; close it first, "
                        "or give this one another folder with --data-dir",
                        process, folder.string()));
    }
    const std::string process = std::to_string(getpid());
    // Emptied first, or "99" written over "12345" would read "99345".
    if (ftruncate(descriptor, 0) != 0 || pwrite(descriptor, process.data(), process.size(), 0) < 0) {
        // The hold is what counts; the id only helps the message of a second copy.
    }
}

FolderLock::~FolderLock() {
    // Closing drops the lock; the file itself stays.
    if (descriptor >= 0) close(descriptor);
}

}  // namespace undercut
