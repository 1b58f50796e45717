#pragma once

#include "base/Ref.h"
#include "base/Signal.h"
#include "model/ModelObject.h"
#include "model/car/CarStatBlock.h"
#include "model/game/Game.h"
#include "model/race/control/RaceControl.h"
#include "model/race/messages/RaceMessageBoard.h"
#include "model/race/messages/RaceMessageList.h"
#include "model/race/session/SessionTypes.h"
#include "model/race/timing/LapTimeRecord.h"
#include "model/season/calendar/RaceWeekend.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace undercut {

class Championship;
class Circuit;
class DriverCar;
class Person;
class RaceWeekend;
class SessionWeather;
class Team;
class TimingPoint;
class TrackLayouts;

/// The session being run: its track, clock or lap count, flag, running order and records. SessionRunner drives it.
class RaceSession : public ModelObject {
public:
    /// The session of the running game.
    static RaceSession& Current();

    RaceSession();
    ~RaceSession() override;

    // The weekend.
    void SetChampionship(Championship& newChampionship);
    bool HasWeekend() const { return weekend != nullptr; }
    void Reset();
    /// Drops everything that refers to the cars, before they are released.
    void ForgetCars();
    /// Loads the track again when the game was saved at a weekend, and puts back the field's pace range; must run
    /// before the cars look for their paths.
    void OnLoaded();

    // The track.
    /// Loads the venue of the weekend's circuit, unless it is the one already bound.
    void LoadTrack();
    void UnloadTrackScene();
    /// Chooses the circuit's layout and gives the teams their garages.
    void SetUpTrack();
    void SetTrackVisible(bool visible);
    bool IsTrackVisible() const { return trackVisible; }
    bool IsViewReady() const { return trackLayouts != nullptr; }
    /// Throws when no track is bound.
    TrackLayouts& GetTrackLayouts() const;

    // Setting a session up.
    void PrepareSession();
    void BuildTimingPoints();
    void FillCarsFromRegistry();
    /// Lines the cars up in the order of qualifying.
    void FillGridFromResults();
    void PrepareStart();
    void Start();

    // Running it.
    void Step();
    void SetState(SessionState newState);
    /// Sorts the running order; positions follow at the next RelinkOrder.
    void RefreshStandings();
    /// Sorts the running order once every second of simulated time.
    void TickStandings(float seconds);
    void RelinkOrder();
    /// Shows the chequered flag.
    void BeginFinish();
    void EndSession();

    // Records.
    /// `splits` are the car's best times from the start of the lap to the end of each sector.
    void RecordSectorBest(const DriverCar& car, int sector, const std::array<float, kSectorCount>& splits);
    void RecordFastestLap(DriverCar& car);
    void RecordPitStopTime(const DriverCar& car, float seconds);
    float GetSectorBest(int sector) const;

    // The flag.
    bool HasState() const { return state != SessionState::NotStarted; }
    bool IsFinishing() const { return state == SessionState::Finishing; }
    bool IsRacing() const { return HasState() && !IsFinishing(); }
    bool IsFullyNeutralised() const { return state == SessionState::SafetyCar || state == SessionState::Stoppage; }

    // Where the session stands.
    SessionType GetCurrentSessionType() const { return weekend->GetCurrentSession().type; }
    bool IsRace() const { return GetCurrentSessionType() == SessionType::Race; }
    bool IsFirstRaceOfCareer() const;
    Circuit& GetCircuit() const;
    /// The circuit's official length.
    float GetLapMetres() const;
    /// From 0 to 1; it never goes back.
    float GetProgress();
    /// Whether a progress, present or forecast, is as good as the end of the session.
    static bool IsAtFinish(float atProgress) { return atProgress >= 0.999f; }
    /// The laps after the one that the leader is on, as the rules on incidents and the safety car count them.
    int GetLapsRemaining() const { return totalLaps - currentLap; }
    /// The laps that the leader has still to complete, the one under way among them: what the player reads as to go.
    int GetLapsToGo() const;
    /// In seconds; only an estimate for a race.
    float GetTotalTime() const;
    /// In seconds: a race's length at the leader's pace so far, or the estimate before its first lap.
    float GetExpectedLength() const;
    /// Fills the text arguments of the lap counter and returns its text key.
    std::string_view PrepareLapText() const;

    // The cars; the lookups give null when there is no such car.
    DriverCar* GetLeader() const;
    DriverCar* FindCarOfDriver(const Person& driver) const;
    /// The largest int for a team without a car.
    int GetBestPositionOfTeam(const Team& team) const;
    TimingPoint& GetTimingPoint(int index);

    void Serialise(Archive& archive) override;

    Signal<> fastestLapChanged;
    Signal<> leaderLapCompleted;
    Signal<> stateChanged;
    Signal<> sessionStarted;
    Signal<> sessionEnded;  // Raised before the results are recorded.

    RaceControl raceControl;
    RaceMessageBoard messageBoard;
    RaceMessageList messageList;

    Ref<Championship> championship;
    Ref<RaceWeekend> weekend;
    Ref<SessionWeather> weather;
    std::vector<Ref<DriverCar>> cars;  // In running order.

    SessionKind kind = SessionKind::Timed;
    SessionState state = SessionState::NotStarted;
    SessionState previousState = SessionState::NotStarted;
    bool finished = false;  // Every car is in and the results are recorded.
    int neutralisedSector = 0;
    int currentLap = 0;  // The leader's.
    int totalLaps = 0;
    float timeLeft = 0;

    Ref<DriverCar> fastestLapCar;
    std::shared_ptr<LapTimeRecord> fastestLap;
    float bestPitStopTime = 0;  // 0 before the first stop.

private:
    void UpdateCurrentLap();
    void UpdateTimeLeft();

    std::unique_ptr<TrackLayouts> trackLayouts;
    std::string boundScene;  // The venue of `trackLayouts`; empty between weekends.
    bool trackVisible = false;
    std::vector<TimingPoint> timingPoints;  // One for each point of the racing line.
    std::array<float, kSectorCount> sectorBests{};
    float totalTime = 0;
    float progress = 0;
    float orderTimer = 0;
    // The field's pace range that a loaded game was saved with, the reference car and then the weakest one.
    std::optional<std::pair<CarStatBlock, CarStatBlock>> loadedPaceRange;
};

// Asked for many times by every car in every step.
inline RaceSession& RaceSession::Current() {
    return Required(Game::Current().raceSession);
}

}  // namespace undercut
