/*
 * Presents a finished design by how far its level and condition ended up from the plan. `Show`
 * takes the job from the design office, writes both differences with their verdicts, and leaves
 * the part's own figures to the `RevealOutcome` coroutine. Continuing leads to the fitting screen.
 */
#include "client/screens/management/design/DesignResultScreen.h"

#include "client/ui/ScreenKit.h"
#include "client/ui/navigation/ScreenNames.h"
#include "client/ui/navigation/UiManager.h"
#include "client/widgets/cars/CarPartSlotView.h"
#include "model/car/CarPart.h"
#include "model/car/development/PartDesignOffice.h"
#include "model/game/Game.h"

namespace undercut {

REGISTER_BEHAVIOUR(DesignResultScreen);

void DesignResultScreen::Wire(Fields& fields) {
    ScreenBase::Wire(fields);
    WIRE(fields, partView, levelDeltaText, levelVerdictText, conditionDeltaText, conditionVerdictText);
}

void DesignResultScreen::Show() {
    ScreenBase::Show();
    const DesignJob* job = Game::Current().partDesign->RevealFinishedJob();
    // Without a finished job there is nothing to reveal, so the player is sent to another screen
    // before any job data is read.
    if (!job) return UiManager::get_Instance().ShowScreen(Screens::kTeamDrivers);

    SetTopBarSubtitle("Design.Result.Fit");
    partView->SetPart(*job->part);
    StopAllCoroutines();
    StartCoroutine(RevealOutcome(job->levelDelta, job->conditionDelta));
    GameUtility::SetSignedIntText(levelDeltaText, job->levelDelta, true);
    GameUtility::SetSignedIntTextWithSuffix(conditionDeltaText, job->conditionDelta);

    // The sign alone decides the wording: 3 gives "Better", -1 "Worse" and 0 "AsPlanned".
    const auto judge = [](int delta, const std::string& stem, Label& number, Label& verdict) {
        number.SetColour(GameUtility::GetSignColour(delta));
        LocalisedText::SetText(stem + (delta > 0 ? "Better" : delta < 0 ? "Worse" : "AsPlanned"), &verdict);
    };
    judge(job->levelDelta, "Design.Result.Level.", *levelDeltaText, *levelVerdictText);
    judge(job->conditionDelta, "Design.Result.Condition.", *conditionDeltaText, *conditionVerdictText);
}

Coroutine DesignResultScreen::RevealOutcome(int levelDelta, int conditionDelta) {
    constexpr float kPlannedSeconds = 0.6f;
    // The part already holds its final figures, so the plan is found by subtraction. A part that
    // came out at level 7 with a delta of 2 shows 5 for 0.6 seconds and then steps up to 7.
    // `SetPart` must have run before this.
    partView->SetLevel(partView->GetLevel() - levelDelta);
    partView->SetCondition(partView->GetCondition() - conditionDelta);
    co_await WaitSeconds(kPlannedSeconds);
    partView->AddLevel(levelDelta);
    partView->AddCondition(conditionDelta);
}

bool DesignResultScreen::ReturnFalseHook() {
    UiManager::get_Instance().ShowScreen(Screens::kPartFitting);
    return true;
}

}  // namespace undercut
