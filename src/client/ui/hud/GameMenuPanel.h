#pragma once

#include "base/Signal.h"
#include "client/ui/hud/SessionPause.h"
#include "engine/UiFwd.h"

namespace undercut {

class DebugButtonPanel;

/// The menu behind the bottom bar's button. A running session is paused while it is open.
class GameMenuPanel : public Behaviour {
public:
    /// True when the menu opens and false when it closes, for what is drawn above the bars.
    static inline Signal<bool> Shown;
    static bool IsOpen() { return open; }

    void Wire(Fields& fields) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void HidePanel() { SetActive(false); }
    void SaveGame();
    void ConfirmQuit();
    void ToggleDeveloperPanel();
    static bool CanSave();

    Ref<Label> playerNameText;
    Ref<Label> teamNameText;
    Ref<GameObject> names;
    Ref<Button> saveButton;
    Ref<Label> hideText;                   // Says whether hiding the menu sets the game going again.
    Ref<GameObject> developerPanelButton;  // Hidden from players; the panel keeps its own key.
    SessionPause pause;
    Ref<DebugButtonPanel> developerPanel;  // Found on first use.
    static inline bool open = false;
};

}  // namespace undercut
