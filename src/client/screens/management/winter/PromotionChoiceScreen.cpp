#include "client/screens/management/winter/PromotionChoiceScreen.h"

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
    currentBadge->Setup(&Game::PlayerChampionship());
    higherBadge->Setup(&Game::PlayerChampionship().GetHigherChampionship());
    moveUpToggle->SetIsOn(true);
}

bool PromotionChoiceScreen::ReturnFalseHook() {
    const bool stays = stayToggle->IsOn();
    const Championship& current = Game::PlayerChampionship();
    TextArgs::text2 = (stays ? current : current.GetHigherChampionship()).GetLocalisedName();
    PopupLayer::GetPopup<TwoButtonPopup>().Show({}, "Common.Cancel", stays ? ContinueState : PromoteAndContinue,
                                                "Common.Confirm", stays ? "Promotion.Stay" : "Promotion.MoveUp",
                                                "Promotion.Title");
    return true;
}

void PromotionChoiceScreen::ContinueState() {
    GameStateManager::Current().ContinueCurrentState();
}

void PromotionChoiceScreen::PromoteAndContinue() {
    Game::Current().championships->PromotePlayerTeam();
    Game::Current().tweetFeed->PostFromRandomPerson(FeedCategory::TeamPromoted, ContinueState);
}

}  // namespace undercut
