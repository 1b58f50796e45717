/*
 * Makes a uniquely named directory under the system's temporary path and deletes it with its
 * contents on destruction.
 */
#include "support/base/TemporaryDirectory.h"

#include <cstdlib>
#include <system_error>

namespace undercut {
namespace {

std::filesystem::path MakeDirectory() {
    // mkdtemp replaces the six X's in place, so name holds the real path afterwards.
    std::string name = std::filesystem::temp_directory_path() / "undercut-XXXXXX";
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    return name;
}

}  // namespace

TemporaryDirectory::TemporaryDirectory() : path(MakeDirectory()) {}

TemporaryDirectory::~TemporaryDirectory() {
    // With an error code remove_all reports a failure without throwing, which a destructor must
    // not do.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace undercut
