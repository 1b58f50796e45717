#pragma once

#include <filesystem>
#include <stdexcept>

namespace undercut {

/// Keeps a second copy of the game off a data folder while the first one uses it.
///
/// The lock is a file in the folder that holds the process id. The system drops the hold when the process ends, even
/// when it is killed, so a file left behind never locks anyone out.
class FolderLock {
public:
    /// The folder is in use, or the lock file cannot be made.
    class Refused : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    /// Makes the folder if need be. Throws `Refused`, naming the folder and the process that holds it.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    static constexpr const char* kFileName = "undercut.lock";

private:
    int descriptor = -1;
};

}  // namespace undercut
