#pragma once

#include <memory>
#include <vector>

#include "client/ui/navigation/ScreenBase.h"
#include "engine/UiFwd.h"

namespace undercut {

class ProspectSlot;
class YoungDriver;

/// The player decides whether to pay the scouts, and then picks a candidate for each place in the academy.
class YoungDriverScoutingScreen : public ScreenBase {
public:
    void Wire(Fields& fields) override;
    void Show() override;
    bool ReturnFalseHook() override;

private:
    void ShowChoice();
    void ShowPicks();
    void Pick(int candidate);
    /// Gives the answer of the continue hook.
    bool Leave();

    Ref<GameObject> choicePanel, pickingPanel, firstYearNote;
    Ref<Toggle> scoutToggle, skipToggle;
    Ref<Label> feeText;
    std::vector<Ref<ProspectSlot>> candidateCards, slotButtons;

    std::vector<std::shared_ptr<YoungDriver>> candidates;  // Empty until the fee is paid.
    std::vector<std::shared_ptr<YoungDriver>> picks;       // By slot; null while that is empty.
};

}  // namespace undercut
