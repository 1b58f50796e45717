/*
 * Tests how cars improve: the player's part designs, the points gathered for the winter's
 * development, and the parts that rivals buy. A design is started by part type, finishes as the
 * clock advances or through FinishAllNow, is revealed, which adds its drawn luck to the part, and
 * is closed by fitting that part. Points build up weekend by weekend, and ApplyDevelopment turns
 * them into levels. Several tests set fields directly to get to a certain point in the season.
 */
#include "model/car/Car.h"
#include "model/car/CarPart.h"
#include "model/car/development/MidSeasonReview.h"
#include "model/car/development/PartDesignOffice.h"
#include "model/car/development/PartFitting.h"
#include "model/car/development/ProductionProcess.h"
#include "model/car/development/ResourceLoader.h"
#include "model/car/upgrades/UpgradeManager.h"
#include "model/database/GameDatabase.h"
#include "model/game/GameClock.h"
#include "model/people/drivers/Driver.h"
#include "model/people/player/PlayerProfile.h"
#include "model/people/staff/StaffMember.h"
#include "model/people/team/Team.h"
#include "model/people/team/TeamList.h"
#include "model/season/calendar/RaceWeekend.h"
#include "model/season/championship/Championship.h"
#include "model/season/championship/ChampionshipManager.h"
#include "support/model/CareerTest.h"
#include "support/model/RecordedAchievements.h"

namespace undercut {
namespace {

class DevelopmentTest : public CareerTest {
protected:
    static PartDesignOffice& office() { return *game().partDesign; }
    static MidSeasonReview& review() { return *game().midSeasonReview; }

