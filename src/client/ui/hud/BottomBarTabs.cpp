/*
 * Fills a fixed row of buttons from the front, with `filledCount` as the position of the next free
 * one. A build releases the old tabs, takes a button for each new tab and hides the rest.
 */
#include "client/ui/hud/BottomBarTabs.h"

#include "base/Lists.h"
#include "engine/Ui.h"
#include "model/game/Game.h"
#include "model/season/championship/Championship.h"

namespace undercut {

REGISTER_BEHAVIOUR(BottomBarTabs);

void ModeTabSet::Wire(Fields& fields) {
    WIRE(fields, mode, tabs);
}

void BottomBarTabs::Wire(Fields& fields) {
    WIRE(fields, modeTabSets, buttons);
    WIRE_OPTIONAL(fields, groupId);
}

void BottomBarTabs::BuildForMode(TabSet mode, Trackable* data, bool fromFirst) {
    // Otherwise the new tabs follow those of an earlier build: with 3 filled, the next takes index
    // 3.
    if (fromFirst) ReleaseTabs();
    if (const auto set = std::ranges::find(modeTabSets, mode, &ModeTabSet::mode); set != modeTabSets.end()) {
        for (const ModeTab& tab : set->tabs) {
            // An unavailable tab takes no button, so it leaves no gap in the row.
            if (BottomBarTab* button = IsModeTabAvailable(tab) ? TakeButton() : nullptr)
                button->SetupScreenTab(tab, data);
        }
    }
    HideSpareButtons();
}

void BottomBarTabs::BuildFromObjectTabs(const std::vector<ObjectTab>& tabs) {
    ReleaseTabs();
    for (const ObjectTab& tab : tabs) {
        if (BottomBarTab* button = TakeButton()) button->SetupObjectTab(tab);
    }
    HideSpareButtons();
}

void BottomBarTabs::BuildFromItems(const std::vector<TabItem>& items) {
    ReleaseTabs();
    for (int index = 0; index < Count(items); ++index) {
        if (BottomBarTab* button = TakeButton()) button->SetupItemTab(At(items, index), index);
    }
    HideSpareButtons();
}

// GetLastFilledIndex gives -1 for an empty group, which must not be passed here.
Toggle& BottomBarTabs::GetToggle(int index) const {
    return At(buttons, index)->get_Toggle();
}

bool BottomBarTabs::IsModeTabAvailable(const ModeTab& tab) {
    return !tab.duringSeasonOnly || !Game::PlayerChampionship().IsLastEventFinished();
}

void BottomBarTabs::ReleaseTabs() {
    for (const auto& button : buttons) button->Release();
    filledCount = 0;
}

BottomBarTab* BottomBarTabs::TakeButton() {
    // With 5 buttons the fifth call returns index 4 and the sixth returns null, leaving the count
    // at 5.
    return filledCount < Count(buttons) ? At(buttons, filledCount++).Get() : nullptr;
}

void BottomBarTabs::HideSpareButtons() {
    for (int i = filledCount; i < Count(buttons); ++i) At(buttons, i)->SetActive(false);
}

}  // namespace undercut
