/*
 * Borrows toggles from the HUD's bottom bar while the screen is shown and tracks which of them
 * have been on. Show rebuilds the parallel lists tabs and tabVisited, the toggles' signals mark
 * entries as visited, and Hide drops them again. A continue press moves to the first unvisited
 * tab. Separately, each edit of a required field updates inputsComplete and the HUD message.
 */
#include "client/ui/navigation/ScreenWithTabs.h"

#include "base/Lists.h"
#include "base/Strings.h"
#include "client/ui/hud/BottomBarTabs.h"
#include "client/ui/hud/Hud.h"
#include "client/ui/hud/HudContextObjects.h"
#include "client/ui/hud/TeamHudBar.h"
#include "engine/Ui.h"

namespace undercut {

void ScreenTabCount::Wire(Fields& fields) {
    WIRE(fields, contexts, tabCount);
}

void ScreenWithTabs::Wire(Fields& fields) {
    ScreenBase::Wire(fields);
    WIRE_OPTIONAL(fields, requiredInputs, tabCounts);
}

void ScreenWithTabs::SetupCanvases() {
    ScreenBase::SetupCanvases();
    // These connections stay through Hide, unlike those of the tabs, which each Show makes anew.
    for (const auto& input : requiredInputs) input->valueChanged.Connect(*this, &ScreenWithTabs::OnInputValueChanged);
}

void ScreenWithTabs::Show() {
    ScreenBase::Show();
    allTabsVisited = false;
    SelectInitialTab();
    OnInputValueChanged();
}

void ScreenWithTabs::Hide() {
    DetachTabListeners();
    ScreenBase::Hide();
}

bool ScreenWithTabs::ReturnFalseHook() {
    AdvanceToNextTab();
    return false;
}

void ScreenWithTabs::UpdateInputState() {
    // Text of spaces alone counts as empty. Without required inputs the result is true.
    inputsComplete =
        std::ranges::none_of(requiredInputs, [](const auto& input) { return Strings::Trim(input->GetText()).empty(); });
}

void ScreenWithTabs::UpdateHudMessage() {
    if (Hud* hud = Hud::Find())
        inputsComplete ? hud->HideMessage() : hud->ShowMessage(Localisation::GetText("Hud.FillInFields"));
}

void ScreenWithTabs::AdvanceToNextTab() {
    // Selecting the last unvisited tab still leaves this false; only the next call, which finds
    // none, sets it.
    allTabsVisited = !SelectFirstUnvisitedTab();
}

bool ScreenWithTabs::SelectFirstUnvisitedTab() {
    if (AllTabsVisited()) return false;
    // With visited flags {true, false, false} this turns on tab 1.
    At(tabs, IndexOf(tabVisited, false))->SetIsOn(true);
    return true;
}

bool ScreenWithTabs::AllTabsVisited() const {
    return !Contains(tabVisited, false);
}

void ScreenWithTabs::DeselectAllTabs() {
    for (const auto& tab : tabs) tab->SetIsOn(false);
}

void ScreenWithTabs::SelectInitialTab() {
    DetachTabListeners();
    // Page 2 means three filled tabs, 0 to 2; a context count of 2 narrows that to tabs 0 and 1.
    // Below two tabs the lists stay empty, and AllTabsVisited is then true.
    const int filled = GetBottomBarPage() + 1;
    if (filled < 2) return;
    const int own = GetTabCountForContext();
    for (int i = 0; i < (own > 0 ? own : filled); ++i) {
        Toggle& tab = Hud::Find()->bottomBar->GetTabs().GetToggle(i);
        tab.SetIsOn(i == 0);
        tabs.emplace_back(tab);
        tabVisited.push_back(i == 0);
    }
    // Connected after the loop, so that its own SetIsOn calls do not reach the listener while the
    // lists are half built.
    for (const auto& tab : tabs) tab->valueChanged.Connect(*this, &ScreenWithTabs::OnTabValueChanged);
}

int ScreenWithTabs::GetTabCountForContext() const {
    for (const ScreenTabCount& entry : tabCounts) {
        if (Contains(entry.contexts, HudContextObjects::GetCurrentContext())) return entry.tabCount;
    }
    return 0;
}

void ScreenWithTabs::DetachTabListeners() {
    for (const auto& tab : tabs) {
        // The toggles belong to the HUD and not to this screen, so an entry may be null by now.
        if (tab) tab->valueChanged.Disconnect(*this);
    }
    tabs.clear();
    tabVisited.clear();
}

void ScreenWithTabs::OnTabValueChanged() {
    for (size_t i = 0; i < tabs.size(); ++i) {
        if (tabs[i]->IsOn()) tabVisited[i] = true;
    }
}

void ScreenWithTabs::OnInputValueChanged() {
    UpdateInputState();
    UpdateHudMessage();
}

}  // namespace undercut