    static void Design(CarPartType type) {
        // The type has to be set first, as StartDesign is not told which part is meant.
        office().SetPartType(type);
        office().StartDesign(nullptr, {0}, {1});
    }
};

TEST_F(DevelopmentTest, StaffLeadAndMachiningSetADesignsFigures) {
    // All attributes are levelled and all categories cleared, so only the changes to staff 0 and 2
    // below can make a difference.
    for (StaffMember* member : team().GetStaffRecords()) {
        for (StaffAttribute attribute : kStaffAttributes) member->stats.SetAttribute(attribute, 18, 20);
        member->stats.categoryIndex = CarPartType::None;
    }
    StaffMember* lead = team().GetStaff(0);
    lead->stats.SetCappedValue(5);
    team().GetStaff(2)->stats.categoryIndex = CarPartType::Brakes;
    office().SetPartType(CarPartType::Brakes);  // The better car has level 69.

    EXPECT_EQ(office().ComputeDesignLevel({1}, nullptr), 69 + 18);
    // The lead adds two levels to the 18 that the same plan gives without one.
    EXPECT_EQ(office().ComputeDesignLevel({1}, lead), 69 + 20);
    EXPECT_EQ(office().ComputeDesignCondition({2}, lead), 40 + 25);

    game().upgrades->CompleteUpgrade(UpgradeId::PrecisionMachining);
    EXPECT_EQ(office().PreviewLevel({}, nullptr).gain, 25);
    EXPECT_EQ(office().ComputeDesignCondition({1, 2}, lead), 100);
}

TEST_F(DevelopmentTest, ADesignFinishesOnItsSundayAndItsLuckCountsOnce) {
    Design(CarPartType::FrontWing);
    game().clock->AdvanceWeek();
    EXPECT_EQ(office().RevealFinishedJob(), nullptr);
    game().clock->AdvanceWeek();
    game().clock->AdvanceWeek();
    EXPECT_EQ(office().GetCompletedCount(), 1);

    const DesignJob& job = Required(office().GetFinishedJob());
    // Taken before the reveal, which adds levelDelta to the part.
    const int expected = job.part->level + job.levelDelta;
    office().RevealFinishedJob();
    // The second reveal runs on the loaded career, because office() looks the game up on each
    // call. If the save lost the fact that the luck was already added, the level would rise twice.
    Career::Load(Career::Save());
    EXPECT_EQ(office().RevealFinishedJob()->part->level, expected);
    EXPECT_EQ(game().player->seasonRecord.partRecords.GetRecordCount(), 1);
}

TEST_F(DevelopmentTest, ADesignStillOnTheBoardWhenTheSeasonEndsIsFinishedThatSunday) {
    Design(CarPartType::FrontWing);  // Two weeks.
    // The last race counts as run, so the season is over and the two-week design has to finish
    // after one week.
    championship().events.back()->finished = true;
    game().clock->AdvanceWeek();

    EXPECT_EQ(office().GetWeeksRemaining(CarPartType::FrontWing), 0);
    EXPECT_TRUE(office().HasFinishedJob());
    EXPECT_EQ(office().GetCompletedCount(), 1);
    game().clock->AdvanceWeek();
    EXPECT_EQ(office().GetCompletedCount(), 1) << "a finished design is not counted again";
}

TEST_F(DevelopmentTest, TheLuckShownAgainstThePlanIsOnlyWhatReachedThePart) {
    Design(CarPartType::FrontWing);
    office().FinishAllNow();
    const DesignJob& job = Required(office().GetFinishedJob());
    // The test needs a lucky draw; the condition is raised to its maximum only afterwards, which
    // leaves the luck nothing to add.
    ASSERT_GT(job.conditionDelta, 0);
    job.part->SetCondition(CarPart::kMaxCondition);

    office().RevealFinishedJob();
    EXPECT_EQ(job.part->GetCondition(), CarPart::kMaxCondition);
    EXPECT_EQ(job.conditionDelta, 0) << "a plan of 100% cannot be beaten";
}

TEST_F(DevelopmentTest, FittingAPartClosesItsOwnJobAndNoOther) {
    RecordedAchievements achievements;
    const Driver& driver = team().GetSeatedDriver(0);
    Design(CarPartType::Brakes);
    Design(CarPartType::RearWing);
    office().FinishAllNow();

    // This part has the right type but did not come from the office, so the type alone must not
    // close the job.
    office().FitDesignedPart(CarPart(CarPartType::Brakes), driver);
    EXPECT_TRUE(office().IsDesigning(CarPartType::Brakes)) << "that part was a gift";
    EXPECT_FALSE(achievements.IsAchievementUnlocked(Achievement::BestPartDesigned));

    const auto part = office().GetFinishedPart();
    part->level = 500;
    team().GetCar(0).FitPart(part);
    EXPECT_TRUE(office().FitDesignedPart(*part, driver));
    EXPECT_EQ(office().GetFinishedPartType(), CarPartType::RearWing);
    EXPECT_TRUE(achievements.IsAchievementUnlocked(Achievement::BestPartDesigned));
}

TEST_F(DevelopmentTest, AFittedPartIsJudgedAgainstThePartItTakesThePlaceOf) {
    const auto partAt = [](int level) { return std::make_shared<CarPart>(CarPartType::Brakes, level); };
    // Seat 0 holds a level 1 part and seat 1 a level 9 part. Unswapped, the new level 5 part
    // replaces the 1 and is an upgrade; swapped, it is judged against the 9 and is none.
    for (const auto& [swapped, upgrade] : {std::pair{false, true}, {true, false}}) {
        team().GetCar(0).FitPart(partAt(1));
        team().GetCar(1).FitPart(partAt(9));
        PartFitting fitting(PartFitting::Mode::NewPart, partAt(5));
        if (swapped) fitting.ToggleSwap();
        fitting.ChooseSeat(0);
        fitting.Confirm({});
        EXPECT_EQ(team().GetSeatedDriver(0).traits.lastPartChangeWasUpgrade, upgrade) << "swapped " << swapped;
    }
}

TEST_F(DevelopmentTest, PointsGatherFromMidSeasonUpToTheCap) {
    review().AddWeekendPoints();
    EXPECT_EQ(review().points, 0);
    // Six weekends, the fifth to the tenth, bring 40 each.
    EXPECT_EQ(review().GetInvestmentAmount(40), review().staffScore + 6 * 40);  // From the fifth weekend on.

    championship().currentEventIndex = 7;
    review().AddWeekendPoints();
    // The index has already moved on when points are added, so 40 are in hand and the weekends at
    // index 7, 8 and 9 are still to come at 100 each.
    EXPECT_EQ(review().GetInvestmentAmount(100), review().staffScore + 40 + 3 * 100);

    review().AddPointsPerWeekend(5000, {});
    review().AddWeekendPoints();
    EXPECT_EQ(review().GetTotalPoints(), 1500);
}

TEST_F(DevelopmentTest, TheSeasonEndsWithThePointsForecastAtEachWeekend) {
    // Each weekend's end moves the series to its next event and then adds the weekend's points, as the summary does.
    const int lastEvent = championship().GetEventCount() - 1;
    std::vector<int> forecasts;
    for (int event = 0; event <= lastEvent; ++event) {
        championship().currentEventIndex = event;
        // Read before the index moves, since the forecast includes the weekend about to be run.
        forecasts.push_back(review().GetInvestmentAmount(review().pointsPerWeekend));
        championship().currentEventIndex = std::min(event + 1, lastEvent);
        review().AddWeekendPoints();
    }
    for (int event = 0; event <= lastEvent; ++event) {
        EXPECT_EQ(forecasts[static_cast<std::size_t>(event)], review().GetTotalPoints()) << "before race " << event + 1;
    }
}

TEST_F(DevelopmentTest, InvestingBuysABetterCar) {
    const auto averageGain = [](int points) {
        // staffScore counts towards the total, so it is taken off to make the total come to the
        // number asked for.
        review().points = points - review().staffScore;
        const int before = team().GetCar(1).GetLevelSum();
        for (int winter = 0; winter < 20; ++winter) review().ApplyDevelopment();
        // Twenty winters even out the varying gain; the integer division drops the fraction.
        return (team().GetCar(1).GetLevelSum() - before) / (20 * kCarPartTypeCount);
    };
    EXPECT_LT(averageGain(0), 30);  // About 27 without points, 63 at the cap.
    EXPECT_GT(averageGain(review().cap), 50);
    EXPECT_EQ(team().GetCar(0).tyreRating, review().revealValues.tyreRating);
    EXPECT_GE(review().DrawRevealStars().size(), 3u);
}

TEST_F(DevelopmentTest, APromotedTeamCatchesUpWithTheBackOfItsNewField) {
    team().GetCar(0).GetPart(CarPartType::Brakes).level = 600;
    game().championships->PromotePlayerTeam();
    review().ApplyDevelopment();
    // At 600 this part is already past the catch-up level, so it gets only the winter's gain; the
    // second car is first lifted to at least 230.
    EXPECT_EQ(team().GetCar(0).GetPart(CarPartType::Brakes).level, 600 + review().revealValues.partGain);
    EXPECT_GE(team().GetCar(1).GetPart(CarPartType::Brakes).level, 230 + review().revealValues.partGain);
}

TEST_F(DevelopmentTest, ARivalBuysOnePartAWeekendInOrderAndSkipsStandardParts) {
    Team& rival = game().teams->FindById(21);
    ProductionProcess& process = *rival.productionProcess;
    process.Setup(0, 0, 0, 0.0f, 1.0f);
    process.SetPartOrder(std::array{CarPartType::Engine, CarPartType::RearWing, CarPartType::Brakes},
                         ProductionPolicy::Alternate);
    const int brakes = rival.GetCar(1).GetPart(CarPartType::Brakes).level;

    // The third purchase is not made: its price must be exceeded, not just met.
    process.progress = 3.0f * static_cast<float>(championship().GetPartGainThreshold());
    std::vector<PartUpgradeNews> news;
    // The news list is added to, not replaced. The engine is a standard part and is skipped; rear
    // wing and brakes use up two thresholds, and the third tick adds nothing.
    for (size_t expected : {1u, 2u, 2u}) {
        process.Tick(news);
        ASSERT_EQ(news.size(), expected);
    }
    EXPECT_EQ(news[0].partType, CarPartType::RearWing);
    EXPECT_GE(rival.GetCar(1).GetPart(CarPartType::Brakes).level, brakes + championship().GetPartGainMin());
}

TEST_F(DevelopmentTest, EveryTeamHasADevelopmentCurve) {
    for (const TeamDefinition& row : GameDatabase::Get().teamDefinitionTable.rows) {
        // The index picks a curve, so it has to stay below the number of curves.
        EXPECT_LT(row.productionIndex, game().resources->GetCurveCount());
    }
}

}  // namespace
}  // namespace undercut
