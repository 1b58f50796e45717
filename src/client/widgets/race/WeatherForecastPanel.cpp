/*
 * Draws a session's weather as a row of entries spread evenly from its start to its end. Show
 * reads the session's progress once, then gives each entry its own moment and opacity, and the
 * entry looks up the sky, rain and curve for that moment. Nothing here refreshes itself, so Show
 * has to be called again as the session advances.
 */
#include "client/widgets/race/WeatherForecastPanel.h"

#include "base/Lists.h"
#include "base/Math.h"
#include "client/ui/ScreenKit.h"
#include "client/widgets/race/WeatherIcon.h"
#include "model/car/upgrades/UpgradeManager.h"
#include "model/database/GameConstants.h"
#include "model/game/Game.h"
#include "model/race/session/RaceSession.h"
#include "model/race/weather/SessionWeather.h"
#include "model/text/TextArgs.h"

namespace undercut {

REGISTER_BEHAVIOUR(WeatherForecastEntry);
REGISTER_BEHAVIOUR(WeatherForecastPanel);

void WeatherForecastEntry::Wire(Fields& fields) {
    WIRE(fields, curveSlider, weatherIcon, fade);
}

void WeatherForecastEntry::Set(const SessionWeather& weather, float progress, float alpha) {
    fade->SetAlpha(alpha);
    weatherIcon->Show(weather.GetFirstLevelAt(progress), weather.GetSecondLevelAt(progress));
    GameUtility::SetSliderNormalisedValue(curveSlider, weather.EvaluateFirstCurve(progress));
}

void WeatherForecastPanel::Wire(Fields& fields) {
    WIRE(fields, entries, progressSlider, timeLabels);
}

void WeatherForecastPanel::Show(const SessionWeather& weather) {
    constexpr float kNearestForecastAlpha = 0.5f;
    const int steps = Game::Current().upgrades->IsCompleted(UpgradeId::WeatherStation)
                          ? GameConstants::forecastEntriesUpgraded
                          : GameConstants::forecastEntries;
    const float now = RaceSession::Current().GetProgress();
    GameUtility::SetSliderNormalisedValue(progressSlider, now);

    int stepsLeft = steps;
    for (int i = 0; i < Count(entries); ++i) {
        // The first entry stands at 0 and the last at 1; five entries fall at 0, 0.25, 0.5, 0.75
        // and 1.
        const float progress = static_cast<float>(i) / static_cast<float>(Count(entries) - 1);
        // Moments already past are opaque. From now on the opacity falls in equal steps: with 4
        // steps the entries get 0.5, 0.375, 0.25, 0.125 and then 0. The count drops only in the
        // branch for entries still ahead, so past ones use up none of the forecast.
        const float alpha =
            progress < now ? 1 : kNearestForecastAlpha * static_cast<float>(stepsLeft--) / static_cast<float>(steps);
        // Beyond the forecast's reach stepsLeft goes negative, so the opacity is held at 0.
        entries[i]->Set(weather, progress, std::max(alpha, 0.0f));
    }
    ShowTimeLabels();
}

void WeatherForecastPanel::ShowTimeLabels() {
    const RaceSession& session = RaceSession::Current();
    const float length = session.IsRace() ? static_cast<float>(session.totalLaps)
                                          : GameUtility::SecondsToMinutes(session.GetTotalTime());
    for (int i = 0; i < Count(timeLabels); ++i) {
        // Labels share the entries' even spacing: five of them over a 60-lap race read 0, 15, 30,
        // 45 and 60. The number must be set before SetText, which fills it into the text.
        TextArgs::number = Math::RoundToInt(length * static_cast<float>(i) / static_cast<float>(Count(timeLabels) - 1));
        LocalisedText::SetText(session.IsRace() ? "Race.Forecast.Lap" : "Race.Forecast.Minutes", timeLabels[i]);
    }
}

}  // namespace undercut
