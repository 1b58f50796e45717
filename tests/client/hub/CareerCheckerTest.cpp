/*
 * Plays one race weekend and expects the career checker to find nothing, then breaks the game's
 * state in three ways in turn. Each break must bring up its own message while it stands and leave
 * no message once mended.
 */
#include "client/hub/HubTest.h"
#include "model/car/Car.h"
#include "model/car/CarPart.h"
#include "model/season/championship/Championship.h"
#include "model/season/simulation/ChampionshipSimulation.h"
#include "model/season/standings/ChampionshipStandingsEntry.h"
#include "support/game/CareerChecker.h"

namespace undercut {
namespace {

using CareerCheckerTest = HubTest;

TEST_F(CareerCheckerTest, FindsWhatBreaksARuleAndNothingInAPlayedWeekend) {
    CareerChecker checker;
    Championship& championship = Game::PlayerChampionship();
    ChampionshipSimulation::SimulateCurrentEvent(championship);
    game.AnswerPopups();
    ASSERT_THAT(checker.Check(), testing::IsEmpty());

    Team& player = Game::PlayerTeam();
    // Team 0 may be the player's own, in which case team 1 is taken, so the rival is a different
    // team.
    Team& rival = *championship.GetTeam(championship.GetTeam(0) == &player ? 1 : 0);
    ChampionshipStandingsEntry& row = *rival.GetStandingEntry();
    Car& car = player.GetCar(1);
    // Holding the car's own brakes keeps them alive while the other car's set is fitted, so the
    // mend can put them back.
    const std::shared_ptr<CarPart> ownBrakes = car.SharePart(CarPartType::Brakes);
    struct Fault {
        std::string breach;
        std::function<void()> make;
        std::function<void()> mend;
    };
    // The faults share one game, so a mend has to undo its make completely: the same swap again,
    // or -1 point after +1.
    const Fault faults[] = {
        {"sits in", [&] { std::swap(rival.drivers[0], player.drivers[0]); },
         [&] { std::swap(rival.drivers[0], player.drivers[0]); }},
        {"fitted to another car too", [&] { car.FitPart(player.GetCar(0).SharePart(CarPartType::Brakes)); },
         [&] { car.FitPart(ownBrakes); }},
        {"where the results give", [&] { row.AddPoints(1); }, [&] { row.AddPoints(-1); }},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.breach);
        fault.make();
        EXPECT_THAT(checker.Check(), testing::Contains(testing::HasSubstr(fault.breach)));
        fault.mend();
        EXPECT_THAT(checker.Check(), testing::IsEmpty());
    }
}

}  // namespace
}  // namespace undercut
