/*
 * Two buttons that set their own state whenever they are enabled. SeasonActionButton weighs the
 * season against two flags from its layout, while UpgradeProgressButton counts completed upgrades
 * and opens the part choice screen. Neither polls, so a change while a button stays enabled shows
 * only after Refresh or another OnEnable.
 */
#include "client/widgets/cars/SeasonButtons.h"

#include <algorithm>
#include <array>

#include "client/ui/ScreenKit.h"
#include "client/ui/navigation/ScreenNames.h"
#include "client/ui/navigation/UiManager.h"
#include "model/car/upgrades/UpgradeManager.h"
#include "model/game/Game.h"
#include "model/game/GameStateManager.h"
#include "model/season/championship/Championship.h"
#include "model/text/TextArgs.h"

namespace undercut {

REGISTER_BEHAVIOUR(SeasonActionButton);
REGISTER_BEHAVIOUR(UpgradeProgressButton);

void SeasonActionButton::Wire(Fields& fields) {
    WIRE(fields, button, disableAfterLastEvent, disableOutOfSeason);
}

void SeasonActionButton::Refresh() {
    if (!Game::FindPlayerTeam()) return;
    const GameStateId state = GameStateManager::CurrentId();
    const bool isOutOfSeason = state == GameStateId::SeasonEnd || state == GameStateId::OffSeason;
    const bool isOver = Game::PlayerChampionship().IsLastEventFinished();
    // Each flag blocks only in its own case: with disableOutOfSeason alone set, a finished last
    // event leaves the button usable until the state is SeasonEnd or OffSeason.
    button->SetInteractable(!(disableAfterLastEvent && isOver) && !(disableOutOfSeason && isOutOfSeason));
}

void UpgradeProgressButton::Wire(Fields& fields) {
    WIRE(fields, button, countText);
    button->OnClick(*this, [] { UiManager::get_Instance().ShowScreen(Screens::kPartChoice); });
}

void UpgradeProgressButton::OnEnable() {
    using enum UpgradeId;
    constexpr std::array kCounted{ShakerRig, GearboxRig, WindTunnel, CompositesShop, EngineDyno};
    if (!Game::FindPlayerTeam()) return;
    const UpgradeManager& upgrades = *Game::Current().upgrades;
    // Only the upgrades in kCounted matter: with two of them completed the text gets 2 and 5,
    // whatever else has been built.
    TextArgs::number =
        static_cast<int>(std::ranges::count_if(kCounted, [&](UpgradeId id) { return upgrades.IsCompleted(id); }));
    TextArgs::number2 = static_cast<int>(kCounted.size());
    LocalisedText::SetText("Cars.DesignRigs", countText);
    button->SetInteractable(!Game::PlayerChampionship().IsLastEventFinished());
}

}  // namespace undercut
