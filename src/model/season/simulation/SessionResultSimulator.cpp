/*
 * Rates each car from its level, the circuit and its driver, turns the rating into a lap time and
 * builds session results from those times. BuildPerformanceList ranks the field best first; a
 * timed session then draws lap counts and sorts by best lap, while a race drives the cars lap by
 * lap with chance retirements. The ranked performances and the qualifying entries are kept between
 * calls. A race reads both, so its timed session must be built first, with neither Clear nor a
 * quick session in between.
 */
#include "model/season/simulation/SessionResultSimulator.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "base/Lists.h"
#include "base/Log.h"
#include "base/Math.h"
#include "base/RandomUtil.h"
#include "model/car/Car.h"
#include "model/car/CarPart.h"
#include "model/car/development/ProductionProcess.h"
#include "model/people/drivers/Driver.h"
#include "model/people/team/Team.h"
#include "model/race/tuning/DesignData.h"
#include "model/race/tyres/TyreTypes.h"
#include "model/race/weather/SessionWeather.h"
#include "model/season/calendar/RaceWeekend.h"
#include "model/season/championship/Championship.h"
#include "model/season/circuits/Circuit.h"

namespace undercut {
namespace {

// What a car's score is made of.
constexpr float kAverageLevelWeight = 0.8f;
constexpr float kCircuitRatingWeight = 0.2f;
constexpr float kDriverWeight = 0.1f;
constexpr float kCarWeight = 0.9f;
// Shifts a score by up to 0.02 either way: with a slow lap of 100 seconds and a fast one of 80,
// that is up to 0.4 seconds.
constexpr float kScoreNoise = 0.02f;

constexpr float kLapNoiseSeconds = 0.5f;
// Added to a lap time and indexed by TyreCompoundType, so the entries must follow the order of
// that enum.
constexpr std::array<float, kTyreCompoundCount> kCompoundSecondsPerLap = {0, 1, 2, 3, 4, 4.5f, 5};

// A timed session: the usable share of it, less a visit to the pits for every run, at a leisurely pace.
constexpr float kUsableSessionShare = 0.8f;
constexpr int kMinRuns = 2;
constexpr int kMaxRuns = 4;
constexpr float kFastPitLaneSpeed = 50;  // Metres per second.
constexpr float kFastPitVisitSeconds = 25;
constexpr float kPitVisitSeconds = 40;
constexpr FloatRange kLapsDrivenPerTimedLap = {1.5f, 2.5f};

// A race allows one retirement of a kind for each of these that its draw exceeds.
constexpr std::array kCrashThresholds = {0.6f, 0.9f};
constexpr std::array kFailureThresholds = {0.3f, 0.6f, 0.8f, 0.9f};
constexpr float kAtRiskThreshold = 0.75f;
constexpr float kRetirementThreshold = 0.95f;  // Drawn against on every lap.

/// How many more cars may retire from a race.
struct RetirementBudget {
    int crashes;
    int failures;
};

/// A car's running in a timed session.
struct TimedRunning {
    float seconds;
    float laps;
};

// Rain levels below 2 run on the circuit's first option, 2 and 3 on intermediates, and 4 upwards
// on wets.
float GetCompoundOffset(const Circuit& circuit, RainLevel rain) {
    static constexpr int kFirstIntermediateLevel = 2;
    static constexpr int kFirstWetLevel = 4;
    const TyreCompoundType compound = ToInt(rain) >= kFirstWetLevel            ? TyreCompoundType::Wets
                                      : ToInt(rain) >= kFirstIntermediateLevel ? TyreCompoundType::Inters
                                                                               : circuit.GetFirstOptionCompound();
    return At(kCompoundSecondsPerLap, compound);
}

float GetCompoundOffset(const RaceWeekend& weekend, SessionType type) {
    return GetCompoundOffset(*weekend.circuit, weekend.GetSession(type).weather->firstLevel);
}

float DrawLapNoise() {
    return RandomUtil::RangeFloat(-kLapNoiseSeconds, kLapNoiseSeconds);
}

// A session of 5400 seconds with three runs and a fast pit lane leaves 5400 * 0.8 - 3 * 25 = 4245
// seconds; at 90 seconds a lap and a factor of 2, that makes about 23.6 laps. A very short session
// can come out below zero, for the caller to deal with.
TimedRunning DrawTimedRunning(const ChampionshipRules& rules, float sessionSeconds, float lapTime) {
    const float pitVisit = rules.pitLaneSpeedLimit > kFastPitLaneSpeed ? kFastPitVisitSeconds : kPitVisitSeconds;
    const auto runs = static_cast<float>(RandomUtil::RangeInclusive(kMinRuns, kMaxRuns));
    const float seconds = sessionSeconds * kUsableSessionShare - pitVisit * runs;
    return {seconds,
            seconds / (lapTime * RandomUtil::RangeFloat(kLapsDrivenPerTimedLap.min, kLapsDrivenPerTimedLap.max))};
}

// A draw of 0.7 passes 0.3 and 0.6 of the failure thresholds, so two cars may fail; the same draw
// passes just 0.6 of the crash thresholds, so one may crash. A draw of 0.2 allows neither.
int DrawBudget(std::span<const float> thresholds) {
    const float draw = RandomUtil::Value();
    return static_cast<int>(std::ranges::count_if(thresholds, [draw](float threshold) { return draw > threshold; }));
}

/// Soundness runs from 0 to 1.
bool DrawAtRisk(float soundness) {
    // Both draws must go against the car, so the chance is about a quarter of what soundness
    // lacks: 0.6 gives 0.4 * 0.25, or one in ten.
    return soundness < RandomUtil::Value() && RandomUtil::Value() > kAtRiskThreshold;
}

float GetCarSoundness(const Driver& driver) {
    const Team& team = *driver.GetTeam();
    if (team.productionProcess) return team.productionProcess->GetConditionFactor();
    return static_cast<float>(team.GetCar(driver.GetSeatIndex()).GetAverageCondition()) / CarPart::kMaxCondition;
}

bool DrawRetirement(int& budget) {
    // The budget is tested first, so a spent one costs no draw. Otherwise a call has about a 5%
    // chance of ending the car's race.
    if (budget < 1 || RandomUtil::Value() <= kRetirementThreshold) return false;
    --budget;
    return true;
}

// Adds to entry.totalTime, so the caller must set the grid delay beforehand. The budget is shared
// by the field, and a retirement here leaves fewer for the cars driven later.
void DriveRace(RaceResultEntry& entry, float lapTime, int laps, RetirementBudget& budget) {
    // Risk is settled once per car, before the first lap; a car that is not at risk finishes
    // whatever the budget holds.
    const bool mayCrash = DrawAtRisk(entry.driver->stats.GetAttribute(DriverAttribute::Focus).GetNormalised());
    const bool mayFail = DrawAtRisk(GetCarSoundness(*entry.driver));

    entry.bestLapTime = Math::MaxFloat;
    for (int lap = 0; lap < laps && !entry.HasRetired(); ++lap) {
        const float time = lapTime + DrawLapNoise();
        entry.totalTime += time;
        entry.bestLapTime = std::min(entry.bestLapTime, time);
        ++entry.lapCount;

        // Laps count from 0 and the divisions drop the remainder: in a race of 50 laps, crashes
        // can come on 11 to 48 and failures on 26 to 49. The lap of the retirement has already
        // been added to the count and the time.
        if (mayCrash && lap > laps / 5 && lap < laps - 1 && DrawRetirement(budget.crashes)) {
            entry.retirement = Retirement::Crashed;
        } else if (mayFail && lap > laps / 2 && DrawRetirement(budget.failures)) {
            entry.retirement = Retirement::CarFailure;
        }
    }
}

RaceResultEntry& AppendResult(std::vector<RaceResultEntry>& entries, const std::shared_ptr<Driver>& driver) {
    RaceResultEntry& entry = entries.emplace_back();
    entry.driver = driver;
    entry.team = driver->GetTeam();
    return entry;
}

void NumberResults(std::vector<RaceResultEntry>& entries) {
    int position = 0;
    for (RaceResultEntry& entry : entries) entry.position = ++position;
}

}  // namespace

std::vector<RaceResultEntry> SessionResultSimulator::BuildResults(const Championship& championship,
                                                                  const RaceWeekend& weekend) {
    // A race reuses the performances of the timed session, so the cars keep the score noise drawn
    // then.
    if (weekend.GetCurrentSession().IsRace()) return BuildRaceResults(weekend);
    BuildPerformanceList(championship, *weekend.circuit);
    qualifying.entries = BuildTimedSessionResults(championship, weekend);
    return qualifying.entries;
}

std::vector<RaceResultEntry> SessionResultSimulator::BuildQuickTimedResults(const Championship& championship,
                                                                            const Circuit& circuit,
                                                                            float sessionSeconds) {
    BuildPerformanceList(championship, circuit);
    std::vector<RaceResultEntry> entries;
    for (const CarPerformance& performance : performances) {
        RaceResultEntry& entry = AppendResult(entries, performance.driver);
        entry.bestLapTime = performance.lapTime + GetCompoundOffset(circuit, RainLevel::None);
        const TimedRunning running = DrawTimedRunning(championship.rules, sessionSeconds, entry.bestLapTime);
        entry.totalTime = running.seconds;
        entry.lapCount = Math::CeilToInt(running.laps);
    }
    SortTimedResults(entries);
    return entries;
}

void SessionResultSimulator::Clear() {
    performances.clear();
    qualifying.entries.clear();
}

void SessionResultSimulator::SortRaceResults(std::vector<RaceResultEntry>& entries) {
    std::ranges::stable_sort(entries, {}, [](const RaceResultEntry& entry) {
        // The keys sort upwards: with 50 laps each, a running car at 5400 seconds gives (-50,
        // false, 5400) and goes ahead of a retired one at (-50, true, -5300). Negating the time
        // puts the retired car that ran longer first.
        return std::tuple(-entry.lapCount, entry.HasRetired(), entry.HasRetired() ? -entry.totalTime : entry.totalTime);
    });
    NumberResults(entries);
}

void SessionResultSimulator::SortTimedResults(std::vector<RaceResultEntry>& entries) {
    // A best lap of 0 would otherwise sort as the fastest, hence the flag in front of it.
    std::ranges::stable_sort(
        entries, {}, [](const RaceResultEntry& entry) { return std::pair(entry.bestLapTime <= 0, entry.bestLapTime); });
    NumberResults(entries);
}

void SessionResultSimulator::BuildPerformanceList(const Championship& championship, const Circuit& circuit) {
    // Measured from the lowest tier's minimum, so that the higher series lap faster.
    const float lowest = ChampionshipDefinitionTable::FindByTier(kLowestTier)->ratingMin;
    const float span = championship.GetRatingRangeMax() - lowest;

    performances.clear();
    for (const Team* team : championship.GetTeams()) {
        for (int seat = 0; seat < Team::kDriverCount; ++seat) {
            Driver& driver = team->GetSeatedDriver(seat);
            const Car& car = team->GetCar(seat);
            // With a lowest rating of 10, an average level of 70 and a circuit rating of 60, this
            // is 0.8 * 60 + 0.2 * 50 = 58; against a span of 100 the car is worth 0.58.
            const float level = kAverageLevelWeight * (car.GetAverageLevel() - lowest) +
                                kCircuitRatingWeight * (car.GetCircuitRating(circuit.characteristics) - lowest);
            const float score =
                Math::Clamp01(kDriverWeight * driver.stats.GetRating() + kCarWeight * std::min(level / span, 1.0f) +
                              RandomUtil::RangeFloat(-kScoreNoise, kScoreNoise));
            const float lapMinutes = Math::Lerp(circuit.GetSlowLapMinutes(), circuit.GetFastLapMinutes(), score);
            performances.push_back({Share(driver), score, lapMinutes * 60});
        }
    }
    // This order also decides who draws first on a race's shared retirement budget.
    std::ranges::stable_sort(performances, std::greater(), &CarPerformance::score);
}

std::vector<RaceResultEntry> SessionResultSimulator::BuildTimedSessionResults(const Championship& championship,
                                                                              const RaceWeekend& weekend) const {
    const float offset = GetCompoundOffset(weekend, SessionType::Timed);
    std::vector<RaceResultEntry> entries;
    for (const CarPerformance& performance : performances) {
        const float lapTime = performance.lapTime + offset + DrawLapNoise();
        const TimedRunning running =
            DrawTimedRunning(championship.rules, championship.rules.timedSessionLength, lapTime);
        RaceResultEntry& entry = AppendResult(entries, performance.driver);
        entry.totalTime = running.seconds;
        // A car with no laps gets a best lap of 0, which SortTimedResults puts last.
        entry.lapCount = std::max(Math::RoundToInt(running.laps), 0);
        entry.bestLapTime = entry.lapCount > 0 ? lapTime : 0;
    }
    SortTimedResults(entries);
    for (RaceResultEntry& entry : entries) entry.gridPosition = entry.position;
    return entries;
}

std::vector<RaceResultEntry> SessionResultSimulator::BuildRaceResults(const RaceWeekend& weekend) const {
    const float offset = GetCompoundOffset(weekend, SessionType::Race);
    const int laps = DesignData::GetLapCount(weekend.circuit->lengthMiles);
    RetirementBudget budget{DrawBudget(kCrashThresholds), DrawBudget(kFailureThresholds)};

    std::vector<RaceResultEntry> entries;
    for (const CarPerformance& performance : performances) {
        // Looked up by driver because the two lists differ in order: performances go by score,
        // qualifying by best lap with its own noise.
        const RaceResultEntry* qualified = qualifying.FindEntry(*performance.driver);
        if (!qualified) {
            Log::ErrorFormat("{} cannot race without having qualified.", performance.driver->name);
            break;
        }
        RaceResultEntry& entry = AppendResult(entries, performance.driver);
        entry.gridPosition = qualified->position;
        entry.totalTime = static_cast<float>(entry.gridPosition);  // Each place on the grid costs a second.
        DriveRace(entry, performance.lapTime + offset, laps, budget);
    }
    SortRaceResults(entries);
    return entries;
}

}  // namespace undercut
