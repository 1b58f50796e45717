#include "client/ui/hud/ChampionshipProgressBadge.h"

#include "engine/Ui.h"
#include "model/game/Game.h"
#include "model/season/championship/Championship.h"

namespace undercut {

REGISTER_BEHAVIOUR(ChampionshipProgressBadge);

void ChampionshipProgressBadge::Wire(Fields& fields) {
    WIRE(fields, counterKeys, hideAfterSeason, countText);
}

void ChampionshipProgressBadge::SetCounters(std::vector<GameCounter> keys) {
    counterKeys = std::move(keys);
    Refresh();
}

int ChampionshipProgressBadge::GetCount() const {
    if (counterKeys.empty() || !Game::FindPlayerTeam()) return 0;
    if (hideAfterSeason && Game::PlayerChampionship().IsLastEventFinished()) return 0;
    return Game::Current().counters->Sum(counterKeys);
}

void ChampionshipProgressBadge::Refresh() {
    const int count = GetCount();
    if (count == std::exchange(lastCount, count)) return;
    countText->SetText(std::to_string(count));
    GetGameObject().SetDrawn(count > 0);
}

}  // namespace undercut
