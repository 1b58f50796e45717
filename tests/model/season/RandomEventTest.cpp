/*
 * Drives the random events from the table to their consequences: whether an event is available,
 * how its text reads, what an answer changes and when a payment takes effect. The fixture is
 * itself the view that the event code talks to, so shown events and offered parts end up in its
 * members. Payments go through RecordedFinanceView and stay open until ConfirmAll. Tests either
 * let the manager trigger events or pick a definition by name, prepare it and answer it directly.
 */
#include <set>

#include "base/Lists.h"
#include "model/car/Car.h"
#include "model/car/CarPart.h"
#include "model/game/GameClock.h"
#include "model/people/drivers/Driver.h"
#include "model/people/staff/StaffMember.h"
#include "model/people/team/Team.h"
#include "model/race/session/RaceSession.h"
#include "model/season/calendar/RaceWeekend.h"
#include "model/season/championship/Championship.h"
#include "model/season/events/RandomEventManager.h"
#include "model/season/events/RandomEventTable.h"
#include "model/season/events/RandomEventView.h"
#include "model/season/finance/FinanceLedger.h"
#include "model/season/simulation/ChampionshipSimulation.h"
#include "support/model/CareerTest.h"
#include "support/model/RecordedFinanceView.h"
#include "support/text/GenderedWords.h"
#include "text/Language.h"
#include "text/Localisation.h"

namespace undercut {
namespace {

class RandomEventTest : public CareerTest, public RandomEventView {
protected:
    void ShowEvent(RandomEventDefinition& event) override { shown.push_back(event.titleKey); }
    void RefreshHub() override {}
    void OpenPartFitting(std::shared_ptr<CarPart> part) override { partToFit = part; }
    // An empty optional gives no verdict, which is different from answering that the candidate is
    // not worse.
    std::optional<bool> IsCandidateWorseForDriver(const Driver&) const override { return {}; }
    bool IsContractOfferShowing() const override { return false; }

    static RandomEventManager& events() { return *game().randomEvents; }

    // The loop has no end of its own, so the name must belong to an event in the table. The full
    // key is rebuilt around it, as in Event.AuctionLot.Title.
    static RandomEventDefinition& Named(const std::string& name) {
        for (int i = 0;; ++i) {
            RandomEventDefinition& event = events().GetTable().GetDefinition(i);
            if (event.titleKey == "Event." + name + ".Title") return event;
        }
    }

