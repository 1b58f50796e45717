#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/season/calendar/RaceResultList.h"

namespace undercut {

class Championship;
class Person;

/// One car's line on the timing screen of a simulated session. Progress runs from 0 to 1.
class SimulatedCarEntry {
public:
    SimulatedCarEntry(RaceResultEntry finalResult, float circuitMiles);

    /// Sends the car out for its first lap.
    void Start(float progress);
    /// Brings the laps, times and comment of a car that is out up to date.
    void Update(float progress);

    RaceResultEntry result;  // Where the session is heading; its position follows the live order.
    int lapsDone = 0;
    float bestLap = 0.0f;   // Seconds; 0 without a lap.
    float runTime = 0.0f;   // Seconds.
    float speed = 0.0f;     // Miles per hour, over the last lap.
    float topSpeed = 0.0f;  // Miles per hour.
    std::string comment;
    bool started = false;
    bool highlighted = false;  // A featured line comments far more often.

private:
    void RunLaps(int laps, float progress);
    void UpdateComment(float progress);

    float lapMiles;
    float startProgress = 0.0f;
    float lastCommentAt = 0.0f;
};

/// A timed session that is decided at once and then revealed car by car, as if it were running.
class SimulatedSession {
public:
    enum class State { Idle = 0, Running = 1, Finished = 2 };

    static constexpr float kSessionSeconds = 1.5f * 3600.0f;

    void Reset();
    void Start(const Championship& championship);
    /// Call once a frame.
    void Update();
    /// Finishing shows the order as it stands; the other states wind the clock back.
    void SetState(State newState);

    State GetState() const { return state; }
    /// Simulated seconds.
    float GetTimeLeft() const { return timeLeft; }
    float GetProgressLeft() const { return timeLeft / kSessionSeconds; }

    // The classification. A car keeps its line for the whole session; only their order changes.
    int GetEntryCount() const;
    SimulatedCarEntry& GetEntry(int index);
    SimulatedCarEntry* FindEntryOfDriver(const Person& driver);
    /// 0 when neither of the player's drivers takes part.
    int GetBestPlayerPosition() const;

private:
    void ResetTimes();
    void Reveal();
    void Sort();

    State state = State::Idle;
    float timeLeft = kSessionSeconds;
    float nextRevealAt = 0.0f;                                // In time left.
    std::vector<std::unique_ptr<SimulatedCarEntry>> entries;  // In the order of the classification.
};

}  // namespace undercut
