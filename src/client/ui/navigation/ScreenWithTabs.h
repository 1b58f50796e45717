#pragma once

#include "client/ui/navigation/ScreenBase.h"

namespace undercut {

/// How many of the bottom bar's tabs are a screen's own in some contexts.
struct ScreenTabCount {
    void Wire(Fields& fields);

    std::vector<HudContext> contexts;
    int tabCount = 0;
};

/// A screen whose panels are the bottom bar's tabs (see `HudContextObjects`). It notes which have been visited and
/// whether its required fields are filled in.
class ScreenWithTabs : public ScreenBase {
public:
    void Wire(Fields& fields) override;
    void SetupCanvases() override;
    void Show() override;
    void Hide() override;
    /// Turns to the next tab and lets the game state go on as well.
    bool ReturnFalseHook() override;

protected:
    virtual void UpdateInputState();
    virtual void UpdateHudMessage();
    virtual void AdvanceToNextTab();
    /// False when every tab has been visited.
    virtual bool SelectFirstUnvisitedTab();
    bool AllTabsVisited() const;
    void DeselectAllTabs();

    std::vector<Ref<InputField>> requiredInputs;
    std::vector<Ref<Toggle>> tabs;
    bool inputsComplete = true;
    bool allTabsVisited = false;  // The latest `AdvanceToNextTab` found none left.

private:
    void SelectInitialTab();
    int GetTabCountForContext() const;
    void DetachTabListeners();
    void OnTabValueChanged();
    void OnInputValueChanged();

    std::vector<ScreenTabCount> tabCounts;
    std::vector<bool> tabVisited;
};

}  // namespace undercut
