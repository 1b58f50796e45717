/*
 * Builds and owns the career's sponsors and hands out plain pointers to them, which stay valid
 * while the market lives. The manager draws offers from the shuffled list, and a new team gets its
 * starting deals here.
 */
#include "model/people/sponsors/SponsorMarket.h"

#include "base/Archive.h"
#include "base/Lists.h"
#include "base/Shuffle.h"
#include "model/people/sponsors/Sponsor.h"
#include "model/people/sponsors/SponsorManager.h"
#include "model/people/team/Team.h"

namespace undercut {

// Defined here, where Sponsor is a complete type, because the header only declares it and the
// unique_ptr members must be able to delete it.
SponsorMarket::SponsorMarket() = default;
SponsorMarket::~SponsorMarket() = default;

void SponsorMarket::Initialise() {
    for (int row = 0; row < Count(SponsorTable::GetRows()); ++row) sponsors.push_back(std::make_unique<Sponsor>(row));
}

std::vector<Sponsor*> SponsorMarket::GetSponsors() const {
    std::vector<Sponsor*> all;
    for (const auto& sponsor : sponsors) all.push_back(sponsor.get());
    return all;
}

std::vector<Sponsor*> SponsorMarket::GetShuffledSponsors() {
    // Reorders the owning pointers but not the sponsors themselves, so pointers handed out earlier
    // still hold.
    RandomUtil::Shuffle(sponsors);
    return GetSponsors();
}

void SponsorMarket::AssignInitialSponsors(Team& team) const {
    SponsorManager& manager = Required(team.sponsors);
    for (Sponsor* sponsor : GetSponsors()) {
        if (!sponsor->GetDefinition().isInitial) continue;
        const auto deal = manager.GetOrCreateDeal(*sponsor);
        manager.AddOffer(deal, true);
        manager.SignDeal(deal, true);
    }
    // Comes last so that slots filled by the initial deals draw no offers.
    manager.GenerateOffers();
}

void SponsorMarket::Serialise(Archive& archive) {
    archive("sponsors", sponsors);
    archive.Require(sponsors.size() == SponsorTable::GetRows().size() && !Contains(sponsors, nullptr),
                    "a sponsor is missing");
}
UNDERCUT_SAVED_TYPE(SponsorMarket);

}  // namespace undercut
