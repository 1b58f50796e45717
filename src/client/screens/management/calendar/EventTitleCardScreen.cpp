/*
 * Announces the other championships that have just raced, one card each, and moves on to the
 * standings by itself. Show resets the timer and fills the cards from the first onwards; Update
 * then drives both the progress bar and the change of screen.
 */
#include "client/screens/management/calendar/EventTitleCardScreen.h"

#include "base/Lists.h"
#include "base/Time.h"
#include "client/ui/ScreenKit.h"
#include "client/ui/navigation/ScreenNames.h"
#include "client/ui/navigation/UiManager.h"
#include "client/widgets/weekend/RaceEventPanel.h"
#include "model/game/Game.h"
#include "model/game/GameStateManager.h"
#include "model/season/championship/ChampionshipManager.h"

namespace undercut {

REGISTER_BEHAVIOUR(EventTitleCardScreen);

void EventTitleCardScreen::Wire(Fields& fields) {
    ScreenBase::Wire(fields);
    WIRE(fields, headingText, cards, progressBar);
}

void EventTitleCardScreen::Show() {
    ScreenBase::Show();
    timer = 0;
    progressBar->SetFill(0);
    const std::vector<Championship*> championships = Game::Current().championships->GetOthersThatJustRaced();
    LocalisedText::SetText(Count(championships) == 1 ? "RoundUp.Meanwhile.One" : "RoundUp.Meanwhile", headingText);
    for (int i = 0; i < Count(cards); ++i) {
        At(cards, i)->SetActive(i < Count(championships));
        if (i < Count(championships)) At(cards, i)->ShowEvent(*At(championships, i), RaceEventPanel::Which::Previous);
    }
}

// The first card stands for the whole list, since it is active exactly when there is a
// championship to show. Without one the game state continues at once instead of waiting. Otherwise
// the bar follows the timer, a quarter full after one second.
void EventTitleCardScreen::Update() {
    constexpr float kShownForSeconds = 4;
    // A game saved while the other series were off their calendars may have no race to announce.
    if (!At(cards, 0)->IsActiveSelf()) return GameStateManager::Current().ContinueCurrentState();

    timer += Time::DeltaTime();
    progressBar->SetFill(timer / kShownForSeconds);
    if (timer >= kShownForSeconds) UiManager::get_Instance().ShowScreen(Screens::kStandings);
}

}  // namespace undercut
