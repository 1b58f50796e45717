#pragma once

#include <string>

#include "base/DateTime.h"
#include "model/ModelObject.h"
#include "model/people/team/TeamColours.h"

namespace undercut {

class Game;

/// What the slot screens show of a saved career without loading it.
class SaveSlotInfo : public ModelObject {
public:
    /// Whether the career is far enough along to be described: the player has a team in a championship.
    static bool CanDescribe(const Game& game);
    static SaveSlotInfo FromGame(const Game& game);

    std::string GetChampionshipNameKey() const;
    /// 1 in the career's first year.
    int GetSeasonNumber() const;

    void Serialise(Archive& archive) override;

    DateTime creationTime;  // Local time.
    DateTime saveTime;      // Local time.
    DateTime gameDate;
    TeamColours teamColours;
    int championship = 0;
    int championshipTier = 0;
    std::string playerName;
    std::string teamName;
    int teamId = 0;
    int teamTextureId = 0;
    TimeSpan playTime;
    int saveNumber = 0;  // One more than the highest of any slot when it was saved; 0 in older saves.
};

}  // namespace undercut
