/*
 * Offers the player's present championship and the one a tier above as two toggles, and asks for
 * confirmation before acting. A toggle only raises a flag, which Update takes up in the next frame
 * to switch continue on. ReturnFalseHook opens the popup, and its confirm button runs either
 * ContinueState or PromoteAndContinue.
 */
#include "client/screens/management/winter/PromotionChoiceScreen.h"

#include <utility>

#include "client/ui/ScreenKit.h"
#include "client/ui/popups/PopupLayer.h"
#include "client/ui/popups/TwoButtonPopup.h"
#include "client/widgets/art/ChampionshipWidgets.h"
#include "model/feed/TweetFeed.h"
#include "model/game/Game.h"
#include "model/game/GameStateManager.h"
#include "model/season/championship/Championship.h"
#include "model/season/championship/ChampionshipManager.h"
#include "model/text/TextArgs.h"

namespace undercut {

REGISTER_BEHAVIOUR(PromotionChoiceScreen);

void PromotionChoiceScreen::Wire(Fields& fields) {
    ScreenBase::Wire(fields);
    WIRE(fields, stayToggle, moveUpToggle, currentBadge, higherBadge);
}

void PromotionChoiceScreen::Show() {
    ScreenBase::Show();
    SetHudExtrasVisible(false);
    for (Toggle* toggle : {stayToggle.Get(), moveUpToggle.Get()}) {
        // Show can run more than once on the same toggles, so old listeners go first and do not
        // pile up.
        toggle->RemoveAllListeners();
        toggle->OnChanged(*this, [this](bool) { changed = true; });
    }
    Refresh();
}

void PromotionChoiceScreen::Refresh() {
    changed = false;
    SetHudButtonsInteractable(false);
    current = &Game::PlayerChampionship();
    currentBadge->Setup(current.Get());
    // Tiers count down towards the top: from tier 3 this looks up tier 2.
    higher = Game::Current().championships->GetChampionshipByTier(current->GetTier() - 1);
    if (!higher) return;
    higherBadge->Setup(higher.Get());
    // Set quietly: the opening choice is not the player's, so continue waits for a touch.
    stayToggle->SetIsOnWithoutNotify(false);
    moveUpToggle->SetIsOnWithoutNotify(true);
}

void PromotionChoiceScreen::Hide() {
    stayToggle->RemoveAllListeners();
    moveUpToggle->RemoveAllListeners();
    // Show looks both championships up again, so nothing is held while the screen is hidden.
    current = nullptr;
    higher = nullptr;
    ScreenBase::Hide();
}

void PromotionChoiceScreen::Update() {
    // Reads and clears the flag in one step. When one toggle goes off as the other comes on, the
    // two events lead to a single check.
    if (!std::exchange(changed, false)) return;
    SetHudButtonsInteractable(stayToggle->IsOn() || moveUpToggle->IsOn());
}

bool PromotionChoiceScreen::ReturnFalseHook() {
    const bool stays = stayToggle->IsOn();
    // With no choice made, or moving up chosen without a higher series, the press is swallowed and
    // the screen stays.
    if (!stays && !(moveUpToggle->IsOn() && higher)) return true;
    TextArgs::text2 = (stays ? *current : *higher).GetLocalisedName();
    // Both confirm actions are static, so the popup needs no pointer back to this screen.
    PopupLayer::GetPopup<TwoButtonPopup>().Show({}, "Common.Cancel", stays ? ContinueState : PromoteAndContinue,
                                                "Common.Confirm", stays ? "Promotion.Stay" : "Promotion.MoveUp",
                                                "Promotion.Title");
    return true;
}

void PromotionChoiceScreen::ContinueState() {
    GameStateManager::Current().ContinueCurrentState();
}

// The promotion is made before the post goes out. The state moves on from the feed's callback and
// not from here, so continuing waits for the feed.
void PromotionChoiceScreen::PromoteAndContinue() {
    Game::Current().championships->PromotePlayerTeam();
    Game::Current().tweetFeed->PostFromRandomPerson(FeedCategory::TeamPromoted, ContinueState);
}

}  // namespace undercut
