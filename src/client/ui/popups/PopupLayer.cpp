#include "client/ui/popups/PopupLayer.h"

#include <cxxabi.h>
#include <algorithm>
#include <memory>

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
    unbuilt = Scenes::NamesIn("popups");
    GameBehaviour::SetUpAll(*root);
}

void PopupLayer::Unload() {
    if (!IsReady()) return;
    GameBehaviour::ReleaseAll(*root);
    for (const auto& panel : std::exchange(panels, {})) panel->OnUnload();
    unbuilt.clear();
    std::exchange(root, nullptr)->persistent = false;
    Scenes::Unload(kPopupScene);
    RefreshCover();
}

std::string PopupLayer::SceneNameOf(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    const std::string_view full = name ? name.get() : type.name();
    return std::string(full.substr(full.rfind(':') + 1));  // Without the namespace.
}

bool PopupLayer::Build(std::string_view name) {
    const auto waiting = std::ranges::find(unbuilt, name);
    if (waiting == unbuilt.end()) return false;
    const std::string scene = *waiting;
    unbuilt.erase(waiting);
    World::Guarded([&] {
        AnimatedPanel& panel = Prefab::Named(scene).Instantiate<AnimatedPanel>(root, false);
        panels.emplace_back(panel);
        GameBehaviour::SetUpAll(panel.GetGameObject());
    });
    return true;
}

bool PopupLayer::BuildAll() {
    if (unbuilt.empty()) return false;
    while (!unbuilt.empty()) Build(std::string(unbuilt.front()));  // A copy, as building erases the name.
    return true;
}

AnimatedPanel* PopupLayer::FindPanel(std::string_view name) {
    const auto named = [&](const auto& panel) { return panel->GetGameObject().name == name; };
    if (std::ranges::none_of(panels, named)) Build(name);
    const auto found = std::ranges::find_if(panels, named);
    return found == panels.end() ? nullptr : found->Get();
}

bool PopupLayer::IsAnyOpen() const {
    return std::ranges::any_of(panels, [](const auto& panel) { return panel->get_IsOpen(); });
}

AnimatedPanel* PopupLayer::FindTopOpen() const {
    AnimatedPanel* top = nullptr;
    for (const auto& panel : panels) {
        const auto height = [](const AnimatedPanel& popup) { return popup.GetGameObject().GetSiblingIndex(); };
        if (panel->get_IsOpen() && (!top || height(*panel) > height(*top))) top = panel;
    }
    return top;
}

void PopupLayer::ShowPanel(AnimatedPanel& panel) {
    if (!IsReady()) return;
    panel.GetGameObject().SetAsLastSibling();
    panel.SetActive(true);
    RefreshCover();
    ScreenBase::PlayInterfaceSound();
}

void PopupLayer::HidePanel(AnimatedPanel& panel) {
    if (!IsReady()) return;
    Dismiss(panel);
    UiManager::get_Instance().NotifyCurrentScreen();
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
    OpenChanged.Emit(IsAnyOpen());
}

}  // namespace undercut
