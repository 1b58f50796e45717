#pragma once

#include <functional>
#include <vector>

#include "client/ui/hud/HudBar.h"

namespace undercut {

class BottomBarTabs;
struct ObjectTab;
struct TabItem;

/// The bottom bar: the menu button and the groups of tabs. Each way of filling tabs goes to the group of the id
/// given and hides every other group.
class TeamHudBar : public HudBar<BottomBarMode> {
public:
    static constexpr int kMainTabGroup = 0;

    void Wire(Fields& fields) override;

    void ShowMenu();
    void HideMenu();

    /// A screen's own panels as tabs.
    void ShowTabList(const std::vector<ObjectTab>& list, int groupId = kMainTabGroup);
    /// A set of tabs that lead to screens, in place of the others or after them.
    void ShowModeTabs(TabSet set, Trackable* data, bool fromFirst, int groupId = kMainTabGroup);
    /// The current screen again, with the data of each item.
    void ShowTabItems(const std::vector<TabItem>& items, int groupId = kMainTabGroup);
    /// The main group.
    BottomBarTabs& GetTabs() const;

protected:
    void Awake() override;
    void EnterMode() override;

private:
    /// Fills the group of that id and hides the others.
    void Route(int groupId, const std::function<void(BottomBarTabs&)>& fill);

    Ref<Button> menuButton;
    Ref<GameObject> menuPanel;
    Ref<GameObject> teamObject;  // In the hub.
    std::vector<Ref<BottomBarTabs>> tabGroups;
};

}  // namespace undercut
