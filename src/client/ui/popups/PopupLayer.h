#pragma once

#include <string>
#include <typeinfo>
#include <vector>

#include "base/Signal.h"
#include "client/ui/popups/AnimatedPanel.h"

namespace undercut {

/// All the popups, above the screens and the HUD. It never pauses the game: a caller that needs that does it itself.
/// Every popup of assets/ui/popups belongs to a loaded layer, and is built when something first looks it up, so that
/// the popups of the hub cost nothing at the track.
class PopupLayer {
public:
    static PopupLayer& Current();

    /// Makes the layer ready for every popup of assets/ui/popups, unless that has been done.
    void Load();
    void Unload();
    bool IsReady() const { return root != nullptr; }

    /// Throws when there is no such popup.
    template <class Popup>
    static Popup& GetPopup() {
        return Required(FindPopup<Popup>());
    }
    /// Null while the layer is not loaded.
    template <class Popup>
    static Popup* FindPopup() {
        PopupLayer& layer = Current();
        Popup* match = layer.FindBuilt<Popup>();
        // A popup's scene is named after its class; one that is not is found once all have been built.
        if (!match && layer.Build(SceneNameOf(typeid(Popup)))) match = layer.FindBuilt<Popup>();
        if (!match && layer.BuildAll()) match = layer.FindBuilt<Popup>();
        return match;
    }
    AnimatedPanel* FindPanel(std::string_view name);
    /// The popups built so far: the others are closed.
    const std::vector<Ref<AnimatedPanel>>& GetPanels() const { return panels; }
    bool IsAnyOpen() const;
    /// The open popup drawn above the others, or null.
    AnimatedPanel* FindTopOpen() const;

    void ShowPanel(AnimatedPanel& panel);
    void HidePanel(AnimatedPanel& panel);
    /// `HidePanel` without the sound and without telling the screen.
    void Dismiss(AnimatedPanel& panel);
    void HideAll();
    void NotifySceneSwitch();

    /// Whether any popup is open, after each opening and closing.
    static inline Signal<bool> OpenChanged;

private:
    template <class Popup>
    Popup* FindBuilt() const {
        for (const auto& panel : panels) {
            if (auto* match = dynamic_cast<Popup*>(panel.Get())) return match;
        }
        return nullptr;
    }
    static std::string SceneNameOf(const std::type_info& type);
    /// Whether a popup of that name was waiting to be built.
    bool Build(std::string_view name);
    bool BuildAll();
    void RefreshCover();

    Ref<GameObject> root;
    std::vector<Ref<AnimatedPanel>> panels;
    std::vector<std::string> unbuilt;  // The scenes of the popups that nothing has looked up yet.
};

}  // namespace undercut
