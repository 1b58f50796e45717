/*
 * Reads the command line, then opens the preferences, the window and the viewer in that order. It
 * either runs the window until it ends or steps a few frames and writes a picture. Preferences are
 * saved last, on the normal way out only.
 */
#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <span>
#include <string>

#include "base/CommandLine.h"
#include "base/Files.h"
#include "base/Preferences.h"
#include "engine/platform/Window.h"
#include "engine/scene/Prefab.h"
#include "geometry_tests/viewer/GeometryViewer.h"

namespace {

using namespace undercut;

// The default size is written here and set again in `Run`, so the two must be changed together.
constexpr const char* kUsage = R"(The geometry viewer: the test scenes of the geometry library.

usage: undercut-geometry [options]
  --scene NAME       open this scene first
  --view YAW,PITCH,DISTANCE
                     aim the camera (degrees, degrees, metres)
  --size WxH         open the window at this size (default: 1600x900, at least 640x360)
  --picture FILE     write a PNG of the window after a few frames, and quit
  --data-dir DIR     keep the analytics demo's client id and waiting hits in DIR
                     (default: $XDG_DATA_HOME/undercut-geometry)
  --list             print the names of the scenes
  --help             print this text
)";

// Treats the first argument as an option already, so the span must not include the program's name.
int Run(std::span<char*> arguments) {
    WindowOptions options;
    options.title = "Undercut geometry";
    options.width = 1600;
    options.height = 900;
    options.sound = false;
    std::string scene, picture, view;
    std::filesystem::path dataDirectory = Files::UserDataFolder("undercut-geometry").value_or("");
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view option = arguments[i];
        const auto value = [&]() -> std::string {
            // Moves the loop's own index on, so the value is not read as an option next. For
            // "--scene A", `i` goes from 0 to 1 and the loop goes on at 2. `option` was taken
            // before the step and still names the option in the message.
            if (++i == arguments.size()) throw UsageError(fmt::format("{} needs a value", option));
            return arguments[i];
        };
        // Acts as soon as it is met, as does `--list`: options after it are not looked at, and no
        // window opens.
        if (option == "--help") {
            fmt::print("{}", kUsage);
            return EXIT_SUCCESS;
        } else if (option == "--list") {
            for (const auto& entry : geometry_tests::SceneRegistry::All()) fmt::print("{}\n", entry.name);
            return EXIT_SUCCESS;
        } else if (option == "--scene") {
            scene = value();
        } else if (option == "--view") {
            view = value();
        } else if (option == "--picture") {
            picture = value();
        } else if (option == "--data-dir") {
            dataDirectory = value();
        } else if (option == "--size") {
            if (!options.SetSize(value()))
                throw UsageError(fmt::format("--size takes a width and a height of at least {}x{}, as in 1600x900",
                                             WindowOptions::kSmallestWidth, WindowOptions::kSmallestHeight));
        } else {
            throw UsageError(fmt::format("unknown option {}", option));
        }
    }
    // Checked before the window opens, so that a misspelt name ends with a message at once.
    if (!scene.empty() && !geometry_tests::SceneRegistry::Find(scene)) throw UsageError("no scene is named " + scene);

    // Without a home folder the preferences live in memory only.
    Preferences::Open(dataDirectory.empty() ? dataDirectory : dataDirectory / "preferences.json");
    Window window(options);
    auto& viewer = Prefab::Named("GeometryViewer").Instantiate<geometry_tests::GeometryViewer>(nullptr);
    // One step of zero length runs before the scene and the view are set, so both are applied to a
    // viewer that has been through it.
    window.Step(0);
    if (!scene.empty()) viewer.Open(scene);
    if (!view.empty()) {
        float yaw = 0, pitch = 0, distance = 0;
        // `sscanf` returns how many numbers it read: "30,25" gives 2 and is refused. Text after
        // the third number is not examined.
        if (std::sscanf(view.c_str(), "%f,%f,%f", &yaw, &pitch, &distance) != 3)
            throw UsageError("--view takes three numbers, as in 30,25,12");
        viewer.SetView(yaw, pitch, distance);
    }
    if (picture.empty()) {
        window.Run();
    } else {
        // Ten fixed steps make a third of a second of scene time, however long the frames really
        // take.
        for (int frame = 0; frame < 10; ++frame) window.Step(1.0f / 30);
        // A failed write throws, which also skips saving the preferences.
        if (!window.SavePicture(picture)) throw std::runtime_error("cannot write " + picture);
    }
    Preferences::Save();
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    return undercut::RunProgram("undercut-geometry", argc, argv, Run);
}
