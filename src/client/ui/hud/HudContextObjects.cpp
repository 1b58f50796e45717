/*
 * Works out which of a screen's own panels are offered as tabs at this point of the game.
 * GetCurrentContext reduces the current screen and game state to one HudContext, GetCurrentSet
 * picks the tab set wired for it, and GetTabsForContext drops the panels that SetOffered has
 * withheld. Nothing is cached, so each call follows the state of that moment.
 */
#include "client/ui/hud/HudContextObjects.h"

#include "base/Lists.h"
#include "client/app/App.h"
#include "client/ui/navigation/UiManager.h"
#include "engine/Ui.h"
#include "model/game/GameStateManager.h"

namespace undercut {

REGISTER_BEHAVIOUR(HudContextObjects);

void ObjectTab::Wire(Fields& fields) {
    WIRE(fields, targetObject, labelKey, icon);
}

void ContextTabSet::Wire(Fields& fields) {
    WIRE(fields, contexts, tabs, appendStyleTabs);
}

void HudContextObjects::Wire(Fields& fields) {
    fields("defaultTabs", defaults.tabs);
    fields("defaultAppendStyleTabs", defaults.appendStyleTabs);
    WIRE(fields, contextTabSets);
}

HudContext HudContextObjects::GetCurrentContext() {
    if (!App::IsInGame()) return HudContext::None;
    // A screen with its own context wins over the game state, so this has to come before the
    // switch.
    if (Required(UiManager::get_Instance().get_CurrentScreen()).ownHudContext) return HudContext::Screen;
    const GameState& state = GameStateManager::Current().get_CurrentState();
    switch (state.GetId()) {
        case GameStateId::GameStart:
        case GameStateId::SeasonStart: return HudContext::Setup;
        case GameStateId::RaceSetup:
        case GameStateId::RaceGame: return HudContext::Qualifying;
        case GameStateId::SessionSetup:
        case GameStateId::NextSession:
        case GameStateId::SessionPrepare: return HudContext::BeforeRace;
        case GameStateId::SessionStart:
        case GameStateId::SessionRun: return HudContext::Race;
        case GameStateId::WeekendSummary:
        case GameStateId::WeekendEnd: return HudContext::AfterRace;
        case GameStateId::OffSeason: return HudContext::OffSeason;
        default: return state.IsMenuKind() ? HudContext::Hub : HudContext::None;
    }
}

void HudContextObjects::SetOffered(GameObject& panel, bool offered) {
    // Erasing first keeps a panel in the list at most once: withholding it twice still needs only
    // one call to offer it again.
    std::erase(withheldPanels, Ref(&panel));
    if (!offered) withheldPanels.emplace_back(panel);
}

std::vector<ObjectTab> HudContextObjects::GetTabsForContext() const {
    std::vector<ObjectTab> tabs = GetCurrentSet().tabs;
    std::erase_if(tabs, [this](const ObjectTab& tab) { return Contains(withheldPanels, tab.targetObject); });
    return tabs;
}

const ContextTabSet& HudContextObjects::GetCurrentSet() const {
    for (const ContextTabSet& set : contextTabSets) {
        // The first set that lists the context wins, so the order of the wired sets matters where
        // two share one.
        if (Contains(set.contexts, GetCurrentContext())) return set;
    }
    return defaults;
}

}  // namespace undercut
