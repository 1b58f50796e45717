#pragma once

#include "base/Ref.h"
#include "model/ModelObject.h"
#include "model/people/drivers/DriverStatus.h"

namespace undercut {

class Driver;
class Team;
struct ContractTerms;

/// Carries out every change of driver in a team's two seats, which are never left empty.
class TeamDriverTransfers : public ModelObject {
public:
    void SetTeam(Team& owner);
    /// Null only in a damaged saved game.
    const Team* GetTeam() const { return team.Get(); }

    // Seat changes
    /// Puts the incoming driver into the outgoing one's seat, or renews a driver who is in the team already.
    void CompleteSigning(Driver& incoming, Driver* outgoing, const ContractTerms& terms);
    /// The year to whose end a contract of that length would run if the driver signed or renewed now.
    int GetSigningEndYear(const Driver& driver, int lengthType) const;
    /// Gives the driver who takes the seat: an interim one in the player's team, otherwise a free one.
    Driver* ReleaseDriver(Driver& driver);

    // The ends of contracts
    bool IsSeatUpForRenewal(int seat) const;
    bool IsAnySeatUpForRenewal() const;
    void PostRenewalNews();
    /// Whether either driver's contract had ended.
    bool ProcessContractEnds();
    bool ProcessContractEnd(Driver& driver);

    void Serialise(Archive& archive) override;

private:
    void SignNewDriver(Driver& incoming, Driver& outgoing, const ContractTerms& terms);
    Driver* ReplaceWithInterimDriver(Driver& driver);
    Driver* ReplaceWithFreeDriver(Driver& driver);
    void PutDriverInSeat(Driver& incoming, Driver& outgoing);
    void RemoveOutgoingDriver(Driver& driver);
    void SetTeammateStatus(const Driver& driver, DriverStatus status);
    void EndPlayerDriverContract(Driver& driver);
    static void RefreshAllStandings();

    Ref<Team> team;
};

}  // namespace undercut
