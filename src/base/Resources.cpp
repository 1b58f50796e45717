/*
 * Climbs from the running program's folder towards the file system's root until an asset folder
 * turns up, keeps that result for the whole run, and resolves the other functions' paths against
 * it.
 */
#include "base/Resources.h"

#include <algorithm>

#include "base/Files.h"

namespace undercut::Resources {
namespace {

namespace fs = std::filesystem;

fs::path FindRoot() {
    for (fs::path folder = fs::read_symlink("/proc/self/exe"); folder.has_relative_path();) {
        folder = folder.parent_path();
        for (const char* place : {"assets", "share/undercut"}) {
            // The text subfolder must be there too, so an unrelated folder named assets does not
            // end the search.
            if (fs::is_directory(folder / place / "text")) return folder / place;
        }
    }
    throw std::runtime_error("The game's assets are neither in 'assets' nor in 'share/undercut' above the program");
}

}  // namespace

const fs::path& Root() {
    static const fs::path root = FindRoot();
    return root;
}

fs::path PathOf(std::string_view path) {
    return Root() / path;
}

bool Exists(std::string_view path) {
    return fs::exists(PathOf(path));
}

std::optional<std::string> LoadText(std::string_view path) {
    return Files::Read(PathOf(path));
}

std::vector<std::string> List(std::string_view folder) {
    std::vector<std::string> names;
    std::error_code missing;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const auto& entry : fs::directory_iterator(PathOf(folder), missing)) {
        if (entry.is_regular_file()) names.push_back(entry.path().filename());
    }
    std::ranges::sort(names);
    return names;
}

}  // namespace undercut::Resources
