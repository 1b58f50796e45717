/*
 * Replays a timed session whose results are drawn in full at the start, uncovering them little by
 * little on a speeded-up clock. While the session is running, Update winds the clock down and
 * calls Reveal at random intervals; Reveal sends out at most one waiting car, brings the cars that
 * are out up to date and sorts the lines again. A car invents laps no faster than its decided
 * best, then takes that best once progress reaches 1.
 */
#include "model/season/simulation/SimulatedSession.h"

#include <algorithm>

#include "base/Lists.h"
#include "base/Math.h"
#include "base/Random.h"
#include "model/database/Venue.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/people/drivers/Driver.h"
#include "model/people/team/Team.h"
#include "model/season/circuits/Circuit.h"
#include "model/season/circuits/CircuitList.h"
#include "model/season/simulation/ChampionshipSimulation.h"
#include "model/season/simulation/SessionResultSimulator.h"
#include "text/Localisation.h"
#include "text/TextUtility.h"

namespace undercut {

namespace {

constexpr Venue kTestVenue = Venue::CostaBruma;
// At this pace the 5400 seconds of a session pass in 18 real ones.
constexpr float kRevealTimeScale = 300.0f;  // Simulated seconds for each real one.
constexpr float kRevealSeconds = 60.0f;     // The shortest time between two reveals; the longest is twice that.
constexpr float kChanceToGoOut = 0.3f;

// Seconds that a lap may be off the car's best, early and late in the session.
constexpr float kEarlyLapSpread = 6.0f;
constexpr float kLateLapSpread = 0.1f;
constexpr float kSpeedTrapMargin = 25.0f;  // Miles per hour above the lap's average.

constexpr int kRemarkCount = 5;
constexpr float kFirstCommentDelay = 0.1f;
constexpr float kCommentInterval = 0.12f;
constexpr float kHighlightedCommentChance = 0.5f;
constexpr float kOrdinaryCommentChance = 0.05f;

// Searches from the end, so the last match wins. The loop ends only at a match, so the list must
// hold the venue.
const Circuit& FindTestCircuit() {
    const CircuitList& circuits = *Game::Current().circuits;
    int index = circuits.GetCount() - 1;
    while (circuits.GetCircuit(index).GetNameEnum() != kTestVenue) --index;
    return circuits.GetCircuit(index);
}

/// By best lap, then the cars without one by team and driver.
bool IsClassifiedAhead(const SimulatedCarEntry& a, const SimulatedCarEntry& b) {
    if (a.started != b.started) return a.started;
    if (a.started) return a.bestLap < b.bestLap;
    const int byTeam = GameUtility::CompareText(a.result.team->name, b.result.team->name);
    return (byTeam != 0 ? byTeam : GameUtility::CompareText(a.result.driver->lastName, b.result.driver->lastName)) < 0;
}

}  // namespace

SimulatedCarEntry::SimulatedCarEntry(RaceResultEntry finalResult, float circuitMiles)
    : result(std::move(finalResult)), lapMiles(circuitMiles) {}

void SimulatedCarEntry::Start(float progress) {
    started = true;
    startProgress = progress;
    RunLaps(1, progress);
}

void SimulatedCarEntry::Update(float progress) {
    // A car that went out late runs its laps faster, to catch up.
    const float share = (progress - startProgress) * (startProgress + 1.0f);
    // A car with 22 laps that went out at 0.5 has a share of 0.4 * 1.5 = 0.6 at progress 0.9, so
    // 14 laps. At the end the share is 1 minus the square of the start, here 0.75, so it stops at
    // 17.
    RunLaps(Math::RoundToInt(Math::Lerp(2.0f, static_cast<float>(result.lapCount), share)), progress);
    UpdateComment(progress);
}

// The laps given are a target total, not a number to add: a total already reached adds none,
// though the top speed is drawn afresh.
void SimulatedCarEntry::RunLaps(int laps, float progress) {
    const bool sessionOver = Math::Approximately(progress, 1.0f);
    // Halfway through, the spread is 3.05 seconds, so a car with a best of 90 runs laps between 90
    // and 93.05.
    const float spread = sessionOver ? 0.0f : Math::Lerp(kEarlyLapSpread, kLateLapSpread, progress);
    for (; lapsDone < laps; ++lapsDone) {
        const float lap = Random::Range(result.bestLapTime, result.bestLapTime + spread);
        runTime += lap;
        if (bestLap == 0.0f || lap < bestLap) bestLap = lap;
        speed = lapMiles / (lap / 3600.0f);
    }
    topSpeed = std::max(topSpeed, Random::Range(speed, speed + kSpeedTrapMargin));
    // Whatever the random laps gave, the final order of the cars that went out then follows the
    // decided times.
    if (sessionOver) bestLap = result.bestLapTime;
}

void SimulatedCarEntry::UpdateComment(float progress) {
    if (highlighted && !comment.empty()) return;
    if (progress <= startProgress + kFirstCommentDelay || progress <= lastCommentAt + kCommentInterval) return;
    lastCommentAt = progress;
    const bool speaks = Random::Value() < (highlighted ? kHighlightedCommentChance : kOrdinaryCommentChance);
    // An ordinary line that already has a comment loses it at its next turn, even when the draw is
    // in its favour.
    if (speaks && comment.empty()) {
        comment =
            Localisation::GetText("SimulatedSession.Remark." + std::to_string(Random::Range(1, kRemarkCount + 1)));
    } else {
        comment.clear();
    }
}

void SimulatedSession::Reset() {
    SetState(State::Idle);
}

void SimulatedSession::Start(const Championship& championship) {
    const Circuit& circuit = FindTestCircuit();
    entries.clear();
    for (RaceResultEntry& result :
         ChampionshipSimulation::GetSimulator().BuildQuickTimedResults(championship, circuit, kSessionSeconds)) {
        entries.push_back(std::make_unique<SimulatedCarEntry>(std::move(result), circuit.lengthMiles));
    }
    SetState(State::Running);
    // No car has started yet, so this puts the lines in order of team and driver and overwrites
    // the decided positions.
    Sort();
}

void SimulatedSession::Update() {
    if (state != State::Running) return;
    timeLeft = std::max(0.0f, timeLeft - GameClock::GetClampedUnscaledDelta() * kRevealTimeScale);
    if (timeLeft < nextRevealAt) Reveal();
    if (timeLeft == 0.0f) SetState(State::Finished);
}

void SimulatedSession::SetState(State newState) {
    state = newState;
    // When set before the clock has run out, this reveals at the current progress, so the best
    // laps are not yet replaced by the decided ones.
    if (state == State::Finished) {
        Reveal();
    } else {
        ResetTimes();
    }
}

void SimulatedSession::ResetTimes() {
    timeLeft = kSessionSeconds;
    nextRevealAt = timeLeft - kRevealSeconds;
}

void SimulatedSession::Reveal() {
    const float progress = 1.0f - GetProgressLeft();
    bool oneWentOut = false;
    for (const auto& entry : entries) {
        // The flag is tested before the draw, so once a car has gone out, the rest draw nothing.
        if (!entry->started && !oneWentOut && Random::Value() <= kChanceToGoOut) {
            entry->Start(progress);
            oneWentOut = true;
        }
        if (entry->started) entry->Update(progress);
    }
    // Must wait until the loop is over, because sorting moves the elements it runs through.
    Sort();
    nextRevealAt = timeLeft - Random::Range(kRevealSeconds, 2.0f * kRevealSeconds);
}

void SimulatedSession::Sort() {
    std::ranges::stable_sort(entries, [](const auto& a, const auto& b) { return IsClassifiedAhead(*a, *b); });
    for (int index = 0; index < GetEntryCount(); ++index) GetEntry(index).result.position = index + 1;
}

int SimulatedSession::GetEntryCount() const {
    return Count(entries);
}

SimulatedCarEntry& SimulatedSession::GetEntry(int index) {
    return *At(entries, index);
}

SimulatedCarEntry* SimulatedSession::FindEntryOfDriver(const Person& driver) {
    for (const auto& entry : entries) {
        if (entry->result.driver.get() == &driver) return entry.get();
    }
    return nullptr;
}

int SimulatedSession::GetBestPlayerPosition() const {
    for (const auto& entry : entries) {
        // The lines are kept in classified order, so the first match is the better placed car.
        if (entry->result.driver->IsInPlayerTeam()) return entry->result.position;
    }
    return 0;
}

}  // namespace undercut
