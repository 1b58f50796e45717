/*
 * Exercises signings, releases, retirements and the off-season's driver moves, and checks after
 * most of them that the grid is still sound. The tests act through the player team's transfers,
 * the market's lists of moves or whole seasons, then compare seats, contracts and posts. Those
 * lists work in two stages: planned moves are drawn up first, then carried out in shares and
 * entered among the moves of the off-season. ours() and rival() look a seat up afresh on each
 * call, so a test that follows one driver keeps a reference or a shared pointer from before the
 * move.
 */
#include "PeopleTest.h"
#include "model/car/upgrades/UpgradeManager.h"
#include "model/people/PersonRegistry.h"
#include "model/people/market/PlayerTransfers.h"
#include "model/people/player/PlayerProfile.h"
#include "model/people/prospects/YoungDriverPool.h"
#include "model/people/staff/StaffMember.h"
#include "model/people/staff/StaffRoster.h"
#include "model/season/championship/ChampionshipManager.h"
#include "model/season/standings/CareerHistory.h"
#include "support/model/RecordedFinanceView.h"
#include "support/text/GenderedWords.h"

#include <algorithm>
#include <functional>
#include <set>
#include <tuple>

namespace undercut {
namespace {

class DriverMarketTest : public PeopleTest {
protected:
    // Completes a signing at once, without any talks. Whoever holds the given seat of the player's
    // team is the one replaced, and only the status differs between callers.
    static void Sign(Driver& incoming, int seat, DriverStatus status = DriverStatus::Equal) {
        team().driverTransfers->CompleteSigning(incoming, &ours(seat), ContractTerms::ForDriver(100'000, 0, status, 1));
    }

    // Holds the rules that every transfer has to keep: no empty seat, no driver in two seats, each
    // driver pointing back at his team, known to the market, not retired and present in the
    // standings. Tests call it after a change, and it alters nothing itself.
    static void ExpectSoundGrid() {
        std::set<const Driver*> seated;
        for (Team* each : game().teams->GetTeams()) {
            for (const auto& driver : each->drivers) {
                // The checks below read through the pointer, so an empty seat ends the helper
                // here.
                ASSERT_TRUE(driver);
                // Inserting a driver who is already in the set reports false, which is how a
                // driver with two seats is found.
                EXPECT_TRUE(seated.insert(driver.get()).second) << driver->name;
                EXPECT_EQ(driver->GetTeam(), each) << driver->name;
                EXPECT_TRUE(market().ContainsDriver(*driver) && !driver->IsRetired()) << driver->name;
                EXPECT_TRUE(driver->GetStandingEntry()) << driver->name;
            }
        }
        // Every driver of the market is either seated or free. One who is lost, or who counts as
        // both, upsets the sum.
        EXPECT_EQ(Count(seated) + Count(market().GetFreeDrivers()), market().GetDriverCount());
        EXPECT_GE(Count(market().GetFreeDrivers()), 15);
        for (const StaffMember* member : team().GetStaffRecords()) EXPECT_TRUE(member && member->GetTeam() == &team());
    }
};

// The popup that asks to let someone go, or to sign a driver, names them in its title as a woman or a man.
TEST_F(DriverMarketTest, TheTitleOfAReleaseOrSigningAgreesWithThePersonItNames) {
    // Has to exist before the first request, since it collects the popups whose titles are read
    // below.
    RecordedFinanceView popups;
    Driver& driver = ours(0);
    StaffMember& member = *team().staffRoster->GetStaff(0);
    Driver& newcomer = freeDriver();
    // Gives the title of the popup that a request opens for a person of the given gender. The
    // request must open one, because the last entry is read unchecked. The list is then emptied,
    // so that a title can never be left over from the call before.
    const auto titleOf = [&](Person& person, Gender gender, const std::function<void()>& request) {
        person.gender = gender;
        request();
        const std::string title = popups.requests.back().options.title;
        popups.requests.clear();
        return title;
    };
    // Each case uses a language in which the title differs by gender. In the French ones only the
    // article changes, "le" or "la", so the whole title has to be compared.
    const struct {
        GenderedText text;
        Person& person;
        std::function<void()> request;
    } cases[] = {
        {{"Transfer.ReleaseDriver.Title", Language::French, "Libérer le pilote", "Libérer la pilote"},
         driver,
         [&] { PlayerTransfers::RequestRelease(driver, {}, {}); }},
        {{"Transfer.ReleaseStaff.Title", Language::German, "Ingenieur entlassen", "Ingenieurin entlassen"},
         member,
         [&] { PlayerTransfers::RequestRelease(member); }},
        {{"Transfer.Signing.Title", Language::French, "Engager le pilote", "Engager la pilote"},
         newcomer,
         [&] { PlayerTransfers::RequestSigning(newcomer, driver, ContractTerms::CreateEmpty(), {}, {}); }},
    };
    for (const auto& [text, person, request] : cases) {
        ExpectWordsForEachGender(
            text, [&](Gender gender) { return titleOf(person, gender, request); }, WordsMatch::Whole);
    }
}

TEST_F(DriverMarketTest, PoachingRefillsTheRivalsSeatAndFreesTheReplacedDriver) {
    // Bound before the signing. Afterwards the same seats hold other people: rival(1, 0) is then
    // the newcomer and ours(1) is the star.
    Driver &star = rival(1, 0), &replaced = ours(1);
    // Even a newcomer far abler than the driver who stayed comes in behind them.
    SetAllAttributes(rival(1, 1), 1, 1);
    Sign(star, 1, DriverStatus::Lead);

    ExpectSoundGrid();
    EXPECT_EQ(&ours(1), &star);
    EXPECT_TRUE(star.contract.IsProtected());
    // A team has one lead driver at most, so the star's Lead makes his new team-mate Second. In
    // the rival team the driver who stayed moves up to Lead and the newcomer comes in as Second.
    EXPECT_EQ(ours(0).contract.teamStatus, DriverStatus::Second);
    EXPECT_EQ(rival(1, 1).contract.teamStatus, DriverStatus::Lead);
    EXPECT_EQ(rival(1, 0).contract.teamStatus, DriverStatus::Second);
    EXPECT_TRUE(replaced.IsUnattached() && replaced.contract.IsInReleaseCooldown());
}

TEST_F(DriverMarketTest, ARenewalSettlesTheTeammatesStatusAsASigningDoes) {
    const auto renew = [](Driver& driver, DriverStatus status) {
        // A null driver to replace makes this a renewal: the driver keeps his seat and only his
        // terms change.
        team().driverTransfers->CompleteSigning(driver, nullptr, ContractTerms::ForDriver(100'000, 0, status, 1));
    };
    const std::tuple<DriverStatus, DriverStatus> cases[] = {{DriverStatus::Lead, DriverStatus::Second},
                                                            {DriverStatus::Second, DriverStatus::Lead},
                                                            {DriverStatus::Equal, DriverStatus::Equal}};
    for (const auto& [status, teammates] : cases) {
        SCOPED_TRACE(static_cast<int>(status));
        // Set again for each case, so that the status left by the case before has no part in the
        // result.
        ours(0).contract.teamStatus = DriverStatus::Lead;
        renew(ours(1), status);
        EXPECT_EQ(ours(1).contract.teamStatus, status);
        EXPECT_EQ(ours(0).contract.teamStatus, teammates);
    }
}

TEST_F(DriverMarketTest, ARetiringDriverCannotBePoached) {
    // Being past the retirement age is enough to make him count as retiring, though he still holds
    // his seat.
    rival(1, 0).eventsPastRetirementAge = 1;
    Sign(rival(1, 0), 0);
    // The refusal is logged as a single error. The exchange takes it out of the log as it is
    // counted, so the log is empty again afterwards.
    EXPECT_EQ(std::exchange(log.errors, {}).size(), 1u);
    ExpectSoundGrid();
}

TEST_F(DriverMarketTest, UpgradeBonusesStayWithTheTeam) {
    Driver& driver = freeDriver();
    SetAllAttributes(driver, 10);
    for (auto upgrade :
         {UpgradeId::KartTrack, UpgradeId::ReactionGym, UpgradeId::DriverSimulator, UpgradeId::InductionProgramme}) {
        // Completed while the driver is still free, so the bonuses can only reach him through the
        // signing.
        game().upgrades->CompleteUpgrade(upgrade);
    }
    Sign(driver, 0);
    // Six attributes of 10 make 60, and the upgrades add 14 in all: 74 / 6 is about 12.33.
    // Releasing him takes the bonuses away and brings him back to exactly 10.
    EXPECT_FLOAT_EQ(driver.stats.GetAbility(), 74.0f / 6);
    EXPECT_EQ(driver.development.points, 5);
    team().driverTransfers->ReleaseDriver(driver);
    EXPECT_EQ(driver.stats.GetAbility(), 10);
}

TEST_F(DriverMarketTest, AStandInIsUnpaidAndLeavesTheSportWhenReplaced) {
    const auto standIn = Share(*team().driverTransfers->ReleaseDriver(ours(0)));
    EXPECT_EQ(standIn->contract.amount, 0);
    EXPECT_TRUE(standIn->traits.HasTrait(TraitId::StandIn));
    EXPECT_EQ(PlayerProfile::GetRandomDriver(), &ours(1));

    Sign(freeDriver(), 0);
    EXPECT_TRUE(standIn->IsRetired());
    ExpectSoundGrid();
}

TEST_F(DriverMarketTest, RetiredDriversAreForgottenAfterFourYearsButStayReadable) {
    std::map<int, std::shared_ptr<Driver>> byLastSeason;
    // The career opens in 2017, so these last seasons lie five and four years back, one on each
    // side of the limit.
    for (int year : {2012, 2013}) {
        Driver& driver = market().CreateRandomDriver(0.5f);
        CareerSeasonRecord record;
        record.year = year;
        driver.careerHistory->AddRecord(record);
        // Keeps the driver alive once the market and the registry have let go of him, so that his
        // rating can still be read at the end.
        byLastSeason[year] = Share(driver);
        market().RetireDriver(driver);
    }
    market().ProcessWeek();
    EXPECT_THAT(market().GetRetiredDrivers(), testing::ElementsAre(byLastSeason[2013]));
    EXPECT_EQ(game().persons->FindById(byLastSeason[2012]->uniqueId), nullptr);
    EXPECT_GT(byLastSeason[2012]->stats.GetRating(), 0);
}

TEST_F(DriverMarketTest, RetirementsListThePlayersDriverFirstAndPostAtMostThree) {
    Career::FinishSeason();
    market().BeginOffSeason();
    // Taken before the retirements, because the seat holds someone else afterwards.
    const auto veteran = Share(ours(1));
    // The player's driver is put last here, so his place at the front of the list has to come from
    // the market's own ordering.
    for (Driver* driver : {&rival(1, 0), &rival(2, 0), &rival(3, 0), &ours(1)}) driver->eventsPastRetirementAge = 30;
    posts.clear();

    EXPECT_TRUE(market().lists.ProcessRetirements());
    // Four drivers retire, but only three posts appear.
    EXPECT_EQ(posts.size(), 3u);
    EXPECT_EQ(market().lists.moves.front().outgoing, veteran);
    EXPECT_TRUE(std::ranges::all_of(market().lists.moves, &MarketMove::done));
    ExpectSoundGrid();
}

TEST_F(DriverMarketTest, DriversWhoWalkOutFindASeatUnlessTheyRetire) {
    Career::FinishSeason();
    market().BeginOffSeason();
    // Binds to a copy of the pair of pointers, so both names keep meaning these drivers once the
    // seats have changed hands.
    const auto [leaver, veteran] = team().drivers;
    veteran->eventsPastRetirementAge = 30;
    for (const auto& driver : team().drivers) {
        // Both contracts run out this year and neither driver wants to renew. Only the veteran is
        // also past his retirement age, which is what parts their ways below.
        driver->contract.endYear = game().clock->GetYear();
        driver->contract.interested = false;
    }
    int continued = 0;
    const Connection connection = market().contractNewsRead.Connect([&] { ++continued; });
    posts.clear();

    EXPECT_TRUE(game().championships->ProcessDriverTransfers());
    // He must be in a team, and not in the player's.
    EXPECT_FALSE(leaver->IsUnattached() || leaver->IsInPlayerTeam());
    EXPECT_TRUE(veteran->IsRetired());
    ExpectSoundGrid();

    ASSERT_GE(posts.size(), 2u);
    // Only the second post carries a callback. Closing it sends the signal that the contract news
    // has been read, once for both drivers.
    EXPECT_FALSE(posts[0].onClosed);
    posts[1].onClosed();
    EXPECT_EQ(continued, 1);
}

TEST_F(DriverMarketTest, ALaggardOfATopTeamTakesTheSeatOfAnOutclassedDriverWhoFinishedAheadOfHim) {
    Career::FinishSeason();
    const std::vector<Team*> order =
        Required(championship().history.FindSeason(game().clock->GetYear())).standings.GetTeamsInOrder();
    const auto isRival = [](const Team* each) { return !each->IsPlayerTeam(); };
    // The top team is the first rival among the first four, and the low team the first rival from
    // sixth place down. Only one team is the player's, so a rival is found in either range.
    Team& top = **std::ranges::find_if(order.begin(), order.begin() + 4, isRival);
    Team& low = **std::ranges::find_if(order.begin() + 5, order.end(), isRival);
    const auto [laggard, outclassed] = std::pair(top.drivers[1], low.drivers[0]);
    // The ability gap is made as wide as it can usefully be in the test, 1 against 20, so that the
    // swap would favour the low team's driver on skill.
    SetAllAttributes(*laggard, 1);
    SetAllAttributes(*outclassed, 20);

    // Team-mates finish side by side, but the laggard ends four places behind his, and behind both of the low team.
    std::vector<std::shared_ptr<Driver>> finish = {top.drivers[0], outclassed, low.drivers[1]};
    for (const Team* each : order) {
        if (each != &top && each != &low) finish.insert(finish.end(), each->drivers.begin(), each->drivers.end());
    }
    // Index 4 is fifth place. His team-mate is first, which gives the gap of four that is asserted
    // below.
    finish.insert(finish.begin() + 4, laggard);
    for (int place = 0; place < Count(finish); ++place) {
        Driver& driver = *At(finish, place);
        // Removes the other reasons for a move, retirement and a feeling of being outclassed, so
        // that finishing places alone decide the first plan.
        driver.eventsPastRetirementAge = 0;
        if (driver.traits.HasTrait(TraitId::Outclassed)) driver.traits.RemoveTraitById(TraitId::Outclassed);
        ChampionshipStandingsEntry& entry = Required(driver.GetStandingEntry());
        // Adds the difference, so the total becomes exactly 1000 - 10 * place whatever was scored
        // before. The laggard, at index 4, ends on 960. No two totals are equal, so the order has
        // no ties.
        entry.AddPoints(1000 - 10 * place - entry.GetPoints());
    }
    // The positions read below follow the new points only after this sort.
    championship().standings.Sort();
    ASSERT_EQ(laggard->GetStandingPosition() - top.drivers[0]->GetStandingPosition(), 4);

    // Plans afresh and returns a copy of the moves in the player's championship. Clearing first
    // keeps an earlier plan out of the result, and the other championships are dropped because
    // their results were not arranged here.
    const auto planInOurSeries = [] {
        market().lists.Clear();
        market().lists.PlanMoves();
        std::vector<MarketMove> planned = market().lists.plannedMoves;
        std::erase_if(planned,
                      [](const MarketMove& move) { return move.outgoing->GetTeam()->championship != &championship(); });
        return planned;
    };
    // A driver who keeps pace with his team-mate is only moved when he feels outclassed in his car.
    EXPECT_THAT(planInOurSeries(), testing::IsEmpty());
    outclassed->traits.AddTrait(TraitId::Outclassed, true);
    const std::vector<MarketMove> planned = planInOurSeries();
    ASSERT_EQ(planned.size(), 1u);
    EXPECT_EQ(planned[0].outgoing, outclassed);
    EXPECT_EQ(planned[0].incoming, laggard);
}

TEST_F(DriverMarketTest, EachTransferStepCarriesOutItsShareOfThePlannedMovesUntilTheListIsFull) {
    Career::FinishSeason();
    market().BeginOffSeason();
    // Replaces whatever was planned with one released driver from each of teams 1 to count, so
    // that no two moves touch the same team.
    const auto plan = [](int count) {
        market().lists.Clear();
        for (int teamId = 1; teamId <= count; ++teamId)
            market().lists.plannedMoves.push_back({.outgoing = Share(rival(teamId, 1)), .released = true});
    };
    const auto countDone = [] { return std::ranges::count_if(market().lists.plannedMoves, &MarketMove::done); };

    plan(3);
    market().lists.ApplyPlannedMoves(0.5f);  // Half of three is one.
    EXPECT_EQ(countDone(), 1);
    // A share of 1 carries out all that is left, the two moves that the half share passed over.
    market().lists.ApplyPlannedMoves(1);
    EXPECT_EQ(countDone(), 3);

    // Eleven moves on the list close it, however many are planned.
    plan(3);
    // Ten finished moves leave room for just one more, so only one of the three planned is carried
    // out.
    market().lists.moves.assign(10, {.outgoing = Share(ours(0)), .done = true});
    market().lists.ApplyPlannedMoves(1);
    EXPECT_EQ(countDone(), 1);
    ExpectSoundGrid();
}

TEST_F(DriverMarketTest, ThePlayersSigningsCancelThePlannedMovesThatTheyUpset) {
    Career::FinishSeason();
    market().BeginOffSeason();
    const auto target = Share(rival(2, 1));
    // The plan expects him to leave his present team. Signing him takes him out of it, and the
    // release then leaves him with no team at all.
    market().lists.plannedMoves = {{.outgoing = target, .released = true}};
    Sign(*target, 0);
    team().driverTransfers->ReleaseDriver(*target);

    market().lists.ApplyPlannedMoves(1);
    // The outdated move is dropped without an entry in the list, even though a full share was
    // asked for.
    EXPECT_THAT(market().lists.moves, testing::IsEmpty());
}

TEST_F(DriverMarketTest, TheBestPerformerGainedTheMostPlaces) {
    Career::FinishSeason();
    auto& expected = game().player->seasonRecord.expectedDriverOrders.at(2);
    const auto drivers = championship().standings.GetDrivers();
    expected.assign(drivers.begin(), drivers.end());
    // The driver who finished fourth is now expected tenth, a gain of six places. The tenth was
    // expected fourth and has lost as many, and everyone else is where he was expected.
    std::swap(expected[3], expected[9]);

    const auto best = ChampionshipComparison::FindBestDriverPerformer(championship());
    EXPECT_EQ(std::tuple(best.subject, best.expectedPosition, best.position), std::tuple(drivers[3].get(), 10, 4));
}

TEST_F(DriverMarketTest, AnEqualGainLeavesTheAwardWithTheOneHigherInTheFinalTable) {
    Career::FinishSeason();
    const auto drivers = championship().standings.GetDrivers();
    const auto& teamRows = championship().standings.GetTeamEntries();
    std::vector<Ref<Team>> teams;
    for (const auto& row : teamRows) teams.push_back(row->team);
    auto& expectedDrivers = game().player->seasonRecord.expectedDriverOrders.at(2);
    auto& expectedTeams = game().player->seasonRecord.expectedTeamOrders.at(2);
    // Each expected order is the final one with the third and the seventh moved two places down, so that both gain two.
    const auto expectBehind = [](auto order) {
        // Indices 6, 7, 8 become 7, 8, 6, so the one who finished seventh is expected ninth. The
        // next line does the same from index 2, so the third is expected fifth. Both gain two
        // places, and those between them lose one each. The order needs at least nine entries.
        std::rotate(order.begin() + 6, order.begin() + 7, order.begin() + 9);
        std::rotate(order.begin() + 2, order.begin() + 3, order.begin() + 5);
        return order;
    };
    const struct {
        const char* name;
        std::function<void()> arrange;
        int driver, team;                // The winners' rows in the final tables, from 0.
        int expectedPosition, position;  // An expected 0 stands for the last place of the field.
    } cases[] = {
        {"a tie", [] {}, 2, 2, 5, 3},
        {"the first of a tie left out of the expectations",
         [&] {
             // With the third gone, everyone behind him is expected one place higher. The seventh
             // moves from ninth to eighth and still gains one place, which is now the best gain.
             std::erase_if(expectedDrivers,
                           [&](const Ref<Driver>& driver) { return driver.Get() == drivers[2].get(); });
             std::erase_if(expectedTeams, [&](const Ref<Team>& team) { return team.Get() == teams[2].Get(); });
         },
         6, 6, 8, 7},
        {"nobody expected",
         [&] {
             expectedDrivers.clear();
             expectedTeams.clear();
         },
         0, 0, 0, 1},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // Rebuilt for every case, because the arrangement of the case before may have removed
        // entries or emptied the lists.
        expectedDrivers = expectBehind(std::vector<Ref<Driver>>(drivers.begin(), drivers.end()));
        expectedTeams = expectBehind(teams);
        test.arrange();
        const auto driver = ChampionshipComparison::FindBestDriverPerformer(championship());
        const auto team = ChampionshipComparison::FindBestTeamPerformer(championship());
        // With nobody to compare, the leaders count as having been expected last.
        const int teamCount = championship().GetTeamCount();
        // The 0 in the table becomes the size of the field: 10 teams * 2 drivers = 20 for the
        // drivers, and 10 for the teams.
        const int driverExpected = test.expectedPosition ? test.expectedPosition : teamCount * Team::kDriverCount;
        const int teamExpected = test.expectedPosition ? test.expectedPosition : teamCount;
        EXPECT_EQ(std::tuple(driver.subject, driver.expectedPosition, driver.position),
                  std::tuple(drivers[test.driver].get(), driverExpected, test.position));
        EXPECT_EQ(std::tuple(team.subject, team.expectedPosition, team.position),
                  std::tuple(teams[test.team].Get(), teamExpected, test.position));
    }
}

TEST_F(DriverMarketTest, TheGridStaysSoundThroughManyWinters) {
    for (std::uint32_t seed = 1; seed <= 3; ++seed) {
        Career::Start(seed);
        // Stops at the first failure, since an unsound grid would go on failing in every season
        // after it. The remainders below spread poaching, loading and promotion over different
        // seasons, so that they meet in changing combinations.
        for (int season = 0; season < 12 && !HasFailure(); ++season) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", season " << season);
            // Adds a prospect every season, so that there is one for the promotion further down to
            // take.
            game().youngDrivers->AddProspect(*game().youngDrivers->CreateProspect());
            Career::PlayWeekend();
            // Poaches in seasons 1, 4, 7 and 10, each time from another team: 12, 15, 18 and 21. A
            // retiring driver is left out because signing him would be refused with an error. The
            // reference ends with this statement, before a load can replace the world it points
            // into.
            if (Driver& target = rival(season + 11, 0); season % 3 == 1 && !target.IsRetiring()) Sign(target, 0);
            // Runs in seasons 2, 6 and 10. In season 10 it follows a poaching, so a fresh signing
            // has to survive the save.
            if (season % 4 == 2) Career::Load(Career::Save());

            Career::FinishSeason();
            // The test for a higher tier keeps the promotion from being asked of a team that is
            // already at the top.
            if (season % 5 == 1 && championship().HasHigherTier()) game().championships->PromotePlayerTeam();
            game().youngDrivers->PromoteProspect(*game().youngDrivers->GetFirst());
            Career::PlayOffSeason();
            ExpectSoundGrid();
        }
    }
}

}  // namespace
}  // namespace undercut
