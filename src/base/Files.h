#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Whole files as strings of bytes.
namespace undercut::Files {

/// Nothing when the file is missing or unreadable.
std::optional<std::string> Read(const std::filesystem::path& file);
/// The same for a caller that must say why: throws `std::system_error` with the file and the system's reason.
std::string ReadOrThrow(const std::filesystem::path& file);
/// Makes the folders, writes beside the file, flushes and renames, so the file is always either old or new.
/// Throws `std::system_error`.
void WriteAtomically(const std::filesystem::path& file, std::string_view bytes);

/// A program's own folder among the user's data: $XDG_DATA_HOME/NAME, else ~/.local/share/NAME; nothing without
/// either.
std::optional<std::filesystem::path> UserDataFolder(std::string_view name);

}  // namespace undercut::Files
