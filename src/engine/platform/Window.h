#pragma once

#include <memory>
#include <string>
#include <vector>

namespace undercut {

class QtBackend;

struct WindowOptions {
    /// The window cannot be made smaller than this, so it does not open smaller either: below it no text can be read.
    static constexpr int kSmallestWidth = 640, kSmallestHeight = 360;
    static constexpr int kLargestSide = 16384;

    /// From a text such as "1600x900"; false, and no change, when it is no size that the window can have.
    bool SetSize(std::string_view text);
    /// Shrinks each side to the screen's free room, but never below the smallest window.
    void FitInto(int roomWidth, int roomHeight);

    std::string title = "Undercut";
    int width = 1280;
    int height = 720;
    /// Draws in software, with no display, sound or 3D.
    bool offscreen = false;
    bool sound = true;
    /// Opens no larger than the screen's free room, so that every edge of the game can be reached. Pictures taken
    /// at a set size keep it.
    bool fitsScreen = false;
    /// Searched for scene files besides assets/ui.
    std::vector<std::string> extraSceneFolders = {};
};

/// The game's window. While one exists, scene files can be loaded; it takes the world down with it.
class Window {
public:
    explicit Window(const WindowOptions& options = {});
    ~Window();

    /// Runs frames in real time until the window is closed or `Application::Quit` is called, then tells the
    /// behaviours (`OnApplicationQuit`).
    void Run();
    /// Runs one frame that counts as `seconds`, for a caller that keeps the clock itself.
    void Step(float seconds);
    /// Writes what the window shows as a PNG file; false when it cannot.
    bool SavePicture(const std::string& path);

private:
    std::unique_ptr<QtBackend> backend;
};

}  // namespace undercut
