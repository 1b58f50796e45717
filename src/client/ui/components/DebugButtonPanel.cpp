/*
 * Builds command buttons at run time and keeps each one's visibility in step with the game.
 * AddButton clones the prefab and records the clone with its state; Update then refreshes the
 * recorded buttons while the sheet is active. The key and both wired buttons share one toggle, so
 * the sheet's own active flag is the sole record of whether it is open.
 */
#include "client/ui/components/DebugButtonPanel.h"

#include <fmt/format.h>

#include "client/ui/hud/GameMenuPanel.h"
#include "engine/Ui.h"
#include "model/game/Game.h"
#include "model/game/GameStateManager.h"

namespace undercut {

REGISTER_BEHAVIOUR(DebugButtonPanel);

void DebugButtonPanel::Wire(Fields& fields) {
    WIRE(fields, toggleKey, sheet, buttonPrefab, buttonContainer, openButton, closeButton, infoText);
    openButton->clicked.Connect(*this, &DebugButtonPanel::ToggleVisible);
    closeButton->clicked.Connect(*this, &DebugButtonPanel::ToggleVisible);
    // At the track the game menu opens where the panel stands, and its entries must not lie beneath it.
    GameMenuPanel::Shown.Connect(*this, [this](bool menuShown) { GetGameObject().SetDrawn(!menuShown); });
}

void DebugButtonPanel::ToggleVisible() {
    sheet->SetActive(!sheet->IsActiveSelf());
}

void DebugButtonPanel::AddButton(const std::string& label, GameStateId state, ConsoleCommandCallback command,
                                 ConsoleArguments arguments) {
    Button& button = buttonPrefab.Instantiate<Button>(buttonContainer);
    button.SetProperty("text", label);
    // The lambda owns copies of the label, command and arguments, because it runs at a later
    // click, when the caller's may be gone.
    button.OnClick(*this, [=, this, command = std::move(command), arguments = std::move(arguments)] {
        const ConsoleCommandResult result = command(arguments);
        infoText->SetLiteralText(fmt::format("{}: {}{}", label, result.GetVerdict(),
                                             result.message.empty() ? "" : " (" + result.message + ")"));
    });
    buttons.push_back({button.GetGameObject(), state});
}

void DebugButtonPanel::Update() {
    if (Input::WasKeyPressed(toggleKey)) ToggleVisible();
    openButton->SetActive(DebugSettings::debugPanelButton);
    // Comes after the key check, so a sheet opened by the key is refreshed in the same frame.
    if (sheet->IsActiveSelf()) RefreshButtons();
}

void DebugButtonPanel::RefreshButtons() {
    for (const auto& [button, state] : buttons) {
        // The game is tested first, so without one even a button for `None` is hidden.
        button->SetActive(Game::HasGame() && (state == GameStateId::None || state == GameStateManager::CurrentId()));
    }
}

}  // namespace undercut
