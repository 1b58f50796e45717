/*
 * Hides its result cards, posts the news about traits and brings the cards up, one per seat, once
 * the posting calls back.
 */
#include "client/screens/management/drivers/DriverTraitNewsScreen.h"

#include "base/Lists.h"
#include "client/widgets/people/SessionResultCard.h"
#include "engine/Ui.h"
#include "model/game/Game.h"
#include "model/people/team/Team.h"
#include "model/people/traits/TraitNews.h"

namespace undercut {

REGISTER_BEHAVIOUR(DriverTraitNewsScreen);

void DriverTraitNewsScreen::Wire(Fields& fields) {
    ScreenBase::Wire(fields);
    WIRE(fields, cards);
}

void DriverTraitNewsScreen::Show() {
    ScreenBase::Show();
    SetHudExtrasVisible(false);
    for (const auto& card : cards) card->SetActive(false);
    PostTraitNews([screen = Ref(this)] {
        // By the time this runs the player may have left or the screen may be gone, which the
        // captured Ref can tell and a bare pointer could not.
        if (screen && screen->IsActiveSelf()) screen->ShowCards();
    });
}

void DriverTraitNewsScreen::ShowCards() {
    for (int seat = 0; seat < Count(cards); ++seat) {
        At(cards, seat)->SetActive(true);
        At(cards, seat)->SetDriver(Game::PlayerTeam().GetSeatedDriver(seat));
    }
}

}  // namespace undercut
