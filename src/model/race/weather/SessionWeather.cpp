#include "model/race/weather/SessionWeather.h"

#include <algorithm>

#include "base/Archive.h"
#include "base/Math.h"
#include "base/MathUtility.h"
#include "base/Random.h"
#include "base/RandomUtil.h"
#include "model/race/session/RaceSession.h"
#include "model/race/weather/WeatherPattern.h"

namespace undercut {

namespace {

constexpr float kRainingSky = 0.4f;
constexpr float kNoForecast = 1.5f;
constexpr float kForecastStep = 1.0f / 1000;  // Of the session: the forecast is good to a tenth of a lap or so.

}  // namespace

RainLevel SessionWeather::FirstLevelOf(float sky) {
    if (sky < kRainingSky) return RainLevel::None;
    if (sky < 0.55f) return RainLevel::Light;
    if (sky < 0.7f) return RainLevel::Medium;
    return sky < 0.95f ? RainLevel::Heavy : RainLevel::Torrential;
}

SkyLevel SessionWeather::SecondLevelOf(float sky) {
    if (sky < 0.3f) return SkyLevel::Clear;
    if (sky < 0.5f) return SkyLevel::Cloudy;
    return static_cast<double>(sky) < 0.95 ? SkyLevel::Overcast : SkyLevel::Stormy;
}

float SessionWeather::SkyValueOf(SkyLevel level) {
    switch (level) {
        case SkyLevel::Cloudy: return 0.3f;
        case SkyLevel::Overcast: return 0.5f;
        case SkyLevel::Stormy: return 0.95f;
        default: return 0;
    }
}

SkyLevel SessionWeather::RandomFallbackLevel() {
    const float draw = RandomUtil::Value();
    if (draw < 0.65f) return SkyLevel::Clear;
    return draw < 0.97f ? SkyLevel::Cloudy : SkyLevel::Overcast;
}

void SessionWeather::Clear() {
    patternIndex = kNoPattern;
    trackWater = wetness = forecastPosition = 0;
    firstLevel = forecastFirstLevel = RainLevel::None;
    secondLevel = forecastSecondLevel = SkyLevel::Clear;
}

void SessionWeather::SetPattern(int index) {
    patternIndex = index;
    if (HasPattern()) Prepare();
}

void SessionWeather::PickRandomPattern() {
    SetPattern(Random::Range(0, WeatherPatternLibrary::Get().GetCount()));
}

void SessionWeather::Randomise() {
    for (SkyLevel& level : fallbackLevels) level = RandomFallbackLevel();
    Evaluate(0);
}

void SessionWeather::Prepare() {
    // A day that was first drawn as dry has its forecast parked beyond the end of the session.
    forecastPosition = 0;
    Evaluate(0);
}

void SessionWeather::Evaluate(float progress) {
    const WeatherPattern* pattern = GetPattern();
    if (!pattern) {
        EvaluateDryDay(progress);
        return;
    }
    trackWater = pattern->GetTrackWater(progress);
    sky = pattern->GetSky(progress);
    firstLevel = FirstLevelOf(sky);
    secondLevel = SecondLevelOf(sky);
    wetness = GameUtility::Remap(sky, kRainingSky, 1, 0, 1);
    UpdateForecast(*pattern, Math::Clamp01(progress));
}

void SessionWeather::EvaluateDryDay(float progress) {
    trackWater = wetness = 0;
    firstLevel = forecastFirstLevel = RainLevel::None;
    secondLevel = GetSecondLevelAt(progress);
    sky = SkyValueOf(secondLevel);
    forecastSecondLevel = SkyLevel::Clear;
    forecastPosition = kNoForecast;
}

void SessionWeather::UpdateForecast(const WeatherPattern& pattern, float progress) {
    // Look again once now has caught up with the forecast, or once the change that it found has come already, between
    // now and the step that found it. A session's first look is at progress 0, before it moves: a race stays at 0 on
    // the grid and until its leader is past the line.
    const bool raining = sky >= kRainingSky;
    const bool changeHasCome = forecastPosition <= 1 && (forecastFirstLevel != RainLevel::None) == raining;
    if (forecastPosition > progress && !changeHasCome) return;

    // The search starts from now, in steps of the session's progress (never of the frame's time, which would make
    // the forecast depend on the game's speed).
    forecastPosition = progress;
    float skyAhead = 0;
    while (forecastPosition <= 1) {
        forecastPosition += kForecastStep;
        skyAhead = pattern.GetSky(forecastPosition);
        if ((skyAhead >= kRainingSky) != raining) break;
    }
    forecastFirstLevel = FirstLevelOf(skyAhead);
    forecastSecondLevel = SecondLevelOf(skyAhead);
}

float SessionWeather::GetRainIntensity() const {
    constexpr float kFilm = 0.05f;
    return trackWater > kFilm ? trackWater : 0;
}

float SessionWeather::EvaluateFirstCurve(float progress) const {
    const WeatherPattern* pattern = GetPattern();
    return pattern ? pattern->GetTrackWater(progress) : 0;
}

float SessionWeather::GetMostWaterUpTo(float progress) const {
    constexpr int kSteps = 100;  // A pattern's keys lie on whole hundredths of the session.
    const WeatherPattern* pattern = GetPattern();
    if (!pattern) return 0;
    const float end = Math::Clamp01(progress);
    float most = pattern->GetTrackWater(end);
    for (int i = 0; static_cast<float>(i) < end * kSteps; ++i)
        most = std::max(most, pattern->GetTrackWater(static_cast<float>(i) / kSteps));
    return most;
}

RainLevel SessionWeather::GetFirstLevelAt(float progress) const {
    const WeatherPattern* pattern = GetPattern();
    return pattern ? FirstLevelOf(pattern->GetSky(progress)) : RainLevel::None;
}

SkyLevel SessionWeather::GetSecondLevelAt(float progress) const {
    if (const WeatherPattern* pattern = GetPattern()) return SecondLevelOf(pattern->GetSky(progress));
    return fallbackLevels.at(Math::RoundToInt(static_cast<float>(fallbackLevels.size() - 1) * Math::Clamp01(progress)));
}

float SessionWeather::GetTimeToForecast() const {
    RaceSession& session = RaceSession::Current();
    return (forecastPosition - session.GetProgress()) * session.GetExpectedLength();
}

SessionWeather::Summary SessionWeather::GetOpeningSummary() const {
    if (const WeatherPattern* pattern = GetPattern()) {
        constexpr int kSamples = 10;
        float sum = 0;
        for (int i = 0; i < kSamples; ++i) sum += pattern->GetSky(static_cast<float>(i) * 0.01f);
        return {SecondLevelOf(sum / kSamples), FirstLevelOf(sum / kSamples)};
    }
    int cloud = 0;
    for (const SkyLevel level : fallbackLevels) cloud += static_cast<int>(level);
    return {cloud >= std::ssize(fallbackLevels) ? SkyLevel::Stormy : SkyLevel::Clear, RainLevel::None};
}

const WeatherPattern* SessionWeather::GetPattern() const {
    return patternIndex == kNoPattern ? nullptr : WeatherPatternLibrary::Get().GetPattern(patternIndex);
}

void SessionWeather::Serialise(Archive& archive) {
    archive("trackWater", trackWater)("sky", sky)("wetness", wetness)("fallbackLevels", fallbackLevels);
    archive("patternIndex", patternIndex)("forecastPosition", forecastPosition);
    archive.Enum("firstLevel", firstLevel, RainLevel::Torrential);
    archive.Enum("secondLevel", secondLevel, SkyLevel::Stormy);
    archive.Enum("forecastFirstLevel", forecastFirstLevel, RainLevel::Torrential);
    archive.Enum("forecastSecondLevel", forecastSecondLevel, SkyLevel::Stormy);
}

UNDERCUT_SAVED_TYPE(SessionWeather);

}  // namespace undercut
