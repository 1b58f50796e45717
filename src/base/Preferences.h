#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Settings that outlast a run. Until `Open` they live in memory only. A value of another type counts as missing.
namespace undercut::Preferences {

/// Replaces all values by the file's. A damaged file gives defaults and a warning; an empty path means memory only.
void Open(const std::filesystem::path& file);
/// Writes the file, if anything has changed; a failure is a warning.
void Save();

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

}  // namespace undercut::Preferences
