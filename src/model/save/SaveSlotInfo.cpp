/*
 * Gathers the few facts that describe a career and stores them as a save's header, separate from
 * the game. `CanDescribe` has to hold before `FromGame` is called, because the latter follows the
 * player's team and its championship without checking them. `Serialise` serves both writing and
 * reading, so its names and limits apply in both directions.
 */
#include "model/save/SaveSlotInfo.h"

#include <limits>

#include "base/Archive.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/people/player/PlayerProfile.h"
#include "model/people/team/Team.h"
#include "model/season/championship/Championship.h"

namespace undercut {

bool SaveSlotInfo::CanDescribe(const Game& game) {
    return game.player->team && game.player->team->championship;
}

SaveSlotInfo SaveSlotInfo::FromGame(const Game& game) {
    const Team& team = *game.player->team;
    SaveSlotInfo info;
    // A single reading of the clock gives both times the same value. The save number stays 0 here;
    // `SaveSystem::SaveGame` fills it in.
    info.creationTime = info.saveTime = DateTime::Now();
    info.gameDate = game.clock->GetDate();
    info.teamColours = team.colours;
    info.championship = team.championship->id;
    info.championshipTier = team.championship->GetTier();
    info.playerName = game.player->name;
    info.teamName = team.name;
    info.teamId = team.id;
    info.teamTextureId = team.textureId;
    info.playTime = TimeSpan{game.clock->GetPlayTime().count()};
    return info;
}

std::string SaveSlotInfo::GetChampionshipNameKey() const {
    return std::string(Required(ChampionshipDefinitionTable::FindByTier(championship)).nameKey);
}

int SaveSlotInfo::GetSeasonNumber() const {
    // The first year itself gives 1, and three years later gives 4.
    return gameDate.Year() - GameClock::kFirstYear + 1;
}

void SaveSlotInfo::Serialise(Archive& archive) {
    archive("creationTime", creationTime)("saveTime", saveTime)("gameDate", gameDate)("teamColours", teamColours);
    archive.InRange("championship", championship, kTopTier, kLowestTier);
    archive.InRange("championshipTier", championshipTier, kTopTier, kLowestTier);
    archive("playerName", playerName)("teamName", teamName)("teamId", teamId)("teamTextureId", teamTextureId);
    archive("playTime", playTime);
    archive.InRange("saveNumber", saveNumber, 0, std::numeric_limits<int>::max());
    // An earlier year would make `GetSeasonNumber` return zero or less.
    archive.Require(gameDate.Year() >= GameClock::kFirstYear, "the header describes no career");
}

}  // namespace undercut
