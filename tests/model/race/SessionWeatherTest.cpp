/*
 * Drives SessionWeather by session progress from 0 to 1 and checks the levels, the water on the
 * track and the forecast that come out. SetPattern chooses the water curve, Evaluate moves the
 * weather to a progress, and the public fields then hold the result. Two of the forecast tests
 * also set the static GameClock::stepDelta, which outlives a test, so they put in the value they
 * need.
 */
#include "model/race/weather/SessionWeather.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/game/GameClock.h"

namespace undercut {

namespace {

// This pattern is dry at first, turns to light rain at about 0.37 of the session and has more than
// 0.4 of water by 0.6; the numbers expected below rest on that.
constexpr int kRainArrives = 0;

TEST(SessionWeather, SkyValuesFallIntoLevels) {
    const struct {
        float sky;
        RainLevel rain;
        SkyLevel look;
    } cases[] = {
        {0.29f, RainLevel::None, SkyLevel::Clear},        {0.4f, RainLevel::Light, SkyLevel::Cloudy},
        {0.55f, RainLevel::Medium, SkyLevel::Overcast},   {0.95f, RainLevel::Torrential, SkyLevel::Overcast},
        {0.96f, RainLevel::Torrential, SkyLevel::Stormy},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SessionWeather::FirstLevelOf(c.sky), c.rain) << c.sky;
        EXPECT_EQ(SessionWeather::SecondLevelOf(c.sky), c.look) << c.sky;
    }
}

TEST(SessionWeather, RainIsDrawnOnceTheTrackHoldsMoreThanAFilmOfWater) {
    SessionWeather weather;
    for (const auto& [water, drawn] : {std::pair{0.05f, 0.0f}, {0.06f, 0.06f}, {0.8f, 0.8f}}) {
        weather.trackWater = water;
        // Above the threshold the water is passed on unchanged, not rescaled from zero: 0.05 gives
        // 0, but 0.06 gives 0.06.
        EXPECT_EQ(weather.GetRainIntensity(), drawn) << water;
    }
}

TEST(SessionWeather, ADayWithoutAPatternIsDryUnderAnySky) {
    SessionWeather weather;
    weather.SetPattern(1000);
    // Progress 0.5 picks the third of the four entries, so Stormy must show as the look while
    // water and rain stay at nothing.
    weather.fallbackLevels = {SkyLevel::Clear, SkyLevel::Cloudy, SkyLevel::Stormy, SkyLevel::Clear};
    weather.Evaluate(0.5f);
    EXPECT_EQ(weather.secondLevel, SkyLevel::Stormy);
    EXPECT_EQ(weather.trackWater, 0);
    EXPECT_EQ(weather.firstLevel, RainLevel::None);
}

TEST(SessionWeather, TheWettestTrackSoFarIsRememberedOnceItHasDried) {
    constexpr int kDampStart = 8;
    SessionWeather weather;
    weather.SetPattern(kDampStart);
    // The curve is already dry here although it held about 0.4 earlier, so the maximum cannot be
    // read from the present value alone.
    EXPECT_EQ(weather.EvaluateFirstCurve(0.5f), 0);
    EXPECT_NEAR(weather.GetMostWaterUpTo(0.5f), 0.4f, 1e-4f);

    weather.SetPattern(kRainArrives);
    EXPECT_EQ(weather.GetMostWaterUpTo(0.3f), 0) << "rain still to come has not fallen";
    EXPECT_NEAR(weather.GetMostWaterUpTo(0.6f), weather.EvaluateFirstCurve(0.6f), 1e-4f);
}

TEST(SessionWeather, TheForecastFindsTheRainEvenWhileTheClockStands) {
    GameClock::stepDelta = 0;
    SessionWeather weather;
    weather.Randomise();
    // Set after Randomise, so that nothing drawn there can replace the pattern under test.
    weather.SetPattern(kRainArrives);

    weather.Evaluate(0.01f);
    EXPECT_EQ(weather.firstLevel, RainLevel::None);
    EXPECT_EQ(weather.forecastFirstLevel, RainLevel::Light);
    EXPECT_NEAR(weather.forecastPosition, 0.37f, 0.03f);

    weather.Evaluate(0.6f);
    EXPECT_GT(weather.trackWater, 0.4f);
    // A position above 1 lies past the end of the session: no further change was found.
    EXPECT_GT(weather.forecastPosition, 1);
}

TEST(SessionWeather, TheForecastIsReadyBeforeTheSessionMoves) {
    // The race's progress stays at 0 on the grid and until the leader is past the line.
    SessionWeather weather;
    weather.SetPattern(kRainArrives);
    weather.Prepare();
    EXPECT_EQ(weather.forecastFirstLevel, RainLevel::Light);
    EXPECT_NEAR(weather.forecastPosition, 0.37f, 0.03f);

    const float forecast = weather.forecastPosition;
    weather.Evaluate(0);
    EXPECT_EQ(weather.forecastPosition, forecast) << "nothing to look for again until the session moves on";
}

// The forecast looks ahead in small steps, so the rain can come between now and the step that found it: from then on
// it must look for the rain to stop, and the top bar must not say that the rain stops when it has just begun.
TEST(SessionWeather, TheForecastAlwaysLooksForTheOtherWeather) {
    SessionWeather weather;
    weather.SetPattern(kRainArrives);
    for (int step = 1; step <= 10000; ++step) {
        weather.Evaluate(static_cast<float>(step) / 10000);
        if (weather.forecastPosition > 1) continue;
        // Exactly one of the two may be dry: with no rain now the forecast must be rain, and with
        // rain now it must be dry.
        ASSERT_NE(weather.firstLevel == RainLevel::None, weather.forecastFirstLevel == RainLevel::None)
            << "at " << static_cast<float>(step) / 10000 << " with the forecast at " << weather.forecastPosition;
    }
}

TEST(SessionWeather, TheForecastDoesNotDependOnTheGameSpeed) {
    std::vector<float> forecasts;
    for (const float stepSeconds : {0.0f, 1.0f / 30, 0.5f}) {
        GameClock::stepDelta = stepSeconds;
        SessionWeather weather;
        weather.Randomise();
        weather.SetPattern(kRainArrives);
        weather.Evaluate(0.01f);
        forecasts.push_back(weather.forecastPosition);
    }
    GameClock::stepDelta = 0;
    for (const float forecast : forecasts) EXPECT_NEAR(forecast, forecasts.front(), 0.002f);
}

}  // namespace

}  // namespace undercut
