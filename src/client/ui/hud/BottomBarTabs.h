#pragma once

#include "client/ui/hud/BottomBarTab.h"

namespace undercut {

struct ModeTabSet {
    void Wire(Fields& fields);

    TabSet mode = TabSet::None;
    std::vector<ModeTab> tabs;
};

/// The bottom bar's row of tabs, rebuilt for every screen. Tabs beyond the last button are dropped.
class BottomBarTabs : public Behaviour {
public:
    void Wire(Fields& fields) override;

    void BuildForMode(TabSet mode, Trackable* data, bool fromFirst);
    void BuildFromObjectTabs(const std::vector<ObjectTab>& tabs);

    int GetLastFilledIndex() const { return filledCount - 1; }
    Toggle& GetToggle(int index) const;

private:
    static bool IsModeTabAvailable(const ModeTab& tab);
    void ReleaseTabs();
    BottomBarTab* TakeButton();
    void HideSpareButtons();

    std::vector<ModeTabSet> modeTabSets;
    std::vector<Ref<BottomBarTab>> buttons;
    int filledCount = 0;
};

}  // namespace undercut
