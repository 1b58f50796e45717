/*
 * Offers the types of part as tiles, each of which leads to the design screen, the missing upgrade
 * or the finished result. A tile stores no progress: `Refresh` derives its state from the
 * championship, the upgrades and the design office, then sets the buttons and texts to match.
 * `PartChoiceScreen` refreshes its tiles whenever it is shown.
 */
#include "client/screens/management/design/PartChoiceScreen.h"

#include "client/screens/management/upgrades/UpgradeDetailScreen.h"
#include "client/ui/ScreenKit.h"
#include "client/ui/navigation/ScreenNames.h"
#include "client/ui/navigation/UiManager.h"
#include "client/widgets/images/SpriteImages.h"
#include "model/car/CarPart.h"
#include "model/car/PartTypeTable.h"
#include "model/car/development/PartDesignOffice.h"
#include "model/car/upgrades/UpgradeManager.h"
#include "model/car/upgrades/UpgradeTable.h"
#include "model/game/Game.h"
#include "model/season/championship/Championship.h"
#include "model/text/TextArgs.h"
#include "text/Localisation.h"

namespace undercut {

REGISTER_BEHAVIOUR(PartDesignTile);
REGISTER_BEHAVIOUR(PartChoiceScreen);

void PartDesignTile::Wire(Fields& fields) {
    WIRE(fields, partType, typePicture, typeNameText, purposeText, costText, durationText, lockedText, designingText,
         progressBar, designButton, upgradeButton, resultButton, unlockAnimator);
    designButton->OnClick(*this, &PartDesignTile::OnDesign);
    // `partType` is read at the click and not when the tile is wired.
    upgradeButton->OnClick(*this, [this] { UpgradeDetailScreen::Open(UpgradeTable::GetDesignRequirement(partType)); });
    resultButton->OnClick(*this, [] { UiManager::get_Instance().ShowScreen(Screens::kDesignResult); });
}

// The order of the checks matters. A spec part is `Standard` whatever the upgrades say, and a
// missing upgrade makes the tile `Locked` before any job is looked up. Only then does the job tell
// `Available`, `Designing` and `Finished` apart.
PartDesignTile::State PartDesignTile::GetState() const {
    const Game& game = Game::Current();
    if (Game::PlayerChampionship().IsSpecPart(partType)) return State::Standard;
    if (!game.upgrades->IsCompleted(UpgradeTable::GetDesignRequirement(partType))) return State::Locked;
    const DesignJob* job = game.partDesign->FindJob(partType);
    if (!job) return State::Available;
    return job->IsFinished() ? State::Finished : State::Designing;
}

void PartDesignTile::Refresh() {
    const Game& game = Game::Current();
    const UpgradeId requirement = UpgradeTable::GetDesignRequirement(partType);
    const State state = GetState();
    SetProperty("designState", state);
    designButton->SetActive(state == State::Available);
    upgradeButton->SetActive(state == State::Locked);
    resultButton->SetActive(state == State::Finished);
    // For a `Standard` part the second call is skipped, so the recent completion is not taken by a
    // tile that would not show it.
    if (state != State::Standard && game.upgrades->TakeRecentlyCompleted(requirement))
        unlockAnimator->SetTrigger("Pulse");

    typePicture->SetIconIndex(partType);
    GameUtility::SetEnumText(typeNameText, partType);
    // The cast relies on `PerformanceKind` listing its values in the same order as the part slots.
    GameUtility::SetEnumText(purposeText, static_cast<PerformanceKind>(CarPart::SlotOrderOf(partType)));
    costText->SetText(GameUtility::FormatCurrencyLong(PartTypeTable::GetDesignCost(partType)));
    // The tier doubles as the design time in weeks, so a part of tier 3 is shown as taking three.
    // The number is set first because both the choice of key and the text use it.
    TextArgs::number = PartTypeTable::GetTier(partType);
    LocalisedText::SetText(Localisation::GetCountKey("Design.Weeks", TextArgs::number), durationText);
    TextArgs::text2 = Localisation::GetText(UpgradeTable::GetItem(requirement).GetNameKey());
    LocalisedText::SetText("Upgrades.Needs", lockedText);

    // Without a job, the remaining weeks and the progress bar are left as they were.
    if (const DesignJob* job = game.partDesign->FindJob(partType)) {
        TextArgs::number = job->weeksRemaining;
        LocalisedText::SetText(Localisation::GetCountKey("Design.WeeksLeft", TextArgs::number), designingText);
        progressBar->SetFill(job->GetProgress());
    }
}

void PartDesignTile::OnDesign() {
    // The type must be set before the design screen is shown, since nothing is passed along with
    // the call that shows it.
    Game::Current().partDesign->SetPartType(partType);
    UiManager::get_Instance().ShowScreen(Screens::kPartDesign);
}

void PartChoiceScreen::Wire(Fields& fields) {
    ScreenBase::Wire(fields);
    WIRE(fields, tiles);
}

void PartChoiceScreen::Show() {
    ScreenBase::Show();
    for (const auto& tile : tiles) tile->Refresh();
}

}  // namespace undercut
