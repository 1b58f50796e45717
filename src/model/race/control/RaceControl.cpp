/*
 * Referees a session through its flags, its contacts and the spread of the field's figures. Start
 * plans all the parts, and Step then advances the incidents and both event schedules, ages the
 * recent contacts and times the local yellow. OnContact drops the touches that do not matter and
 * hands the rest to HandleContact, which tells the stewards and the message lists. The driver
 * ranges are worked out in one go, whereas the car ranges widen with each UpdateCarStatRanges
 * until they are reset.
 */
#include "model/race/control/RaceControl.h"

#include "base/Archive.h"
#include "base/Lists.h"
#include "base/Log.h"
#include "base/Math.h"
#include "base/RandomUtil.h"
#include "model/game/GameClock.h"
#include "model/people/drivers/Driver.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/driving/CarDrivingStateMachine.h"
#include "model/race/paths/CarPathTracker.h"
#include "model/race/session/RaceSession.h"
#include "model/season/championship/Championship.h"

#include <algorithm>

namespace undercut {

namespace {

/// Footprints overlap all the time in close racing; only a car that is out of control really hits another.
bool IsContactRelevant(const RaceCar& car) {
    const CarDrivingStateMachine& driving = *car.drivingStateMachine;
    return car.pathTracker->IsOnRacingLine() &&
           (driving.IsState(DrivingStateId::Crash) || driving.IsState(DrivingStateId::RunWide));
}

}  // namespace

void FeaturedCarList::Fill() {
    // A copy, so that striking cars off below leaves the session's own list whole.
    std::vector<Ref<DriverCar>> rivals = RaceSession::Current().cars;
    std::erase_if(rivals, [](const Ref<DriverCar>& car) { return car->IsPlayerCar(); });
    cars.clear();
    for (int wanted = RandomUtil::RangeInclusive(1, 2); wanted > 0 && !rivals.empty(); --wanted) {
        const auto chosen = rivals.begin() + RandomUtil::Range(0, Count(rivals));
        cars.push_back(*chosen);
        // Taken out so that the second draw cannot pick the same car again.
        rivals.erase(chosen);
    }
}

bool FeaturedCarList::Contains(const DriverCar& car) const {
    return undercut::Contains(cars, &car);
}

void FeaturedCarList::Serialise(Archive& archive) {
    archive("cars", cars);
}

RaceControl::RaceControl() {
    ResetStatRanges();
}

void RecentContact::Serialise(Archive& archive) {
    archive("car", car)("otherCar", otherCar)("secondsLeft", secondsLeft)("judged", judged);
}

// Clears what was gathered during a session but draws no new plan; the event slots and the
// incident budgets stay until Start.
void RaceControl::Reset() {
    ResetStatRanges();
    recentContacts.clear();
    teammateEvents.ClearLists();
    battleEvents.ClearLists();
    featuredCars.Clear();
}

// Replaces the plans of the session before. The stat ranges are left as they are.
void RaceControl::Start() {
    incidentControl.Prepare();
    teammateEvents.Prepare();
    battleEvents.Prepare();
    contactControl.RollStrictness();
    tyreFailureSchedule.Prepare();
    featuredCars.Fill();
    recentContacts.clear();
}

void RaceControl::Step() {
    incidentControl.Step();
    teammateEvents.Tick();
    battleEvents.Tick();
    for (RecentContact& contact : recentContacts) contact.secondsLeft -= GameClock::GetDeltaTime();
    std::erase_if(recentContacts, [](const RecentContact& contact) { return contact.secondsLeft <= 0; });
    // The time runs only while the local yellow is the flag shown.
    if (RaceSession::Current().state == SessionState::LocalYellow) {
        localYellowTimeLeft -= GameClock::GetDeltaTime();
        if (localYellowTimeLeft <= 0) ResumeRacing();
    }
}

void RaceControl::DeclareLocalYellow(int sector) {
    // A whole number of seconds from 10 to 19.
    StartLocalYellow(sector, static_cast<float>(RandomUtil::Range(10, 20)));
}

void RaceControl::StartLocalYellow(int sector, float seconds) {
    RaceSession& session = RaceSession::Current();
    // A yellow can only follow green running. It does not replace a safety car or a stoppage, and
    // a second one neither moves the sector nor extends the time of the first.
    if (session.state != SessionState::Running) return;
    session.neutralisedSector = sector;
    session.SetState(SessionState::LocalYellow);
    localYellowTimeLeft = seconds;
}

void RaceControl::ResumeRacing() {
    RaceSession& session = RaceSession::Current();
    if (session.IsRacing()) session.SetState(SessionState::Running);
}

void RaceControl::OnContact(RaceCar& car, RaceCar& otherCar) {
    // One car out of control is enough; the other may be driving normally.
    if (!IsContactRelevant(car) && !IsContactRelevant(otherCar)) return;
    DriverCar* first = car.AsDriverCar();
    DriverCar* second = otherCar.AsDriverCar();
    const bool bothOut =
        car.drivingStateMachine->IsInRetirementStates() && otherCar.drivingStateMachine->IsInRetirementStates();
    // Both must be drivers' cars, and a touch between two cars that are already retiring is
    // ignored.
    if (first && second && !bothOut && RaceSession::Current().IsRace()) HandleContact(*first, *second);
}

// Telling the news and judging the contact are tracked apart. Say A reports B while B is not its
// nearest neighbour: the touch is announced but stays unjudged. When B then reports A as its
// nearest, the stewards look at B, and nothing is announced again.
void RaceControl::HandleContact(DriverCar& car, DriverCar& otherCar) {
    RaceSession& session = RaceSession::Current();
    Log::Message("Contact between ", car.name, " and ", otherCar.name);
    // Each of two cars that touch reports it, the one a moment after the other, and the touch is told of once.
    RecentContact* contact = FindRecentContact(car, otherCar);
    const bool isNews = contact == nullptr;
    if (isNews) {
        // The cooldown runs from the first report; further touches of the same pair do not renew
        // it.
        recentContacts.push_back({&car, &otherCar, RaceCar::kContactCooldownSeconds});
        // Fetched after the push, which may move the whole vector. The pointer must not be kept
        // once the list grows or shrinks.
        contact = &recentContacts.back();
    }

    const auto& traffic = car.pathTracker->traffic;
    if (!contact->judged && (&otherCar == traffic.GetNearestAhead() || &otherCar == traffic.GetNearestBehind())) {
        // Set before the checks on the car's state, so a touch reported by a car on the grid or in
        // retirement counts as judged, and the other car's report opens no investigation.
        contact->judged = true;
        const CarDrivingStateMachine& driving = *car.drivingStateMachine;
        if (!driving.IsState(DrivingStateId::GridStart) && !driving.IsInRetirementStates())
            contactControl.OnContact(car);
        session.messageList.Add(RaceMessageKind::Contact, car, &otherCar);
    }
    if (isNews) session.messageBoard.AnnounceContact(car, otherCar);
}

RecentContact* RaceControl::FindRecentContact(const DriverCar& car, const DriverCar& otherCar) {
    const auto found = std::ranges::find_if(recentContacts, [&](const RecentContact& contact) {
        // Matched both ways round, since either car may have been the first to report.
        return (contact.car == &car && contact.otherCar == &otherCar) ||
               (contact.car == &otherCar && contact.otherCar == &car);
    });
    return found == recentContacts.end() ? nullptr : &*found;
}

void RaceControl::ResetStatRanges() {
    bestDriverStats.fill(0);
    // Best and worst are both 0 here, so GetAttributeWithinField answers 0.5 until
    // ComputeDriverStatRanges has run.
    worstDriverStats.fill(0);
    maxCarStats.Clear();
    // Starting at the largest float lets the first car's figures replace it.
    minCarStats.values.fill(Math::MaxFloat);
    midCarStats.Clear();
}

void RaceControl::ComputeDriverStatRanges(const Championship& championship) {
    const std::vector<std::shared_ptr<Driver>> drivers = championship.standings.GetDrivers();
    bestDriverStats.fill(0);
    // With no drivers in the standings this value stays above the best, and
    // GetAttributeWithinField falls back on 0.5.
    worstDriverStats.fill(Math::MaxFloat);
    for (const DriverAttribute attribute : kDriverAttributes) {
        float& best = At(bestDriverStats, attribute);
        float& worst = At(worstDriverStats, attribute);
        for (const auto& driver : drivers) {
            best = std::max(best, driver->stats.GetEffectiveValue(attribute));
            worst = std::min(worst, driver->stats.GetEffectiveValue(attribute));
        }
    }
}

void RaceControl::UpdateCarStatRanges(const CarStatBlock& performance) {
    for (int kind = 0; kind < kPerformanceKindCount; ++kind) {
        maxCarStats.values[kind] = std::max(maxCarStats.values[kind], performance.values[kind]);
        minCarStats.values[kind] = std::min(minCarStats.values[kind], performance.values[kind]);
        // The middle of the extremes, not the average of the cars: figures of 40, 42 and 60 give
        // 50.
        midCarStats.values[kind] = Math::Lerp(minCarStats.values[kind], maxCarStats.values[kind], 0.5f);
    }
}

float RaceControl::GetAttributeWithinField(const Driver& driver, DriverAttribute attribute) const {
    const float best = At(bestDriverStats, attribute);
    const float worst = At(worstDriverStats, attribute);
    // With worst 8 and best 18, a driver at 16 gets 0.8. The test keeps equal ends from causing a
    // division by zero.
    return best > worst ? Math::InverseLerp(worst, best, driver.stats.GetEffectiveValue(attribute)) : 0.5f;
}

void RaceControl::Serialise(Archive& archive) {
    archive("incidentControl", incidentControl)("tyreFailureSchedule", tyreFailureSchedule);
    archive("contactControl", contactControl)("teammateEvents", teammateEvents)("battleEvents", battleEvents);
    archive("featuredCars", featuredCars)("bestDriverStats", bestDriverStats)("worstDriverStats", worstDriverStats);
    archive("maxCarStats", maxCarStats)("minCarStats", minCarStats)("midCarStats", midCarStats);
    // Contacts are saved with their time left, so that a touch from just before the save is not
    // news again after loading.
    archive("localYellowTimeLeft", localYellowTimeLeft)("recentContacts", recentContacts);
}

}  // namespace undercut
