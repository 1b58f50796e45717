#pragma once

#include "base/Ref.h"
#include "model/race/pit/PitReason.h"
#include "model/race/tyres/TyreTypes.h"

#include <memory>

namespace undercut {

class Archive;
class DriverCar;
class TyreSet;
struct TrackPathPoint;

/// A car's strategist: builds its tyre sets and, for a computer-run team, decides when it stops and what it takes on.
class PitStrategy {
public:
    /// How much risk the crew takes at a stop.
    enum class StopVariant { Safe = 0, Balanced = 1, Fast = 2 };

    void Bind(DriverCar& owner);

    // Tyre sets.
    TyreCompoundType GetCompoundForOption(TyreOption option) const;
    /// A new set, with the life that this driver, car and circuit give it.
    std::shared_ptr<TyreSet> CreateTyreSet(TyreOption option) const;
    /// The set to fit at a progress of the session.
    std::shared_ptr<TyreSet> ChooseTyreSet(float progress) const;
    /// The set to fit now.
    std::shared_ptr<TyreSet> ChooseTyreSet() const;
    void FitChosenTyres();

    // The weather.
    /// The tread that the track asks for at a progress of the session.
    static TyreTread GetTreadAt(float progress);
    static TyreTread GetCurrentTread();
    /// What the team advises: in the race the tread that loses least over the laps to come, as the drivers say on
    /// the radio; before it, the tread for the track as it is.
    static TyreTread GetAdvisedTread();
    static TyreTread GetTreadForLap(int lap);
    /// Whether the next few laps from `progress` (0 for now) would cost these tyres more than a stop. With
    /// `lookFurther`, a change is put off while the tyres that would replace them are wrong for the laps between.
    bool WeatherRequiresChange(const TyreSet& tyres, bool lookFurther, float progress = 0) const;
    /// The largest int when the tyres suit the weather for as long as they last.
    int GetLapsBeforeWeatherChange(const TyreSet& tyres) const;

    // Fuel.
    /// The laps of fuel to load at a stop.
    int GetFuelLaps() const;
    /// Fuels the car for one flying lap.
    void SetShortRun();

    // The decisions of a computer-run team.
    void OnPathPoint(const TrackPathPoint& point);
    /// Sets the driving style and engine mode.
    void UpdateInstructions();
    bool ShouldPit(bool atDecisionPoint);
    void PlanPitStop();
    /// Takes a cheap stop behind the safety car when one will be needed anyway.
    void ConsiderNeutralisedStop();
    void RollExtraTyreLap();
    /// The metres to run when the coming pit entry is passed up.
    float GetDistanceToNextStopChance() const;

    void Serialise(Archive& archive);

    PitReason pitReason = PitReason::Start;
    StopVariant stopVariant = StopVariant::Balanced;
    bool extraTyreLap = false;  // Stops a lap before the tyres force it to.
    float tyreLifeOffset = 0;   // The laps that the chassis adds to every set.

private:
    static bool IsLeaderNearLine();
    static int GetDecisionPointIndex();

    float GetStrategyValue() const;
    bool IsReplacementSound(float progress, int firstLap, int lastLap) const;
    std::shared_ptr<TyreSet> ChooseStopTyreSet(float progress) const;
    TyreOption DrawStartOption() const;
    std::shared_ptr<TyreSet> CheckAgainstWeather(std::shared_ptr<TyreSet> set) const;
    bool IsLastStopDue() const;
    bool IsWeatherStopDue() const;
    void ConsiderEndingRun();

    Ref<DriverCar> car;
};

}  // namespace undercut
