/*
 * Plans and carries out the off-season changes of seat on two lists: plannedMoves holds what may
 * happen, moves what is booked or done. Plans are drawn up per championship from the season's
 * standings and then run in portions, from the back of the list. Here, changes at rival teams go
 * through RunMoveChain, which books moves down to a free driver and then executes them in reverse
 * through the team's driverTransfers. The first playerMoveCount entries of moves belong to the
 * player, and chains are inserted behind them. Planning comes before applying, and the rumours
 * depend on the moves gathered by then.
 */
#include "model/people/market/DriverMarketLists.h"

#include "base/Archive.h"
#include "base/Log.h"
#include "base/Shuffle.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/people/PersonNews.h"
#include "model/people/drivers/Driver.h"
#include "model/people/market/DriverMarket.h"
#include "model/people/market/TeamDriverTransfers.h"
#include "model/people/team/Team.h"
#include "model/people/team/TeamList.h"
#include "model/season/championship/Championship.h"
#include "model/season/championship/ChampionshipManager.h"
#include "model/text/TextArgs.h"

namespace undercut {
namespace {

float GetStarsAboveTeam(const Driver& driver, const Team& team) {
    return driver.stats.GetStarRating() - team.GetPrestigeStarsPlusOne();
}

float GetSeatRating(const Team& team, int seat) {
    return team.GetSeatedDriver(seat).stats.GetRating();
}

/// The drivers of one championship whose seats are in question.
struct SeatReview {
    // With positions 4 and 9 the gap is 5: in the upper half the driver in ninth is a laggard, in
    // the lower half the one in fourth may become swappable. Positions 4 and 6 are too close, and
    // then only the trait of the first driver counts, whichever half the team is in.
    void Add(Team& team, bool inUpperHalf) {
        constexpr int kTellingGap = 3;  // Places in the standings.
        const auto& [first, second] = team.drivers;
        const int gap = second->GetStandingPosition() - first->GetStandingPosition();
        if (std::abs(gap) < kTellingGap) {
            if (first->traits.HasTrait(TraitId::Outclassed)) swappable.push_back(first);
        } else if (inUpperHalf) {
            laggards.push_back(gap < 0 ? first : second);
        } else if (RandomUtil::Chance()) {
            swappable.push_back(gap < 0 ? second : first);
        }
    }

