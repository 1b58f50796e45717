/*
 * Shows the sum of the chosen game counters on a label and stops drawing the badge while that sum
 * is zero. OnEnable and the timer in Update both run CheckTutorial before Refresh, because
 * GetCount reads the suppressed flag that CheckTutorial leaves behind.
 */
#include "client/ui/hud/ChampionshipProgressBadge.h"

#include "engine/Ui.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/game/TutorialManager.h"
#include "model/season/championship/Championship.h"

namespace undercut {

REGISTER_BEHAVIOUR(ChampionshipProgressBadge);

void ChampionshipProgressBadge::Wire(Fields& fields) {
    WIRE(fields, counterKeys, hideAfterSeason, countText);
    WIRE_OPTIONAL(fields, refreshInterval);
}

void ChampionshipProgressBadge::OnEnable() {
    CheckTutorial();
    Refresh();
}

void ChampionshipProgressBadge::Update() {
    timer -= GameClock::GetClampedUnscaledDelta();
    if (timer > 0) return;
    CheckTutorial();
    Refresh();
}

void ChampionshipProgressBadge::CheckTutorial() {
    // The flag is also cleared once no hint applies, so that a badge hidden by one is not hidden for good.
    bool allDone = false;
    const bool beforeFirstRace = Game::FindPlayerTeam() && Game::PlayerChampionship().currentEventIndex == 0;
    suppressed = beforeFirstRace && Game::Current().tutorial->HasStepForCurrentScreen(allDone) && !allDone;
}

void ChampionshipProgressBadge::SetCounters(std::vector<GameCounter> keys) {
    counterKeys = std::move(keys);
    Refresh();
}

int ChampionshipProgressBadge::GetCount() const {
    // The team check must come before the championship is asked for; without a player team the
    // count is simply zero.
    if (suppressed || counterKeys.empty() || !Game::FindPlayerTeam()) return 0;
    if (hideAfterSeason && Game::PlayerChampionship().IsLastEventFinished()) return 0;
    return Game::Current().counters->Sum(counterKeys);
}

void ChampionshipProgressBadge::Refresh() {
    timer = refreshInterval;
    const int count = GetCount();
    if (count == std::exchange(lastCount, count)) return;
    countText->SetText(std::to_string(count));
    // Only the drawing is switched off, since Update has to keep polling for the badge to reappear
    // once the count rises.
    GetGameObject().SetDrawn(count > 0);
}

}  // namespace undercut
