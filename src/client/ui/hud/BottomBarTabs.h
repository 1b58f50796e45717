#pragma once

#include "client/ui/hud/BottomBarTab.h"

namespace undercut {

struct ModeTabSet {
    void Wire(Fields& fields);

    TabSet mode = TabSet::None;
    std::vector<ModeTab> tabs;
};

/// One group of the bottom bar's tabs, rebuilt for every screen. Tabs beyond the last button are dropped.
class BottomBarTabs : public Behaviour {
public:
    void Wire(Fields& fields) override;

    bool HasId(int id) const { return groupId == id; }
    /// `TabSet::None` hides the group.
    void BuildForMode(TabSet mode, Trackable* data, bool fromFirst);
    void BuildFromObjectTabs(const std::vector<ObjectTab>& tabs);
    void BuildFromItems(const std::vector<TabItem>& items);

    int GetLastFilledIndex() const { return filledCount - 1; }
    Toggle& GetToggle(int index) const;

private:
    static bool IsModeTabAvailable(const ModeTab& tab);
    void ReleaseTabs();
    BottomBarTab* TakeButton();
    void HideSpareButtons();

    int groupId = 0;
    std::vector<ModeTabSet> modeTabSets;
    std::vector<Ref<BottomBarTab>> buttons;
    int filledCount = 0;
};

}  // namespace undercut
