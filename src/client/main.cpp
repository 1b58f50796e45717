/*
 * Reads the command line, settles on the folder for saved games and runs the app in a window.
 * `Run` takes the options from left to right, and the lock, the window and the app follow only
 * once all of them have been accepted. A wrong option throws a `UsageError`, so nothing has been
 * locked or opened by then.
 */
#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <span>

#include "base/CommandLine.h"
#include "base/Files.h"
#include "base/FolderLock.h"
#include "client/app/App.h"
#include "client/services/Settings.h"
#include "engine/platform/Window.h"

namespace {

using namespace undercut;

constexpr const char* kUsage = R"(Undercut, a racing-team management game.

usage: undercut [options]
  --data-dir DIR   keep saved games and settings in DIR (default: $XDG_DATA_HOME/undercut)
  --size WxH       open the window at this size (default: 1280x720, at least 640x360, at most the screen)
  --version        print the version
  --help           print this text
)";

std::filesystem::path DefaultDataDirectory() {
    if (auto folder = Files::UserDataFolder("undercut")) return *std::move(folder);
    throw UsageError("there is no home directory to keep saved games in: give --data-dir");
}

int Run(std::span<char*> arguments) {
    WindowOptions options;
    options.fitsScreen = true;
    std::filesystem::path dataDirectory;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view option = arguments[i];
        // Moves the index on as well, so that the loop does not take the value for an option: for
        // `--size 1600x900` at index 0 it returns the text at 1, and the loop goes on at 2.
        const auto value = [&]() -> std::string_view {
            if (++i == arguments.size()) throw UsageError(fmt::format("{} needs a value", option));
            return arguments[i];
        };
        // Answers at once, so the options after it are not looked at and no data folder is needed.
        if (option == "--help" || option == "--version") {
            fmt::print("{}", option == "--help" ? kUsage : fmt::format("Undercut {}\n", Settings::GetVersion()));
            return EXIT_SUCCESS;
        } else if (option == "--data-dir") {
            dataDirectory = value();
            // Left empty, it would fall back on the default folder and the saves kept there.
            if (dataDirectory.empty()) throw UsageError("--data-dir needs the name of a folder");
        } else if (option == "--size") {
            if (!options.SetSize(value()))
                throw UsageError(fmt::format("--size takes a width and a height of at least {}x{}, as in 1600x900",
                                             WindowOptions::kSmallestWidth, WindowOptions::kSmallestHeight));
        } else {
            throw UsageError(fmt::format("unknown option {}", option));
        }
    }
    // The default is asked for only when no folder was given, so a system without a home directory
    // can still start with --data-dir.
    if (dataDirectory.empty()) dataDirectory = DefaultDataDirectory();

    // Two copies on one folder would overwrite each other's saves.
    const FolderLock lock(dataDirectory);
    // Locals are destroyed in reverse order, so the window is gone before the folder's lock is
    // given up.
    Window window(options);
    App::Launch(dataDirectory);
    window.Run();
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    return undercut::RunProgram("undercut", argc, argv, Run);
}
