#pragma once

#include <filesystem>

namespace undercut {

/// A new, empty directory that is removed again with all that it holds.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    ~TemporaryDirectory();

    const std::filesystem::path path;
};

}  // namespace undercut
