#pragma once

#include <vector>

#include "client/ui/hud/HudBar.h"

namespace undercut {

class BottomBarTabs;
struct ObjectTab;

/// The bottom bar: the menu button and the tabs.
class TeamHudBar : public HudBar<BottomBarMode> {
public:
    void Wire(Fields& fields) override;

    void ShowMenu();
    void HideMenu();

    /// A screen's own panels as tabs.
    void ShowTabList(const std::vector<ObjectTab>& list);
    /// A set of tabs that lead to screens, in place of the others or after them.
    void ShowModeTabs(TabSet set, Trackable* data, bool fromFirst);
    BottomBarTabs& GetTabs() const { return *tabs; }

protected:
    void Awake() override;
    void EnterMode() override;

private:
    Ref<Button> menuButton;
    Ref<GameObject> menuPanel;
    Ref<GameObject> teamObject;  // In the hub.
    Ref<BottomBarTabs> tabs;
};

}  // namespace undercut
