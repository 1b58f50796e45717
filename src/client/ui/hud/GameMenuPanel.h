#pragma once

#include "engine/UiFwd.h"

namespace undercut {

class DebugButtonPanel;

/// The menu behind the bottom bar's button. A running session is paused while it is open.
class GameMenuPanel : public Behaviour {
public:
    void Wire(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HidePanel() { SetActive(false); }
    void SaveGame();
    void ConfirmQuit();
    void ToggleDebugPanel();
    static bool CanSave();

    Ref<Label> playerNameText;
    Ref<Label> teamNameText;
    Ref<GameObject> names;
    Ref<Button> saveButton;
    bool pausedByMenu = false;
    Ref<DebugButtonPanel> debugPanel;  // Found on first use.
};

}  // namespace undercut
