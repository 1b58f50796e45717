/*
 * Decides whether a condition about the running game holds. Check answers three types itself and
 * sends the others to Measure, which picks a helper by type and gets back a number, or nothing
 * when the game cannot supply one. Compare then sets that number against the threshold. The
 * subject travels by reference, because some helpers replace it with a person of the kind they
 * need, and CheckAll lets later conditions see that replacement.
 */
#include "model/season/events/EventCondition.h"

#include <algorithm>
#include <optional>

#include "base/Lists.h"
#include "base/Math.h"
#include "base/Service.h"
#include "model/car/rankings/CarRanking.h"
#include "model/car/rankings/SubsystemRunner.h"
#include "model/database/SubjectKind.h"
#include "model/feed/FeedCategory.h"
#include "model/game/Game.h"
#include "model/people/drivers/Driver.h"
#include "model/people/prospects/YoungDriver.h"
#include "model/people/team/Team.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/cars/RaceCarRegistry.h"
#include "model/race/session/RaceSession.h"
#include "model/race/timing/CarLapTiming.h"
#include "model/race/tuning/DesignData.h"
#include "model/race/weather/SessionWeather.h"
#include "model/season/calendar/RaceWeekend.h"
#include "model/season/championship/Championship.h"
#include "model/season/circuits/Circuit.h"
#include "model/season/events/RandomEventView.h"
#include "model/season/standings/TeamStatRanking.h"
#include "model/text/TextArgs.h"

