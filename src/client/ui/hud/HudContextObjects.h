#pragma once

#include <string>
#include <vector>

#include "client/ui/hud/HudModes.h"
#include "engine/UiFwd.h"

namespace undercut {

/// A tab that shows one of the screen's own panels.
struct ObjectTab {
    void Wire(Fields& fields);

    Ref<GameObject> targetObject;
    std::string labelKey;
    std::string icon;  // A Material icon's name.
};

struct ContextTabSet {
    void Wire(Fields& fields);

    std::vector<HudContext> contexts;
    std::vector<ObjectTab> tabs;
    bool appendStyleTabs = false;
};

/// On a screen's root: the panels that the screen offers as the bottom bar's tabs.
class HudContextObjects : public Behaviour {
public:
    static HudContext GetCurrentContext();
    void Wire(Fields& fields) override;

    /// Takes effect when the screen is next shown.
    void SetOffered(GameObject& panel, bool offered);
    std::vector<ObjectTab> GetTabsForContext() const;
    /// Whether the screen's usual tab set follows them.
    bool GetAppendStyleTabsForContext() const { return GetCurrentSet().appendStyleTabs; }

private:
    const ContextTabSet& GetCurrentSet() const;

    ContextTabSet defaults;
    std::vector<ContextTabSet> contextTabSets;
    std::vector<Ref<GameObject>> withheldPanels;
};

}  // namespace undercut
