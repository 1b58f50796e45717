#pragma once

#include "model/ModelObject.h"
#include "model/race/weather/WeatherTypes.h"

#include <array>

namespace undercut {

class Archive;
struct WeatherPattern;

/// The weather of one session: a pattern played out over the session's progress (0 to 1), or else a dry day.
class SessionWeather : public ModelObject {
public:
    static constexpr int kNoPattern = -1;

    /// What the first tenth of the session looks like.
    struct Summary {
        SkyLevel second = SkyLevel::Clear;
        RainLevel first = RainLevel::None;
    };

    static RainLevel FirstLevelOf(float sky);
    static SkyLevel SecondLevelOf(float sky);
    static float SkyValueOf(SkyLevel level);
    static SkyLevel RandomFallbackLevel();

    // Choosing the weather.
    void Clear();
    /// An index outside the library leaves the day dry.
    void SetPattern(int index);
    void PickRandomPattern();
    /// Draws the cloud of a day without a pattern.
    void Randomise();

    // Running it.
    void Prepare();
    void Evaluate(float progress);

    /// How hard the race scene draws the rain: the track water, once there is more than a film of it.
    float GetRainIntensity() const;

    // Looking ahead.
    bool HasPattern() const { return GetPattern() != nullptr; }
    /// The track water at a moment of the session.
    float EvaluateFirstCurve(float progress) const;
    /// The most water the track has held from the session's start up to a moment of it.
    float GetMostWaterUpTo(float progress) const;
    RainLevel GetFirstLevelAt(float progress) const;
    SkyLevel GetSecondLevelAt(float progress) const;
    /// Seconds of the running session until the rain starts or stops.
    float GetTimeToForecast() const;
    Summary GetOpeningSummary() const;

    void Serialise(Archive& archive) override;

    float trackWater = 0;  // 0 dry to 1 fully wet.
    float sky = 0;         // 0 clear to 1 storm; it rains from 0.4 up.
    float wetness = 0;     // The strength of the rain, 0 to 1.
    RainLevel firstLevel = RainLevel::None;
    SkyLevel secondLevel = SkyLevel::Clear;
    std::array<SkyLevel, 4> fallbackLevels{};
    int patternIndex = kNoPattern;
    float forecastPosition = 0;  // The progress at which the rain next starts or stops; above 1 when it never does.
    RainLevel forecastFirstLevel = RainLevel::None;
    SkyLevel forecastSecondLevel = SkyLevel::Clear;

private:
    const WeatherPattern* GetPattern() const;
    void EvaluateDryDay(float progress);
    void UpdateForecast(const WeatherPattern& pattern, float progress);
};

}  // namespace undercut
