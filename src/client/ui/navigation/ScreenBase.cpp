/*
 * Takes a screen through set-up, showing, hiding and unloading, and passes its wishes on to the
 * HUD. Show activates the screen, runs its hook, puts the top bar's buttons back, sets the modes
 * of both bars from the game state and fills the bottom bar's tabs last. The data must be set
 * before Show, which hands it to the tabs, and is forgotten in Hide and Unload. The HUD is looked
 * up at each call, so a screen can also be shown while there is none.
 */
#include "client/ui/navigation/ScreenBase.h"

#include "base/Lists.h"
#include "client/app/App.h"
#include "client/app/modes/GameModeManager.h"
#include "client/audio/AudioManager.h"
#include "client/ui/GameBehaviour.h"
#include "client/ui/hud/BottomBarTabs.h"
#include "client/ui/hud/ButtonHudBar.h"
#include "client/ui/hud/Hud.h"
#include "client/ui/hud/HudContextObjects.h"
#include "client/ui/hud/TeamHudBar.h"
#include "client/ui/navigation/UiManager.h"
#include "engine/Ui.h"
#include "engine/platform/Application.h"
#include "model/car/development/MidSeasonReview.h"
#include "model/game/Game.h"
#include "model/game/GameStateManager.h"

namespace undercut {

REGISTER_BEHAVIOUR(ScreenBase);

void HudStatusEntry::Wire(Fields& fields) {
    WIRE(fields, contexts, status);
}

void ScreenBase::Wire(Fields& fields) {
    WIRE(fields, screenId, backgroundKind, showLetterbox, ownHudContext, backGoesHome, backEnabled, excludeFromHistory,
         defaultHudStatus, hudStatusByContext);
}

void ScreenBase::SetupCanvases() {
    GameBehaviour::SetUpAll(GetGameObject());
}

void ScreenBase::Unload() {
    data = nullptr;
    GameBehaviour::ReleaseAll(GetGameObject());
}

void ScreenBase::Show() {
    SetActive(true);
    // Runs on an active screen but ahead of the resets below, so a title or continue button state
    // set in the hook does not last.
    OnShowHook();
    SetCovered(false);
    // Set after the hook, so that OnShowHook can tell the first showing from later ones.
    hasBeenShown = true;
    if (Hud* hud = Hud::Find()) hud->HideMessage();
    SetHudButtonsVisible(true);
    SetHudButtonsInteractable(true);
    SetHudExtrasVisible(true);
    GetStyleForGameMode();
    RefreshTopBar();
    SetTopBarTitle(screenId);
    ApplyHudStyle();
}

void ScreenBase::Hide() {
    data = nullptr;
    SetActive(false);
}

void ScreenBase::GetStyleForGameMode() {
    const auto setModes = [](BottomBarMode bottom, TopBarMode top) {
        SetBottomBarMode(bottom);
        SetTopBarMode(top);
    };
    // Outside a game the state is not consulted and both bars are hidden.
    if (!App::IsInGame()) return HideBars();
    switch (GameStateManager::CurrentId()) {
        case GameStateId::None:
        case GameStateId::Idle: return setModes(BottomBarMode::Weekend, TopBarMode::Hidden);
        case GameStateId::Management:
        case GameStateId::ManagementEntry: return setModes(BottomBarMode::Hub, TopBarMode::Hub);
        case GameStateId::SeasonEnd:
        // The bottom bar has its hub mode in both states, yet its tabs differ: ShowModeTabs lets
        // any set through in OffSeason, but in SeasonEnd only RaceViews.
        case GameStateId::OffSeason: return setModes(BottomBarMode::Hub, TopBarMode::SeasonEnd);
        case GameStateId::GameStart:
        case GameStateId::SeasonStart: return setModes(BottomBarMode::Setup, TopBarMode::Standard);
        default: return setModes(BottomBarMode::Weekend, TopBarMode::Standard);
    }
}

bool ScreenBase::GoHomeOnBack() {
    if (!backGoesHome) return false;
    UiManager::get_Instance().ShowScreen(Screens::kHome);
    // Cleared after the switch, so that an entry which the switch itself may add to the history
    // goes too.
    UiManager::get_Instance().ClearHistory();
    return true;
}

const std::string& ScreenBase::GetName() const {
    return GetGameObject().name;
}

void ScreenBase::SetCovered(bool covered) {
    // Only the canvas is switched, so the object stays active under the popup. Show lifts the
    // cover again, so a screen that was left covered does not come back invisible.
    GetGameObject().GetOrAddComponent<Canvas>().SetEnabled(!covered);
}

TabSet ScreenBase::GetHudStyle() const {
    const HudContext context = HudContextObjects::GetCurrentContext();
    // The first entry that lists the current context wins, so the order of entries matters when
    // two share a context. With no match the default set is used.
    const auto entry =
        std::ranges::find_if(hudStatusByContext, [&](const auto& e) { return Contains(e.contexts, context); });
    const TabSet tabs = entry == hudStatusByContext.end() ? defaultHudStatus : entry->status;
    // The review is looked up only when the set is Cars, so the other sets are worked out without
    // touching the current game.
    return tabs == TabSet::Cars && Game::Current().midSeasonReview->IsAvailable() ? TabSet::CarsWithReview : tabs;
}

void ScreenBase::ApplyHudStyle() {
    Hud* hud = Hud::Find();
    if (!hud) return;
    const auto* ownTabs = GetComponent<HudContextObjects>();
    if (ownTabs) hud->bottomBar->ShowTabList(ownTabs->GetTabsForContext());
    // A screen with tabs of its own gets the style's tabs only if it asks for them, and then with
    // fromFirst false, so that they follow its own. A screen without any passes true, and they
    // start the bar.
    if (!ownTabs || ownTabs->GetAppendStyleTabsForContext())
        hud->bottomBar->ShowModeTabs(GetHudStyle(), data, !ownTabs);
}

void ScreenBase::PlayInterfaceSound() {
    AudioManager::get_Instance().popupCue->PlayRandom();
}

bool ScreenBase::IsNarrowScreen() {
    constexpr float kNarrowAspect = 1.4f;
    const Vector2 size = Application::GetCanvasSize();
    // A canvas of 1024 by 768 gives 1.33 and is narrow; one of 1280 by 800 gives 1.6 and is not.
    return size.x / size.y < kNarrowAspect;
}

bool ScreenBase::IsShownByBack() {
    return UiManager::get_Instance().get_HistoryMode() == HistoryMode::Back;
}

void ScreenBase::SetHudVisible(bool visible) {
    if (Hud* hud = Hud::Find()) hud->SetVisible(visible);
}

void ScreenBase::SetTopBarMode(TopBarMode mode) {
    if (Hud* hud = Hud::Find()) hud->topBar->SetMode(mode);
}

void ScreenBase::SetBottomBarMode(BottomBarMode mode) {
    if (Hud* hud = Hud::Find()) hud->bottomBar->SetMode(mode);
}

void ScreenBase::HideBars() {
    SetBottomBarMode(BottomBarMode::Hidden);
    SetTopBarMode(TopBarMode::Hidden);
}

void ScreenBase::SetTopBarToggle(TopBarToggle toggle) {
    if (Hud* hud = Hud::Find()) hud->topBar->SetToggle(toggle);
}

void ScreenBase::SetTopBarTitle(std::string_view key) {
    if (Hud* hud = Hud::Find()) hud->topBar->SetTitle(key);
}

void ScreenBase::SetHudButtonsVisible(bool visible) {
    if (Hud* hud = Hud::Find()) hud->topBar->SetContinueVisible(visible);
}

void ScreenBase::SetHudButtonsInteractable(bool interactable) {
    if (Hud* hud = Hud::Find()) hud->topBar->SetContinueInteractable(interactable);
}

void ScreenBase::SetHudExtrasVisible(bool visible) {
    if (Hud* hud = Hud::Find()) hud->topBar->SetButtonsActive(visible);
}

void ScreenBase::SetTopBarSubtitle(std::string_view key) {
    if (Hud* hud = Hud::Find()) hud->topBar->SetContinueLabel(key);
}

void ScreenBase::RefreshTopBar() {
    if (Hud* hud = Hud::Find()) hud->topBar->RefreshContinueLabel();
}

void ScreenBase::ShowTabItems(const std::vector<TabItem>& items) {
    Hud* hud = Hud::Find();
    if (hud && !items.empty()) hud->bottomBar->ShowTabItems(items);
}

int ScreenBase::GetBottomBarPage() {
    const Hud* hud = Hud::Find();
    // Gives -1 without a HUD; with one, GetTabs throws if the bar has no main group.
    return hud ? hud->bottomBar->GetTabs().GetLastFilledIndex() : -1;
}

}  // namespace undercut
