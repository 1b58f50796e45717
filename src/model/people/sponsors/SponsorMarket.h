#pragma once

#include <memory>
#include <vector>

#include "model/ModelObject.h"

namespace undercut {

class Sponsor;
class Team;

/// The owner of a career's sponsors, one for each row of the sponsor table.
class SponsorMarket : public ModelObject {
public:
    SponsorMarket();
    ~SponsorMarket() override;

    void Initialise();

    std::vector<Sponsor*> GetSponsors() const;
    /// Shuffles the market's own list and returns it.
    std::vector<Sponsor*> GetShuffledSponsors();
    /// Signs the sponsors that the player starts with, then draws the first offers.
    void AssignInitialSponsors(Team& team) const;

    void Serialise(Archive& archive) override;

private:
    std::vector<std::unique_ptr<Sponsor>> sponsors;
};

}  // namespace undercut
