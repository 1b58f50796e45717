#pragma once

#include "base/DateTime.h"
#include "base/Ref.h"
#include "model/ModelObject.h"
#include "model/game/GameCounters.h"

namespace undercut {

class Sponsor;
class Team;

/// The relation between one sponsor and the player's team, from offer to cool-down.
class SponsorDeal : public ModelObject {
public:
    enum class State { Offered = 0, Active = 1, CoolingDown = 2, Inactive = 3 };

    SponsorDeal() = default;
    SponsorDeal(Team& owner, Sponsor& partner);

    /// The badge that counts a slot's new offers.
    static GameCounter GetCounterKey(int slot);

    State GetState() const { return state; }
    int GetSlot() const;
    /// Race weekends left of an offer or a deal, or weeks left of a cool-down.
    int GetRemaining() const;
    bool IsCoolDownOver() const;

    void SetState(State newState);
    void MakeOffer();
    void Activate();
    /// Counts one race weekend.
    void Tick();
    /// Ends a deal that has run its length, and says so in the feed.
    void CheckEnded();
    void PayResultBonus(int position) const;
    void PostSigned() const;

    void Serialise(Archive& archive) override;

    Ref<Sponsor> sponsor;
    Ref<Team> team;
    DateTime signedDate;
    DateTime endedDate;
    int racesRun = 0;
    int offerAge = 0;  // Race weekends.
    bool seen = false;

private:
    int GetDaysSinceEnded() const;

    State state = State::Inactive;
};

}  // namespace undercut
