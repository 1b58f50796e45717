#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>

namespace undercut {

struct GameDriverOptions;

/// The `--name value` pairs that follow a harness command. Mistakes in them throw `std::invalid_argument`.
class HarnessOptions {
public:
    /// `usage` names the options that the command takes, besides `--seed`.
    HarnessOptions(std::span<char*> arguments, std::string_view usage);

    std::string GetText(const std::string& name, const std::string& fallback = {}) const;
    int GetInt(const std::string& name, int fallback) const;
    std::uint32_t GetSeed() const { return static_cast<std::uint32_t>(GetInt("--seed", 1)); }
    /// The seed, language, size and data directory. With a display, the window is a real one and has its 3D view.
    GameDriverOptions GetDriverOptions() const;

private:
    std::map<std::string, std::string> values;
};

}  // namespace undercut
