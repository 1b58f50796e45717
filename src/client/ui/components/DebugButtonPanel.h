#pragma once

#include "engine/UiFwd.h"
#include "engine/platform/Input.h"
#include "engine/scene/Prefab.h"
#include "model/game/GameState.h"
#include "tools/console/ConsoleCommandsDatabase.h"

namespace undercut {

namespace DebugSettings {
/// Shows the buttons that open the panel.
inline bool debugPanelButton = false;
}  // namespace DebugSettings

/// A developer's buttons over the game, each running a command and reporting its result in the panel.
class DebugButtonPanel : public Behaviour {
public:
    void Wire(Fields& fields) override;

    void ToggleVisible();
    /// The button shows in that state of a running game, or in all for `None`.
    void AddButton(const std::string& label, GameStateId state, ConsoleCommandCallback command,
                   ConsoleArguments arguments = {});

protected:
    void Update() override;

private:
    struct ButtonInfo {
        Ref<GameObject> button;
        GameStateId state;
    };

    void RefreshButtons();

    Key toggleKey = Key::F9;  // The back quote is the console's.
    Ref<GameObject> sheet;
    Prefab buttonPrefab;
    Ref<GameObject> buttonContainer;
    Ref<Button> openButton;
    Ref<Button> closeButton;  // On the sheet, which only ever shows while the panel is open.
    Ref<Label> infoText;
    std::vector<ButtonInfo> buttons;
};

}  // namespace undercut
