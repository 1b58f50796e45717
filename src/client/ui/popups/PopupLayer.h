#pragma once

#include <vector>

#include "base/Signal.h"
#include "client/ui/popups/AnimatedPanel.h"

namespace undercut {

/// All the popups, above the screens and the HUD. It never pauses the game: a caller that needs that does it itself.
class PopupLayer {
public:
    static PopupLayer& Current();

    /// Makes every popup of assets/ui/popups, unless that has been done.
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
        for (const auto& panel : Current().panels) {
            if (auto* match = dynamic_cast<Popup*>(panel.Get())) return match;
        }
        return nullptr;
    }
    AnimatedPanel* FindPanel(std::string_view name) const;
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
    void RefreshCover();

    Ref<GameObject> root;
    std::vector<Ref<AnimatedPanel>> panels;
};

}  // namespace undercut