namespace undercut {
namespace {

/// Empty when the game is in no state to be measured that way.
using Reading = std::optional<float>;

constexpr int kLeadingCarPlaces = 3;
constexpr float kCrucialDemandLevel = 3;

// The cast also accepts enums, so a session type or a venue is compared by its underlying number.
template <class Value>
Reading Read(Value value) {
    return static_cast<float>(value);
}

/// The subject as a `Kind`. One of another kind is first replaced by whomever the fallback finds.
template <class Kind, class Fallback>
Kind* CastOrReplace(std::shared_ptr<Person>& subject, Fallback findReplacement) {
    // The second cast is needed because the replacement may be null or again of another kind. The
    // raw pointer returned is kept alive by the subject, so it must not be used after the subject
    // is reassigned.
    if (!dynamic_cast<Kind*>(subject.get())) subject = findReplacement();
    return dynamic_cast<Kind*>(subject.get());
}

std::shared_ptr<Person> GetTextSubject() {
    return TextArgs::subject ? Share(*TextArgs::subject) : nullptr;
}

// The category and the profile flag have no effect on this kind.
std::shared_ptr<Person> PickRival() {
    return EventCondition::ResolveSubject(SubjectKind::RivalDriver, FeedCategory::None, false);
}

const RaceResultList* FindLatestResults() {
    const RaceWeekend* weekend = RaceSession::Current().weekend;
    return weekend ? weekend->results.GetLatest() : nullptr;
}

int GetPlayerExpectedRank() {
    return Game::PlayerChampionship().runner->teamStats->GetTeamTotalIndex(Game::PlayerTeam());
}

/// How many teams had a car ahead of both of the player's.
int GetPlayerTeamResultRank(const RaceResultList& results) {
    std::vector<const Team*> teamsAhead;
    for (const RaceResultEntry& entry : results.entries) {
        // Entries are taken in finishing order up to the first player car. With A, B, A, player,
        // the teams ahead are A and B, so the result is 2. It counts from 0, as the expected rank
        // does, so the two can be subtracted.
        if (entry.team->IsPlayerTeam()) break;
        if (!Contains(teamsAhead, entry.team.Get())) teamsAhead.push_back(entry.team);
    }
    return Count(teamsAhead);
}

Reading MeasureSession(ConditionType type, const Person* subject) {
    using enum ConditionType;
    const RaceSession& session = RaceSession::Current();
    // Without a weekend none of the types below can be measured, so their conditions are false.
    if (!session.weekend) return {};

    // Kept as a lambda so that the weather is looked up only for the two types that use it.
    const auto opening = [&] { return session.weekend->GetCurrentSession().weather->GetOpeningSummary(); };
    switch (type) {
        case SessionType: return Read(session.GetCurrentSessionType());
        case PoleMargin:
            if (session.cars.size() < 2) return {};
            // The margin is negative when the first car is quicker: 80.0 against 80.5 gives -0.5.
            // Thresholds for this type must allow for the sign.
            return session.cars[0]->lapTiming->GetBestLapTime() - session.cars[1]->lapTiming->GetBestLapTime();
        case PlayerBestPosition: return Read(session.GetBestPositionOfTeam(Game::PlayerTeam()));
        case PlayerResultAgainstExpected:
            if (!FindLatestResults()) return {};
            // Two teams ahead against an expected rank of 4 reads as -2, better than expected.
            return Read(GetPlayerTeamResultRank(*FindLatestResults()) - GetPlayerExpectedRank());
        case LeaderAge:
            if (!session.GetLeader()) return {};
            return Read(session.GetLeader()->driver->GetAge());
        case SubjectTeamBestPosition:
            if (!subject || !subject->GetTeam()) return {};
            return Read(session.GetBestPositionOfTeam(*subject->GetTeam()));
        case Venue: return Read(session.weekend->circuit->GetNameEnum());
        case OpeningRainLevel: return Read(opening().first);
        case OpeningSkyLevel: return Read(opening().second);
        case CurrentLap: return Read(session.currentLap);
        case TrackHasBeenWet:
            if (!session.weather) return {};
            return Read(session.weather->GetMostWaterUpTo(RaceSession::Current().GetProgress()) >
                        DesignData::Current().Tyre.MaxSlickTreadSurfaceWaterRange);
        default: return {};
    }
}

Reading MeasureSeason(ConditionType type) {
    using enum ConditionType;
    const Championship& championship = Game::PlayerChampionship();
    const ChampionshipStandings& standings = championship.standings;
    switch (type) {
        case PlayerExpectedTeamRank: return Read(GetPlayerExpectedRank());
        case EventsRemaining: return Read(championship.GetEventsRemaining());
        case EventIndex: return Read(championship.currentEventIndex);
        case LeaderIsAWinClear:
            // A lead of exactly one win counts. If position 1 earned 25 points, 100 against 75
            // would hold and 100 against 76 would not. The standings need at least two entries
            // here.
            return Read(standings.GetDriverEntry(0).GetPoints() - standings.GetDriverEntry(1).GetPoints() >=
                        championship.GetPointsForPosition(1));
        case DriversTitleOpen: return Read(!championship.IsDriversTitleDecided());
        case TeamsTitleOpen: return Read(!championship.IsTeamsTitleDecided());
        default: return {};
    }
}

Reading MeasureRival(ConditionType type, std::shared_ptr<Person>& subject) {
    const Driver* driver = CastOrReplace<Driver>(subject, PickRival);
    if (!driver || !driver->GetTeam()->HasProductionProcess()) return {};
    // Answered before the results are looked up, because an expected position exists even when no
    // race has been run.
    if (type == ConditionType::RivalExpectedPosition) return Read(driver->GetStatRank());

    const RaceResultList* results = FindLatestResults();
    const RaceResultEntry* result = results ? results->FindEntry(*driver) : nullptr;
    if (!result) return {};
    // Finishing fifth with a rank of 8 gives -3 against expectation, while RivalResult gives the
    // plain 5.
    return Read(result->position - (type == ConditionType::RivalResultAgainstExpected ? driver->GetStatRank() : 0));
}

Reading MeasureNegotiation(ConditionType type, std::shared_ptr<Person>& subject) {
    const Driver* driver = CastOrReplace<Driver>(subject, GetTextSubject);
    if (!driver) return {};
    if (type == ConditionType::OpenToTalks) return Read(driver->contract.IsOpenToTalks());
    if (type == ConditionType::DrivesForPlayer) return Read(driver->IsInPlayerTeam());
    const RandomEventView* view = Service<RandomEventView>::Find();
    // A missing view reads as 0, not as unmeasurable, so a condition asking for "not on the offer
    // screen" can still hold.
    return Read(view && view->IsContractOfferShowing());
}

Reading MeasureProspect(std::shared_ptr<Person>& subject) {
    const YoungDriver* prospect = CastOrReplace<YoungDriver>(subject, GetTextSubject);
    return prospect ? Read(prospect->GetRatingBand()) : Reading{};
}

Reading MeasureFitting(const Person* subject) {
    const auto* driver = dynamic_cast<const Driver*>(subject);
    const RandomEventView* view = Service<RandomEventView>::Find();
    // Three cases leave this empty: the subject is no driver, the view is absent, or the view has
    // no verdict to give. None of them may pass as "not worse", which would read as 0.
    const std::optional<bool> isWorse = driver && view ? view->IsCandidateWorseForDriver(*driver) : std::nullopt;
    return isWorse ? Read(*isWorse) : Reading{};
}

Reading MeasureCar(ConditionType type, const Person* subject) {
    // A person without a car in the race cannot be measured.
    const DriverCar* car = subject ? Game::Current().raceCars->FindCarOfDriver(*subject) : nullptr;
    if (!car) return {};
    switch (type) {
        case ConditionType::GainedRecently: return Read(car->HasGainedPlaces());
        case ConditionType::CarIsPlayers: return Read(car->driver->IsInPlayerTeam());
        case ConditionType::IsNotSecondDriver: return Read(car->driver->contract.teamStatus != DriverStatus::Second);
        // PositionsGained and PositionsGainedSinceStart both end here and read the same figure.
        default: return Read(car->GetPositionsGained());
    }
}

// Routes a type to the helper that can read it. Helpers that may replace the subject get the
// shared pointer itself; the others get a plain pointer and leave it alone. A type not listed
// falls through to MeasureSession, which gives an empty reading for those it does not know, so a
// new type must be added both here and in its helper.
Reading Measure(ConditionType type, std::shared_ptr<Person>& subject) {
    using enum ConditionType;
    switch (type) {
        case PlayerExpectedTeamRank:
        case EventsRemaining:
        case EventIndex:
        case LeaderIsAWinClear:
        case DriversTitleOpen:
        case TeamsTitleOpen: return MeasureSeason(type);
        case RivalResult:
        case RivalExpectedPosition:
        case RivalResultAgainstExpected: return MeasureRival(type, subject);
        case OpenToTalks:
        case DrivesForPlayer:
        case OnContractOfferScreen: return MeasureNegotiation(type, subject);
        case PositionsGained:
        case PositionsGainedSinceStart:
        case GainedRecently:
        case CarIsPlayers:
        case IsNotSecondDriver: return MeasureCar(type, subject.get());
        case ProspectRatingBand: return MeasureProspect(subject);
        case FittingWorsePart: return MeasureFitting(subject.get());
        case SingleEvent: return Read(Game::Current().IsSingleEvent());
        default: return MeasureSession(type, subject.get());
    }
}

float GetCircuitDemand(int performanceKind) {
    const Circuit& circuit = *Game::PlayerChampionship().GetCurrentEvent().circuit;
    // Rounding to a whole level lets the exact Equal test against kCrucialDemandLevel work: a
    // rating of 2.8 counts as 3.
    return static_cast<float>(
        CarStatBlock::ClampLevel(Math::RoundToInt(circuit.characteristics.GetStat(performanceKind))));
}

}  // namespace

bool EventCondition::Check(std::shared_ptr<Person>& subject) const {
    switch (type) {
        case ConditionType::PlayerCarInTopThree:
            return Game::PlayerChampionship().runner->cars->GetTeamRank(Game::PlayerTeam()) <= kLeadingCarPlaces;
        case ConditionType::TextSubjectDrivesForPlayer: {
            const auto* driver = dynamic_cast<const Driver*>(TextArgs::subject.Get());
            return driver && driver->IsInPlayerTeam();
        }
        case ConditionType::CircuitDemand:
            // The sides differ from the other types: the fixed level 3 is on the left and the
            // circuit's demand on the right, while the threshold only picks the performance kind.
            // A demand of 3 satisfies Equal, and a demand of 1 satisfies Greater, since 3 > 1.
            return Compare(comparison, kCrucialDemandLevel, GetCircuitDemand(Math::ToInt(threshold)));
        default: {
            const Reading value = Measure(type, subject);
            // The first test asks whether there is a reading, not whether it is nonzero: a reading
            // of 0 is still compared. An empty one fails under every operator, NotEqual included.
            return value && Compare(comparison, *value, threshold);
        }
    }
}

bool EventCondition::CheckAll(std::shared_ptr<Person> subject, std::span<const EventCondition> conditions) {
    // Conditions run in order and stop at the first that fails, so the order decides who the
    // subject is for the later ones. An empty list holds.
    return std::ranges::all_of(conditions, [&](const EventCondition& condition) { return condition.Check(subject); });
}

bool EventCondition::Compare(ConditionOperator comparison, float value, float threshold) {
    switch (comparison) {
        case ConditionOperator::Less: return value < threshold;
        case ConditionOperator::AtMost: return value <= threshold;
        // Equality is exact, which suits counts, enums and yes or no, but rarely a measured time
        // such as PoleMargin.
        case ConditionOperator::Equal: return value == threshold;
        case ConditionOperator::AtLeast: return value >= threshold;
        case ConditionOperator::Greater: return value > threshold;
        case ConditionOperator::NotEqual: return value != threshold;
    }
    // Reached only when the operator holds a number outside the enum.
    return false;
}

}  // namespace undercut
