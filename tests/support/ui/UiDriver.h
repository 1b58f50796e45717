#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Color.h"
#include "base/Ref.h"
#include "base/Vector.h"
#include "engine/platform/Input.h"
#include "engine/platform/Window.h"

namespace undercut {

class GameObject;

/// A control that the player could press right now.
struct UiControl {
    enum class Kind { Button, Toggle, Slider, InputField, PickerWheel };

    Ref<GameObject> object;
    Kind kind = Kind::Button;
    std::string name;   // Its id in the scene.
    std::string path;   // From the scene's root down.
    std::string label;  // The texts on it, else its icons.
    Vector2 point;      // Where a press reaches it.
};

/// Opens the window on a stepped clock and plays the player: everything goes through the window's real input path.
/// Every action ends with a frame. A QML warning is a logged error, so watch the log with a `LogCapture`.
class UiDriver {
public:
    explicit UiDriver(const WindowOptions& options = {.offscreen = true});

    void Step(int frames = 1);
    /// Makes a shown window draw now, which a frame otherwise leaves to the wall clock.
    void Draw();
    void StepSeconds(float seconds);
    /// As a player drags the window's corner, followed by a frame.
    void ResizeWindow(int width, int height);
    /// Returns false if `condition` still fails after that much game time.
    bool StepUntil(const std::function<bool()>& condition, float seconds = 10);

    /// The interactable controls that are on show and not covered, in tree order.
    std::vector<UiControl> Controls() const;
    /// Whether the first such control of that name is a toggle that is on.
    bool IsToggleOn(std::string_view name) const;
    /// Scrolls the control into view and clicks it. Returns false, doing nothing, if a player could not reach it.
    bool Press(const GameObject& control);
    /// The same for the first reachable control with that name, label or end of path ("garage/buyButton").
    bool Press(std::string_view nameOrLabel);
    /// A quick double click on the first control within reach with that name, label or end of path; false if none is.
    bool DoublePress(std::string_view nameOrLabel);

    // In screen points.
    void Tap(Vector2 point);
    /// Two taps as quick as a double click: the window hears the second as a press, a double click and a release.
    void DoubleTap(Vector2 point);
    void Drag(Vector2 from, Vector2 to, int frames = 8);
    /// A drag that the caller steps through: the button goes down, the pointer moves with it held, and it comes up.
    void PressPointer(Vector2 point);
    void MoveHeldPointer(Vector2 point);
    void ReleasePointer(Vector2 point);
    void TurnWheel(Vector2 point, int notches);
    /// Types into the field that has the keyboard.
    void Type(std::string_view text);
    /// Pastes `text` from the clipboard into the field that has the keyboard, as the paste keys do.
    void Paste(std::string_view text);
    void PressKey(Key key);

    std::vector<std::string> VisibleTexts() const;
    bool Shows(std::string_view partOfText) const;
    /// "path: text" for every visible text that is cut off, overflows its item or leaves the canvas; only those whose
    /// path holds `within`, when it is given.
    std::vector<std::string> ClippedTexts(std::string_view within = {}) const;
    /// "path: text (N px)" for every visible text drawn, after any shrinking to fit, smaller than a caption.
    std::vector<std::string> SmallTexts() const;
    /// The size in pixels that the first visible text reading exactly `text` is drawn at, after any shrinking to fit.
    /// Throws if there is none.
    int DrawnTextSize(std::string_view text) const;
    /// Wrapped texts with a word too wide for their box even at the smallest size, which is then broken.
    std::vector<std::string> BrokenWords() const;
    /// "path: text" for every visible text inside `holder` whose lines, as drawn, reach beyond the holder's edges: a
    /// text that fits its own box can still be taller than the row that lays it out. What a clipping item inside the
    /// holder cuts away is not drawn, and so not counted.
    std::vector<std::string> TextsBeyond(const GameObject& holder) const;
    /// Writes a PNG of the window; throws if it cannot.
    void SavePicture(const std::string& path) const;
    /// What the window shows at a point of the screen, as last drawn.
    Color ColourAt(Vector2 point) const;
    /// Whether the object's item is in the window, drawn or not; a hidden scene is taken out of it.
    static bool IsInWindow(const GameObject& object);

private:
    Window window;
};

}  // namespace undercut
