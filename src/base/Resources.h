#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The files that ship with the game, by their path below `assets/`, such as "tuning/DesignData.xml".
namespace undercut::Resources {

/// Found from the program's own place, in a checkout or an installation; throws when there is none.
const std::filesystem::path& Root();
std::filesystem::path PathOf(std::string_view path);

bool Exists(std::string_view path);
std::optional<std::string> LoadText(std::string_view path);
/// The names of the files in a folder, with their endings, sorted.
std::vector<std::string> List(std::string_view folder);

}  // namespace undercut::Resources