    RecordedFinanceView finance;
    std::vector<std::string> shown;
    std::shared_ptr<CarPart> partToFit;
    // Declared last on purpose of order: members are built from top to bottom and destroyed in
    // reverse, so the view is registered only while the lists it writes to exist.
    Service<RandomEventView> service{*this};
};

TEST_F(RandomEventTest, EveryEventReadsCleanlyAndEveryAnswerCanBeGiven) {
    Career::StartWithTeam(5);
    ASSERT_EQ(events().GetTable().GetCount(), 50);
    for (int i = 0; i < events().GetTable().GetCount(); ++i) {
        RandomEventDefinition& event = events().GetTable().GetDefinition(i);
        for (int answer = 0; answer < Count(event.options); ++answer) {
            // Prepared again for every answer, because applying one uses the event up:
            // chosenOption is back at -1 afterwards.
            event.Prepare();
            // The texts are looked up by key alone, so words that depend on the event have to come
            // from the current one.
            events().currentEvent = event;
            for (const std::string& key : {event.titleKey, event.bodyKey, At(event.options, answer).textKey}) {
                // The expression must match the whole text. It refuses an empty string as well as
                // any left-over bracket or brace, the marks of a missing text or an unfilled
                // placeholder.
                EXPECT_THAT(Localisation::GetText(key), testing::MatchesRegex("[^[{}]+")) << key;
            }
            event.ApplyEffects(answer);
            // Settles what the answer charged, so that no payment stays open when the next answer
            // is tried.
            finance.ConfirmAll();
            EXPECT_EQ(event.chosenOption, -1) << event.titleKey;
        }
    }
    EXPECT_THAT(log.warnings, testing::IsEmpty());
}

// A driver or an engineer who writes to the player speaks of themselves in words that agree with them.
TEST_F(RandomEventTest, WhoWritesSpeaksOfThemselvesAsTheyAre) {
    using enum Language;
    // Each row gives the wording for a man and then for a woman. Rows with the same words twice
    // are deliberate: those sentences are phrased so that nothing has to agree, and they must read
    // alike for both.
    const GenderedText cases[] = {
        {"TestingOldParts", French, "m'a invité ", "m'a invitée "},
        {"TestingOldParts", Italian, "mi ha invitato", "mi ha invitata"},
        {"CharityPledge", French, "emporté ", "emportée "},
        {"ManagementCourse", French, "«\u00a0ponctuel\u00a0»", "«\u00a0ponctuelle\u00a0»"},
        {"OffTheTools", French, "je dirigerai bien mieux", "je dirigerai bien mieux"},
        {"OffTheTools", Italian, "dirigerò molto meglio", "dirigerò molto meglio"},
        {"OffTheTools", Spanish, "dirigiré mucho mejor", "dirigiré mucho mejor"},
        {"SimulatorCamp", Spanish, "con más ritmo", "con más ritmo"},
    };
    for (const GenderedText& text : cases) {
        RandomEventDefinition& event = Named(std::string(text.key));
        event.Prepare();
        events().currentEvent = event;
        // Stops here if no writer was chosen, as the lambda below dereferences the subject.
        ASSERT_TRUE(event.subject) << text.key;
        ExpectWordsForEachGender(text, [&](Gender gender) {
            event.subject->gender = gender;
            return Localisation::GetText(event.bodyKey);
        });
    }
}

TEST_F(RandomEventTest, AScheduledEventSurvivesALoadButNotItsWeek) {
    ASSERT_EQ(events().eventWeeks.size(), 6u);
    // Replaces the six drawn weeks with a known one before saving, so the check does not depend on
    // the draw.
    events().eventWeeks = {11};
    Career::Load(Career::Save());

    // One step brings the scheduled week 11 and the event is pending; the next step passes it, and
    // an event left unanswered lapses.
    game().clock->AdvanceWeek();
    EXPECT_TRUE(events().IsEventPending());
    game().clock->AdvanceWeek();
    EXPECT_FALSE(events().IsEventPending());
}

TEST_F(RandomEventTest, EventsDoNotRepeatUntilTheyRunOut) {
    // A hundred triggers on a table of 50 definitions make repeats unavoidable, so the test also
    // runs through the point where the unused events are exhausted.
    for (int i = 0; i < 100; ++i) events().TriggerEvent();
    // A set as large as the range it was built from proves that the first 20 titles are all
    // different.
    EXPECT_EQ(std::set(shown.begin(), shown.begin() + 20).size(), 20u);
    EXPECT_THAT(shown, testing::Not(testing::Contains("Event.HairlineCrack.Title"))) << "engines are spec parts here";
    EXPECT_THAT(shown, testing::Not(testing::Contains("Event.ChampionsWeek.Title")));
}

TEST_F(RandomEventTest, ABoughtPartIsOfferedOnceItIsPaidFor) {
    RandomEventDefinition& auction = Named("AuctionLot");
    ASSERT_TRUE(auction.IsAvailable());
    // Noted before the answer is applied, to be compared later with the best team for the part
    // that arrives.
    const Team* seller = auction.offeredPartTeam;
    // The first option buys the part. Until the payment is confirmed there is nothing to fit, so a
    // purchase that is never confirmed hands over no part.
    auction.ApplyEffects(0);
    EXPECT_FALSE(partToFit);

    EXPECT_EQ(finance.ConfirmAll(), -1'500'000);
    ASSERT_TRUE(partToFit);
    EXPECT_EQ(seller, championship().GetBestTeamForPart(partToFit->type));
    EXPECT_FALSE(championship().IsSpecPart(partToFit->type));

    // Cleared so that the part from the first round cannot be mistaken for one handed over by the
    // second option, which declines.
    partToFit = nullptr;
    ASSERT_TRUE(auction.IsAvailable());
    auction.ApplyEffects(1);
    EXPECT_FALSE(partToFit);
}

TEST_F(RandomEventTest, EffectsRespectSpecPartsAndTheTopOfTheScale) {
    const int levels = team().GetCar(1).GetLevelSum();
    // This effect concerns the cars and is applied without a person.
    RandomEventEffect{RandomEventEffect::Type::AllPartLevels, 35}.Apply(nullptr);
    // The sum grows by 4 × 35 = 140: four parts of the car are raised, and the spec parts keep
    // their level.
    EXPECT_EQ(team().GetCar(1).GetLevelSum(), levels + 4 * 35);

    Driver& driver = team().GetSeatedDriver(0);
    for (const DriverAttribute attribute : kDriverAttributes) driver.stats.SetAttribute(attribute, 10, 20);
    // Focus alone is left two short of the 20 that the other attributes have, which is less room
    // than the 5 points of the effect need.
    driver.stats.SetAttribute(DriverAttribute::Focus, 10, 18);
    RandomEventEffect{RandomEventEffect::Type::PotentialPoints, 5}.Apply(&driver);
    EXPECT_EQ(driver.stats.SumAttributeGains(), 0);
}

TEST_F(RandomEventTest, ResultConditionsPickARivalAndNeedTheirResult) {
    // In a field of 20 every position is at most 20, so the condition turns on whether a rival has
    // a result and not on how good it is.
    const EventCondition finished{ConditionType::RivalResult, ConditionOperator::AtMost, 20};
    // The subject starts as a member of the player's staff. Check takes it by reference and puts
    // the rival it picked in its place.
    std::shared_ptr<Person> subject = Share(*team().GetStaff(0));
    RaceSession::Current().SetChampionship(championship());
    EXPECT_FALSE(finished.Check(subject));

    ChampionshipSimulation::SimulateUntilRace(championship());
    EXPECT_TRUE(finished.Check(subject));
    // The cast to a reference throws if the subject is not a driver, so it also confirms that the
    // staff member was replaced.
    EXPECT_FALSE(dynamic_cast<Driver&>(*subject).IsInPlayerTeam());

    // Removes the picked rival from the timed session and leaves everyone else's result. The
    // condition must then fail for this rival.
    std::erase_if(championship().GetCurrentEvent().results.timedResults.front().entries,
                  [&](const RaceResultEntry& entry) { return entry.driver == subject; });
    EXPECT_FALSE(finished.Check(subject));
}

}  // namespace
}  // namespace undercut
