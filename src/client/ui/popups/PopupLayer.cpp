/*
 * Keeps the popups under one persistent root and opens, closes and finds them. A popup's own
 * active flag is the record of its being open, and sibling order decides which one is on top.
 * Whatever changes such a flag here then calls `RefreshCover`, which covers or uncovers the
 * current screen and emits `OpenChanged`. `ShowPanel` and `HidePanel` do nothing before `Load`.
 */
#include "client/ui/popups/PopupLayer.h"

#include <algorithm>

#include "base/Log.h"
#include "client/audio/AudioManager.h"
#include "client/ui/GameBehaviour.h"
#include "client/ui/navigation/UiManager.h"
#include "engine/Ui.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

namespace undercut {

namespace {

constexpr const char* kPopupScene = "PopupRoot";

}  // namespace

PopupLayer& PopupLayer::Current() {
    return UiManager::get_Instance().get_PopupLayer();
}

void PopupLayer::Load() {
    if (IsReady()) return;
    root = Scenes::Load(kPopupScene);
    root->persistent = true;  // Against the console; only `Unload` ends it.
    for (const std::string& name : Scenes::NamesIn("popups")) {
        World::Guarded([&] { panels.emplace_back(Prefab::Named(name).Instantiate<AnimatedPanel>(root, false)); });
    }
    // Comes after the loop, so that the popups already hang under the root that it is given.
    GameBehaviour::SetUpAll(*root);
}

void PopupLayer::Unload() {
    if (!IsReady()) return;
    GameBehaviour::ReleaseAll(*root);
    // The member list is emptied before the first `OnUnload` runs, so a popup looked up from there
    // is not found.
    for (const auto& panel : std::exchange(panels, {})) panel->OnUnload();
    std::exchange(root, nullptr)->persistent = false;
    Scenes::Unload(kPopupScene);
    // With no panels left, this uncovers the current screen and emits false.
    RefreshCover();
}

AnimatedPanel* PopupLayer::FindPanel(std::string_view name) const {
    const auto found =
        std::ranges::find_if(panels, [&](const auto& panel) { return panel->GetGameObject().name == name; });
    return found == panels.end() ? nullptr : found->Get();
}

bool PopupLayer::IsAnyOpen() const {
    return std::ranges::any_of(panels, [](const auto& panel) { return panel->get_IsOpen(); });
}

AnimatedPanel* PopupLayer::FindTopOpen() const {
    AnimatedPanel* top = nullptr;
    for (const auto& panel : panels) {
        const auto height = [](const AnimatedPanel& popup) { return popup.GetGameObject().GetSiblingIndex(); };
        // With open popups at sibling indexes 2 and 5, the one at 5 wins; a closed one at 7 is
        // passed over.
        if (panel->get_IsOpen() && (!top || height(*panel) > height(*top))) top = panel;
    }
    return top;
}

void PopupLayer::ShowPanel(AnimatedPanel& panel) {
    if (!IsReady()) return;
    panel.GetGameObject().SetAsLastSibling();
    panel.SetActive(true);
    // Must follow `SetActive`, since it reads the open state back from the panels.
    RefreshCover();
    ScreenBase::PlayInterfaceSound();
}

void PopupLayer::HidePanel(AnimatedPanel& panel) {
    if (!IsReady()) return;
    Dismiss(panel);
    UiManager::get_Instance().NotifyCurrentScreen();
    // The interface sound gives way to a popup cue that is still playing.
    if (!AudioManager::get_Instance().popupCue->IsPlaying()) ScreenBase::PlayInterfaceSound();
}

void PopupLayer::Dismiss(AnimatedPanel& panel) {
    panel.SetActive(false);
    RefreshCover();
}

void PopupLayer::HideAll() {
    for (const auto& panel : panels) panel->SetActive(false);
    RefreshCover();
    UiManager::get_Instance().NotifyCurrentScreen();
}

void PopupLayer::NotifySceneSwitch() {
    for (const auto& panel : panels) panel->OnSceneSwitch();
}

void PopupLayer::RefreshCover() {
    if (ScreenBase* screen = UiManager::get_Instance().get_CurrentScreen()) {
        screen->SetCovered(
            std::ranges::any_of(panels, [](const auto& panel) { return panel->get_IsOpen() && panel->coversScreen; }));
    }
    // Emits the state after each call, changed or not: closing one of two open popups emits true
    // again.
    OpenChanged.Emit(IsAnyOpen());
}

}  // namespace undercut
