/*
 * Settles what the end of a season brings the player's side. SeasonAwardsData picks the best
 * performers once in Of, and CountForPlayer and GetPlayerPayments then test those same picks for
 * the player's team. PlayerTitles reads the standings in Find and keeps two flags, which decide
 * what is added to the career and whether promotion is earned.
 */
#include "model/season/standings/SeasonAwards.h"

#include "model/game/Game.h"
#include "model/people/drivers/Driver.h"
#include "model/people/player/PlayerProfile.h"
#include "model/people/team/Team.h"
#include "model/season/championship/Championship.h"
#include "model/season/standings/CareerHistory.h"
#include "text/Localisation.h"

namespace undercut {

namespace {

constexpr Money kAwardPrizePerTier = 500'000;

bool IsPlayers(const Driver* driver) {
    return driver && driver->IsInPlayerTeam();
}
bool IsPlayers(const Team* team) {
    return team && team->IsPlayerTeam();
}

}  // namespace

SeasonAwardsData SeasonAwardsData::Of(Championship& championship) {
    // The prize grows with the tier: the lowest tier pays 500,000 for each award, the one above it
    // 1,000,000.
    return {ChampionshipComparison::FindBestDriverPerformer(championship),
            ChampionshipComparison::FindBestTeamPerformer(championship),
            (kLowestTier + 1 - championship.tier) * kAwardPrizePerTier};
}

void SeasonAwardsData::CountForPlayer() const {
    Game::Current().player->seasonRecord.AddBestPerformerAwards(IsPlayers(driver.subject), IsPlayers(team.subject));
}

std::vector<Transaction> SeasonAwardsData::GetPlayerPayments() const {
    std::vector<Transaction> payments;
    const auto pay = [&](std::string_view key) {
        payments.push_back({prize, FinanceCategory::Prizes, TransactionType::Income, Localisation::GetText(key)});
    };
    // A side that wins both awards gets two payments of the full prize.
    if (IsPlayers(driver.subject)) pay("Awards.Driver");
    if (IsPlayers(team.subject)) pay("Awards.Team");
    return payments;
}

PlayerTitles PlayerTitles::Find() {
    // Driver entries count from 0 and team positions from 1, so both tests mean first place.
    return {IsPlayers(Game::PlayerChampionship().standings.GetDriverEntry(0).driver.get()),
            Game::PlayerTeam().GetStandingPosition() == 1};
}

void PlayerTitles::AddToCareer() const {
    // Every call adds the titles again, so it must run only once for a season.
    Required(Game::Current().player->careerHistory->GetLastRecord()).titles += Count();
}

bool PlayerTitles::EarnPromotion() const {
    return teams && Game::PlayerChampionship().HasHigherTier();
}

}  // namespace undercut
