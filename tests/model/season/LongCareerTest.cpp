/*
 * Plays twenty seasons in a row and compares the game's books with sums kept outside it. After
 * each weekend the fixture adds up what was settled and what a randomly answered event cost, and
 * after each season it recomputes the points of every series from the race results. Promotions and
 * save-and-load rounds are mixed in between seasons, so errors that build up slowly or get lost in
 * a save show up as a difference.
 */
#include "base/Lists.h"
#include "base/Random.h"
#include "model/people/team/Team.h"
#include "model/season/calendar/RaceResultList.h"
#include "model/season/calendar/RaceWeekend.h"
#include "model/season/championship/Championship.h"
#include "model/season/championship/ChampionshipManager.h"
#include "model/season/events/RandomEventDefinition.h"
#include "model/season/events/RandomEventManager.h"
#include "model/season/finance/FinanceLedger.h"
#include "support/model/CareerTest.h"
#include "support/model/RecordedFinanceView.h"

namespace undercut {
namespace {

class LongCareerTest : public CareerTest {
protected:
    // The settled categories are added before the event is triggered, and the event's own payments
    // are added through the amount that ConfirmAll returns. Each sum therefore enters booked once.
    void PlayWeekendAndAnswerAnEvent() {
        Career::PlayWeekend();
        for (int category = 0; category < kFinanceCategoryCount; ++category) {
            booked += game().finance->GetLastProjected(static_cast<FinanceCategory>(category));
        }
        game().randomEvents->TriggerEvent();
        RandomEventDefinition& event = *game().randomEvents->currentEvent;
        event.ApplyEffects(Random::Range(0, Count(event.options)));
        game().randomEvents->OnEventAnswered();
        booked += view.ConfirmAll();
    }

    static void ExpectFullSeason(const Championship& series) {
        // Every place scores by the scheme, a car that retired in it too.
        const auto scheme = series.rules.GetPoints();
        int awarded = 0;
        for (int event = 0; event < series.GetEventCount(); ++event) {
            const RaceResultList& race =
                Required(Required(series.GetEvent(event)).results.GetFirstList(SessionType::Race));
            for (const RaceResultEntry& entry : race.entries) {
                // Positions start at 1 and the scheme at 0, so the winner takes element 0. A
                // position beyond the scheme scores nothing and must not be used as an index.
                if (entry.position <= Count(scheme))
                    awarded += At(scheme, entry.position - 1) * series.GetPointsMultiplier(event);
            }
        }
        int points = 0;
        for (const auto& row : series.standings.GetTeamEntries()) {
            points += row->GetPoints();
            EXPECT_EQ(row->races, series.GetEventCount());
            EXPECT_EQ(row->team->championship, &series);
        }
        // The points of a race go to the teams in full, so the table's sum has to equal the
        // recount, including events whose multiplier is above 1.
        EXPECT_EQ(points, awarded);
        EXPECT_EQ(series.GetTeamCount(), 10);
        EXPECT_EQ(series.standings.GetTeamEntryCount(), 10);
        EXPECT_LE(series.history.GetSeasonCount(), 5);
    }

    RecordedFinanceView view;
    // Lives in the fixture rather than in the game, so loading a save cannot change it along with
    // the balance.
    Money booked = 0;
};

TEST_F(LongCareerTest, TwentySeasonsKeepTheirBooks) {
    // The random_seed flag shifts the seed: left at 0 the career starts from 7, and a run with
    // another value plays a different career that the same value repeats.
    Career::Start(static_cast<std::uint32_t>(7 + GTEST_FLAG_GET(random_seed)));
    for (int season = 1; season <= 20; ++season) {
        SCOPED_TRACE(season);
        while (!championship().IsLastEventFinished()) PlayWeekendAndAnswerAnEvent();
        Career::FinishSeason();

        // Comes before the promotion and the winter, while the teams are still in the series whose
        // points they scored.
        for (const auto& series : game().championships->championships) ExpectFullSeason(*series);
        ASSERT_EQ(game().finance->GetBalance(), FinanceLedger::kStartingBalance + booked);
        ASSERT_THAT(log.errors, testing::IsEmpty());

        // Applies after seasons 6, 12 and 18.
        if (season % 6 == 0) game().championships->PromotePlayerTeam();
        Career::PlayOffSeason();
        // Applies after seasons 5, 10, 15 and 20, so the last tier check reads a game that has
        // just been loaded.
        if (season % 5 == 0) Career::Load(Career::Save());
    }
    EXPECT_EQ(championship().tier, kTopTier);
}

}  // namespace
}  // namespace undercut
