#pragma once

#include <functional>
#include <string>

#include "base/Color.h"
#include "base/Vector.h"

/// What the game asks of the desktop around it. Without a window, each is harmless.
namespace undercut::Application {

// The canvas is always equally wide; its height follows the window from 16:9 to 4:3.
inline constexpr float CanvasWidth = 1280;
inline constexpr float LeastCanvasHeight = 720;
inline constexpr float GreatestCanvasHeight = 960;

/// Ends `Window::Run` after the current frame.
void Quit();
bool IsQuitRequested();
void CancelQuit();

/// In canvas units, which are those of all screen points.
Vector2 GetCanvasSize();
/// What shows where no scene draws.
void SetBackgroundColour(Color colour);

/// Hands a web or mail address to the desktop.
void OpenUrl(const std::string& url);
/// Hands the addresses to `opener` in place of the desktop, as a test does; an empty one gives them back.
void SetUrlOpener(std::function<void(const std::string&)> opener);
/// Frees what unloaded scenes have left behind.
void ReleaseUnusedAssets();

/// Asks the desktop not to blank the screen or start its screen saver while the window is open, since a race can
/// run for many minutes without a key being touched. `reason` is what the desktop may show for it.
void KeepScreenAwake(const std::string& reason);
bool IsScreenKeptAwake();

}  // namespace undercut::Application
