/*
 * Checks what a team is to the rest of the game: its identity at the start of a career, its rating
 * and rank, its appeal to sponsors, its neighbours in the tables and its draft in the editor.
 * Tests give teams points or finish a season, then look teams up by place through the fixture's
 * Placed, which reads the standings as they are ordered at that moment. Points added by hand
 * therefore count only once the table has been sorted again.
 */
#include "model/people/team/Team.h"

#include "model/car/Car.h"
#include "model/car/CarPart.h"
#include "model/car/upgrades/UpgradeManager.h"
#include "model/people/drivers/Driver.h"
#include "model/people/player/PlayerProfile.h"
#include "model/people/team/TeamCreationData.h"
#include "model/people/team/TeamList.h"
#include "model/season/championship/Championship.h"
#include "model/season/championship/ChampionshipManager.h"
#include "support/model/CareerTest.h"

namespace undercut {
namespace {

class TeamTest : public CareerTest {
protected:
    // Positions count from 1 and standings rows from 0, hence the subtraction. Tier 0 is the top
    // series and 2 the lowest.
    static Team& Placed(int tier, int position) {
        return *game().championships->GetChampionshipByTier(tier)->standings.GetTeamEntry(position - 1).team;
    }
};

TEST_F(TeamTest, ACareerTakesOverATeamAndASingleEventOnlyBorrowsIt) {
    EXPECT_EQ(team().name, "Marlow Racing");
    EXPECT_FALSE(team().HasProductionProcess());
    EXPECT_EQ(team().GetSeatedDriver(1).stats.SumRoomToPotential(), 0);
    EXPECT_EQ(team().GetCar(1).GetPart(CarPartType::Suspension).level, 22);
    EXPECT_EQ(team().GetCar(1).GetPart(CarPartType::Suspension).GetCondition(), 65);

    const Team& rival = game().teams->FindById(7);
    // The names are copied as strings because the career is started afresh below, and the
    // comparison must not depend on objects of the earlier one.
    const std::string name = rival.name;
    const std::string driver = rival.GetSeatedDriver(0).name;
    Career::StartWithTeam(7, 1, GameKind::SingleEvent);
    EXPECT_EQ(team().name, name);
    EXPECT_EQ(team().GetSeatedDriver(0).name, driver);
    EXPECT_EQ(team().colours[TeamColourSlot::Logo1], Color::FromBytes(212, 64, 64));
    EXPECT_EQ(team().colours[TeamColourSlot::Interface], Color::FromBytes(54, 74, 145));
    EXPECT_TRUE(team().sponsors && team().staffRoster && !team().HasProductionProcess());
    EXPECT_TRUE(game().teams->FindById(31).IsNoTeam());
}

TEST_F(TeamTest, StarRatingRunsThroughAllThreeTiers) {
    // The tiers join without a step: last in one tier rates the same as first in the next, 2/3 for
    // both {0, 10} and {1, 1}. Each tier spans a third of the scale, from 1 at the very top to 0
    // at the very bottom.
    const std::tuple<int, int, float> cases[] = {
        {0, 1, 1.0f}, {0, 10, 2 / 3.0f}, {1, 1, 2 / 3.0f}, {2, 1, 1 / 3.0f}, {2, 10, 0.0f}};
    for (const auto& [tier, position, rating] : cases) {
        Placed(tier, position).UpdateStanding();
        EXPECT_FLOAT_EQ(Placed(tier, position).starRating, rating) << tier << " " << position;
    }
    // The lowest rating still shows as two stars, so the star count does not start from zero.
    EXPECT_EQ(Placed(2, 10).GetStars(), 2.0f);
}

// Teams 1 and 2 compare as equal, which leaves their order to the sort. One point puts team 15
// first, the player's team heads those without points, and team 1 follows. The player's rank
// counts from 1 while GetSortedTeam counts from 0, so rank 2 lies between indexes 0 and 2.
TEST_F(TeamTest, OnEqualPointsThePlayerLeadsAndRivalsKeepTheirOrder) {
    const TeamList& teams = *game().teams;
    EXPECT_EQ(teams.FindById(1).CompareTo(teams.FindById(2)), 0);
    teams.FindById(15).GetStandingEntry()->AddPoints(1);

    game().teams->ResortTeams();

    EXPECT_EQ(teams.GetSortedTeam(0).id, 15);
    EXPECT_EQ(teams.GetPlayerSortedRank(), 2);
    EXPECT_EQ(teams.GetSortedTeam(2).id, 1);
}

TEST_F(TeamTest, UpgradesRaiseOnlyThePlayersAppeal) {
    const Team& rival = game().teams->FindById(1);
    const int own = team().GetSponsorAppeal();
    const int rivals = rival.GetSponsorAppeal();
    game().upgrades->CompleteUpgrade(UpgradeId::MarketingOffice);
    EXPECT_EQ(team().GetSponsorAppeal(), own + 1);
    game().upgrades->CompleteUpgrade(UpgradeId::MediaCentre);
    // Measured from the appeal at the start, so the media centre adds 2 to the 1 from the
    // marketing office.
    EXPECT_EQ(team().GetSponsorAppeal(), own + 3);
    EXPECT_EQ(rival.GetSponsorAppeal(), rivals);
}

TEST_F(TeamTest, ANearbyRivalIsNeverThePlayerOrTheTeamItself) {
    // With points, the player's team is tried at both ends of the table and in between.
    for (int playerPlace : {1, 2, 6, 9, 10}) {
        // A new career for each place, so that points from the previous round do not add up.
        Career::Start();
        int place = 0;
        for (Team* each : championship().GetTeams()) {
            // Rivals take the places in turn and step over the player's. With the player in 2nd,
            // the first rival gets place 1 and 19 points, the second skips to 3 and gets 17, and
            // the player has 18. No two teams tie, so the sorted table has exactly these places.
            if (!each->IsPlayerTeam() && ++place == playerPlace) ++place;
            each->GetStandingEntry()->AddPoints(20 - (each->IsPlayerTeam() ? playerPlace : place));
        }
        championship().standings.Sort();
        for (int draw = 0; draw < 400; ++draw) {
            // Goes through all ten places, 40 draws each, so the player's team is also among those
            // that ask for a rival.
            const Team& from = Placed(kLowestTier, draw % 10 + 1);
            const Team& rival = TeamList::GetNearbyRival(from);
            ASSERT_TRUE(&rival != &from && !rival.IsPlayerTeam());
            ASSERT_LE(std::abs(rival.GetStandingPosition() - from.GetStandingPosition()), 3);
        }
    }
}

TEST_F(TeamTest, TeamsBelowRunOnIntoTheNextTierAndStopAtTheBottom) {
    Career::FinishSeason();
    // With 1 as the last argument the list passes over the team directly below, so it starts at
    // 10th and runs on into the next tier. With 0 it starts directly below, and ends early when
    // the lowest tier has no more teams.
    EXPECT_THAT(TeamList::CollectTeamsBelow(Placed(0, 8), 2, 1),
                testing::ElementsAre(&Placed(0, 10), &Placed(1, 1), &Placed(1, 2)));
    EXPECT_THAT(TeamList::CollectTeamsBelow(Placed(2, 9), 2, 0), testing::ElementsAre(&Placed(2, 10)));
}

TEST_F(TeamTest, TheEditorStartsFromTheWholeIdentityAndCanRestoreARivalsLook) {
    const TeamCreationData own(team());
    EXPECT_EQ(own.shortName, "MAR");
    EXPECT_FALSE(own.CanReset());

    TeamCreationData rival(game().teams->FindById(3));
    // A rival without a badge of its own is offered the short name that a badge of its name would carry.
    ASSERT_FALSE(rival.team->HasLogo());
    EXPECT_EQ(rival.shortName, rival.GetIdentity().shortName);
    EXPECT_EQ(rival.shortName.size(), 3u);
    // The preset changes the draft and leaves the team's own colours alone, which is why they can
    // serve below as the look to restore. CanReset is tested before the reset, while there is
    // still a change to undo.
    rival.ApplyPreset({Color::Red, Color::Green, Color::Blue, Color::Black});
    EXPECT_EQ(rival.colours[TeamColourSlot::Interface], Color::Red);
    EXPECT_TRUE(rival.CanReset() && rival.ResetColoursFromStyle());
    EXPECT_EQ(rival.colours, rival.team->colours);
}

TEST_F(TeamTest, AShortNameMadeFromTheNameFollowsARenameAndOneOfThePlayersOwnStays) {
    struct Case {
        std::string shortName, renamedTo, expected;
    };
    // "MAR" is what "Marlow Racing" yields, so it counts as made from the name and is made again
    // on a rename: an accented first letter is kept, and a two-letter name gives two letters.
    // "MWX" does not come from the name, so it stays.
    for (const Case& each : {Case{"MAR", "Écurie Mistral", "ÉCU"}, Case{"MAR", "Ox", "OX"},
                             Case{"MWX", "Écurie Mistral", "MWX"}, Case{"", "Écurie Mistral", ""}}) {
        TeamCreationData draft(team());
        draft.shortName = each.shortName;
        draft.Rename(each.renamedTo);
        EXPECT_EQ(draft.name, each.renamedTo);
        EXPECT_EQ(draft.shortName, each.expected) << each.shortName << " -> " << each.renamedTo;
    }
}

TEST_F(TeamTest, TheBestTeamPerformerGainedTheMostPlacesAndIsTheLeaderWithoutExpectations) {
    Career::FinishSeason();
    auto& expected = game().player->seasonRecord.expectedTeamOrders.at(championship().tier);
    const std::vector<Team*> order = championship().standings.GetTeamsInOrder();
    const auto found = [&] {
        const auto best = ChampionshipComparison::FindBestTeamPerformer(championship());
        return std::tuple(best.subject, best.expectedPosition, best.position);
    };

    expected.assign(order.begin(), order.end());
    // The team that finished 4th is now expected 10th and gains six places, the one that finished
    // 10th loses six, and the others finish as expected.
    std::swap(expected[3], expected[9]);
    EXPECT_EQ(found(), std::tuple(order[3], 10, 4));

    expected.clear();
    // Without expectations the leader is reported as expected in 10th, a gain of nine places that
    // no team lower down could better.
    EXPECT_EQ(found(), std::tuple(order[0], 10, 1));
}

}  // namespace
}  // namespace undercut