    PersonList<Driver> laggards;   // Well behind their team-mates in a good team.
    PersonList<Driver> swappable;  // Whose seats the laggards may take.
};

/// Whether the rumour was new, and so was posted.
bool PostRumour(std::vector<const Driver*>& mentioned) {
    Team& team = Game::Current().teams->GetRandomOtherTeam();
    const Team& rival = TeamList::GetNearbyRival(team);
    // The rival can be the team itself, which leaves nobody to join, so the rumour is then about
    // leaving.
    const bool leaving = &rival == &team || RandomUtil::Chance();
    Driver& driver = Required((leaving ? team : rival).GetRandomDriver());
    if (Contains(mentioned, &driver)) return false;

    mentioned.push_back(&driver);
    TextArgs::team = &team;
    PostNewsAbout(driver, leaving ? FeedCategory::RumourLeaving : FeedCategory::RumourJoining);
    return true;
}

}  // namespace

void MarketMove::Serialise(Archive& archive) {
    archive("outgoing", outgoing)("incoming", incoming)("released", released)("retired", retired)("done", done)("quiet",
                                                                                                                quiet);
    archive.Require(outgoing != nullptr, "a move has no outgoing driver");
}

void DriverMarketLists::Clear() {
    plannedMoves.clear();
    moves.clear();
    departingDrivers.clear();
    // Counts entries at the front of moves, so it must fall to zero with that list.
    playerMoveCount = 0;
}

void DriverMarketLists::PlanMoves() {
    for (const auto& championship : Game::Current().championships->championships) PlanChampionshipMoves(*championship);
    RandomUtil::Shuffle(plannedMoves);
    // Releases go to the front and swaps to the back, each group still in shuffled order.
    // ApplyPlannedMoves works from the back, so the swaps get their turn first.
    std::ranges::stable_partition(plannedMoves, [](const MarketMove& move) { return !move.incoming; });
}

bool DriverMarketLists::ProcessRetirements() {
    constexpr int kMostPosts = 3;
    DriverMarket& market = *Game::Current().driverMarket;

    // The player's drivers go first, and then the others from the weakest up.
    PersonList<Driver> retiring;
    std::ranges::copy_if(market.GetDrivers(), std::back_inserter(retiring), &Driver::IsRetiring);
    std::ranges::stable_sort(retiring, {}, [](const auto& driver) { return driver->stats.GetBaseAbility(); });
    std::ranges::stable_partition(retiring, &Driver::IsInPlayerTeam);

    int posted = 0;
    for (const auto& driver : retiring) {
        if (!driver->IsRetiring()) continue;
        // The limit holds back news, not retirements. The post comes first, while the driver still
        // has a team.
        if (posted < kMostPosts && !driver->IsUnattached()) {
            PostNewsAbout(*driver, FeedCategory::DriverRetired);
            ++posted;
        }
        Retire(*driver);
    }
    market.EnsureFreeDrivers();
    return posted > 0;
}

void DriverMarketLists::ApplyPlannedMoves(float fraction) {
    constexpr int kMostMoves = 10;
    // Finished plans stay in the list and count towards its size, so a later call still takes its
    // fraction of them too. With 7 entries and 0.5 the quota is 3.
    int quota = Math::FloorToInt(static_cast<float>(plannedMoves.size()) * fraction);
    // Going backwards keeps the remaining indices right when an entry is erased. The limit on
    // moves is tested between chains, not within one.
    for (int index = Count(plannedMoves) - 1; index >= 0 && quota > 0 && Count(moves) <= kMostMoves; --index) {
        MarketMove& planned = At(plannedMoves, index);
        if (planned.done) continue;
        if (IsStillPossible(planned)) {
            RunMoveChain(planned);
            planned.done = true;
            --quota;
        } else {
            // A plan overtaken by other moves is dropped without using up quota.
            plannedMoves.erase(plannedMoves.begin() + index);
        }
    }
}

void DriverMarketLists::AnnounceMoves() {
    constexpr float kRumourChance = 0.6f;
    std::vector<const Driver*> mentioned;
    for (const MarketMove& move : moves) mentioned.insert(mentioned.end(), {move.outgoing.get(), move.incoming.get()});

    // Real moves are reported as they happen; a busy market breeds rumours about everyone else.
    int budget = RandomUtil::RangeInclusive(1, 2);
    // Each move gives one chance, so a market without moves stays silent. A driver already
    // mentioned costs the chance but not the budget.
    for (int chances = Count(moves); chances > 0 && budget > 0; --chances) {
        if (RandomUtil::Value() < kRumourChance && PostRumour(mentioned)) --budget;
    }
}

void DriverMarketLists::ClearDepartingDrivers() {
    departingDrivers.clear();
}

void DriverMarketLists::AddDepartingDriver(Driver& driver) {
    departingDrivers.push_back(Share(driver));
}

void DriverMarketLists::PlaceDepartingDrivers() {
    // The member list is emptied before the loop, which runs over the detached one. Drivers who
    // have found a seat or retired since are skipped.
    for (const auto& driver : std::exchange(departingDrivers, {})) {
        if (!driver->IsUnattached() || driver->IsRetired()) continue;
        const Team& team = Required(FindBestTeamFor(*driver));
        const int weakerSeat = GetSeatRating(team, 0) > GetSeatRating(team, 1) ? 1 : 0;
        // The newcomer is free, so the chain ends after this one move.
        RunMoveChain({.outgoing = At(team.drivers, weakerSeat), .incoming = driver});
    }
}

// Both ends count: if the team's side of the subtraction is 3 stars, drivers from 2.5 to 4 fit.
bool DriverMarketLists::FitsTeam(const Driver& driver, const Team& team) {
    const float stars = GetStarsAboveTeam(driver, team);
    return stars >= -0.5f && stars <= 1;
}

// Both ends are excluded: against 3 stars, a driver of 3.5 passes and one of exactly 3 does not.
bool DriverMarketLists::IsSlightlyAboveTeam(const Driver& driver, const Team& team) {
    const float stars = GetStarsAboveTeam(driver, team);
    return stars > 0 && stars < 0.7f;
}

bool DriverMarketLists::IsBetterThanATeamDriver(const Driver& driver, const Team& team) {
    return driver.stats.GetRating() > std::min(GetSeatRating(team, 0), GetSeatRating(team, 1));
}

float DriverMarketLists::GetTeamFitScore(const Driver& driver, const Team& team) {
    const float rating = driver.stats.GetRating();
    return 1 - std::min(std::abs(rating - GetSeatRating(team, 0)), std::abs(rating - GetSeatRating(team, 1)));
}

Driver* DriverMarketLists::FindFreeDriverForTeam(const Team& team) {
    Driver* best = nullptr;
    for (const auto& driver : Game::Current().driverMarket->GetFreeDrivers()) {
        if (IsSlightlyAboveTeam(*driver, team) && (!best || driver->stats.GetRating() >= best->stats.GetRating()))
            best = driver.get();
    }
    return best;
}

Driver* DriverMarketLists::FindNearestFreeDriver(const Team& team) {
    const PersonList<Driver> free = Game::Current().driverMarket->GetFreeDrivers();
    // The first who fits wins, in list order and not by rating. Only if nobody fits does the
    // distance between rating and prestige decide.
    auto found = std::ranges::find_if(free, [&](const auto& driver) { return FitsTeam(*driver, team); });
    if (found == free.end()) {
        found = std::ranges::min_element(
            free, {}, [&](const auto& driver) { return std::abs(driver->stats.GetRating() - team.prestige); });
    }
    return found == free.end() ? nullptr : found->get();
}

// The first team that fits and has a lower rated driver is returned at once. The others compete on
// fit score, where the earlier of equals stays. The result is null only if there is no team but
// the player's.
Team* DriverMarketLists::FindBestTeamFor(const Driver& driver) {
    Team* closest = nullptr;
    for (Team* team : Game::Current().teams->GetTeams()) {
        if (team->IsPlayerTeam()) continue;
        if (FitsTeam(driver, *team) && IsBetterThanATeamDriver(driver, *team)) return team;
        if (!closest || GetTeamFitScore(driver, *team) > GetTeamFitScore(driver, *closest)) closest = team;
    }
    return closest;
}

bool DriverMarketLists::IsEligibleToMove(const Driver& driver) const {
    const ChampionshipStandingsEntry* entry = driver.GetStandingEntry();
    // Without a standings entry the test stops before the team is touched. One missed race is
    // enough to keep a driver out of the planning.
    const bool racedAllSeason = entry && entry->races == driver.GetTeam()->championship->GetEventCount();
    return racedAllSeason && !driver.IsRetiring() && !IsInvolvedInMove(driver);
}

// Looks at moves only, so a driver in a plan that has not run yet is not involved.
bool DriverMarketLists::IsInvolvedInMove(const Driver& driver) const {
    return std::ranges::any_of(moves, [&](const MarketMove& move) {
        return move.outgoing.get() == &driver || move.incoming.get() == &driver;
    });
}

void DriverMarketLists::Serialise(Archive& archive) {
    archive("plannedMoves", plannedMoves)("moves", moves)("departingDrivers", departingDrivers);
    // Has to follow the moves, whose number is its upper limit; RunMoveChain uses the count as an
    // insert position.
    archive.InRange("playerMoveCount", playerMoveCount, 0, Count(moves));
    archive.Require(!Contains(departingDrivers, nullptr), "a departing driver is missing");
}

void DriverMarketLists::PlanChampionshipMoves(Championship& championship) {
    const auto& season = Required(championship.history.FindSeason(Game::Current().clock->GetYear()));
    const std::vector<Team*> teams = season.standings.GetTeamsInOrder();
    SeatReview review;
    for (int place = 0; place < Count(teams); ++place) {
        Team& team = *At(teams, place);
        if (team.IsPlayerTeam() || !IsEligibleToMove(team.GetSeatedDriver(0)) ||
            !IsEligibleToMove(team.GetSeatedDriver(1)))
            continue;
        // Places start at 0, and the middle one of an odd number falls in the lower half: with 10
        // teams places 0 to 4 are upper, and with 11 also 0 to 4.
        review.Add(team, 2 * place < Count(teams) - 1);
    }

    Driver::SortByStatsValue(review.swappable, false);
    for (const auto& laggard : review.laggards) {
        const int position = laggard->GetStandingPosition();
        const auto match = std::ranges::find_if(review.swappable, [&](const auto& other) {
            return other->GetStandingPosition() < position &&
                   other->stats.GetStarRating() > laggard->stats.GetStarRating();
        });
        if (match != review.swappable.end()) {
            // The laggard takes the seat of the match, and the seat left behind is refilled when
            // the chain runs. Erasing the match keeps one seat from being promised twice.
            plannedMoves.push_back({.outgoing = *match, .incoming = laggard});
            review.swappable.erase(match);
        } else if (RandomUtil::Chance() && 2 * position > championship.standings.GetDriverEntryCount()) {
            // Without a match, only a driver in the lower half of the table can be let go: with 20
            // entries, from position 11 down.
            plannedMoves.push_back({.outgoing = laggard, .released = true});
        }
    }
}

bool DriverMarketLists::IsStillPossible(const MarketMove& move) const {
    // An earlier chain may have moved either driver since the plan was made.
    const auto isWithARival = [this](const Driver& driver) {
        return !driver.IsUnattached() && !driver.IsInPlayerTeam() && !IsInvolvedInMove(driver);
    };
    return isWithARival(*move.outgoing) && (!move.incoming || isWithARival(*move.incoming));
}

void DriverMarketLists::Retire(Driver& driver) {
    Log::MessageFormat("{} retires", driver.name);
    MarketMove move{.outgoing = Share(driver), .retired = true, .quiet = true};
    if (driver.IsUnattached()) {
        // A free driver leaves no seat to fill, so no move is recorded.
        Game::Current().driverMarket->RetireDriver(driver);
    } else if (driver.IsInPlayerTeam()) {
        move.incoming = Share(Required(driver.GetTeam()->driverTransfers->ReleaseDriver(driver)));
        move.done = true;
        moves.insert(moves.begin(), std::move(move));
        ++playerMoveCount;
    } else {
        RunMoveChain(std::move(move));
    }
}

void DriverMarketLists::RunMoveChain(MarketMove move) {
    // Points just past the last booked link. If A leaves X, B comes from Y and C is free, the list
    // gets A to B and then B to C, and B to C is executed first.
    int end = playerMoveCount;
    for (bool first = true;; first = false) {
        if (!move.incoming) {
            Driver* successor = FindReplacement(*move.outgoing, first);
            if (!successor) {
                Log::ErrorFormat("Nobody can replace {} at {}", move.outgoing->name, move.outgoing->GetTeam()->name);
                // Nothing has been executed yet, so removing the booked links undoes the whole
                // chain.
                moves.erase(moves.begin() + playerMoveCount, moves.begin() + end);
                return;
            }
            move.incoming = Share(*successor);
        }
        // Booked before the next search, so that IsInvolvedInMove keeps this chain from poaching
        // the same driver again.
        moves.insert(moves.begin() + end++, move);
        if (move.incoming->IsUnattached()) break;
        move = {.outgoing = move.incoming, .quiet = true};
    }

    // From the free driver upwards, so that everyone is free by the time they sign.
    while (end > playerMoveCount) ExecuteMove(At(moves, --end));
}

void DriverMarketLists::ExecuteMove(MarketMove& move) {
    // Fetched first, because the signing takes the outgoing driver out of the team.
    Team& team = *move.outgoing->GetTeam();
    Driver& incoming = *move.incoming;
    const Money wage = incoming.contract.GetWageDemand(team.championship->GetEventCount());
    const DriverStatus status = DriverContract::GetTeamStatusFor(incoming, *move.outgoing);
    const auto terms = ContractTerms::ForDriver(wage, 0, status, RandomUtil::RangeInclusive(0, 2));
    team.driverTransfers->CompleteSigning(incoming, move.outgoing.get(), terms);

    if (!move.quiet && team.championship->IsPlayerChampionship()) PostNewsAbout(incoming, FeedCategory::DriverMoved);
    move.done = true;
    move.quiet = true;
}

Driver* DriverMarketLists::FindReplacement(const Driver& driver, bool wide) const {
    const Team& team = *driver.GetTeam();
    // Both depths get a pass, and this only sets which comes first: deep for the later links of a
    // chain, either by chance for the first link.
    const bool deepFirst = !wide || RandomUtil::Chance();
    for (bool deep : {deepFirst, !deepFirst}) {
        // A suitable free driver is sometimes passed over, which gives poaching its turn.
        if (Driver* free = FindFreeDriverForTeam(team); free && RandomUtil::Chance()) return free;
        if (Driver* poached = FindDriverToPoach(team, deep)) return poached;
    }
    return FindNearestFreeDriver(team);
}

Driver* DriverMarketLists::FindDriverToPoach(const Team& team, bool deep) const {
    constexpr int kSearchDepth = 10;  // Places in the ladder of all teams.
    std::vector<Team*> rivals = TeamList::CollectTeamsBelow(team, kSearchDepth, deep ? kSearchDepth : 0);
    // The first suitable driver is taken, so without the shuffle the same teams would be raided
    // first.
    RandomUtil::Shuffle(rivals);
    for (const Team* rival : rivals) {
        // A relegated team can turn up in its own list.
        if (rival->IsPlayerTeam() || rival == &team) continue;
        for (const auto& driver : rival->drivers) {
            if (FitsTeam(*driver, team) && !driver->contract.IsProtected() && !driver->IsRetiring() &&
                !IsInvolvedInMove(*driver)) {
                return driver.get();
            }
        }
    }
    return nullptr;
}

}  // namespace undercut
