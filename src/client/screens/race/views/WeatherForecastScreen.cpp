/*
 * Shows the session's weather as it stands when the screen opens: the forecast, the sky, and the
 * water on the track as both a number and a ring. `ShowTreads` adds the range of water that each
 * tread is made for and marks the current tread. `Open` checks for a running session first,
 * because `Show` reads the session's weather directly.
 */
#include "client/screens/race/views/WeatherForecastScreen.h"

#include "base/Lists.h"
#include "client/ui/ScreenKit.h"
#include "client/ui/navigation/ScreenNames.h"
#include "client/ui/navigation/UiManager.h"
#include "client/widgets/race/WeatherForecastPanel.h"
#include "client/widgets/race/WeatherIcon.h"
#include "model/car/upgrades/UpgradeManager.h"
#include "model/game/Game.h"
#include "model/race/pit/PitStrategy.h"
#include "model/race/session/RaceSession.h"
#include "model/race/tuning/DesignData.h"
#include "model/race/weather/SessionWeather.h"
#include "model/text/TextArgs.h"

namespace undercut {

REGISTER_BEHAVIOUR(WeatherForecastScreen);

bool WeatherForecastScreen::Open() {
    if (!RaceSession::Current().HasState()) return false;
    UiManager::get_Instance().ShowScreen(Screens::kWeatherForecast);
    return true;
}

void WeatherForecastScreen::Wire(Fields& fields) {
    RaceViewScreen::Wire(fields);
    WIRE(fields, panel, weatherIcon, skyText, waterText, waterRing, treadRows, rangeTexts, stationHint);
}

void WeatherForecastScreen::Show() {
    RaceViewScreen::Show();
    const SessionWeather& weather = *RaceSession::Current().weather;
    panel->Show(weather);
    weatherIcon->Show(weather.firstLevel, weather.secondLevel);
    LocalisedText::SetText(WeatherIcon::GetNameKey(weather.firstLevel, weather.secondLevel), skyText);
    waterText->SetText(GameUtility::FormatPercent(false, false, weather.trackWater, 0));
    waterRing->SetFill(weather.trackWater);
    ShowTreads();

    const Game& game = Game::Current();
    // The hint appears only outside single events and while the weather station is not completed.
    // The single-event test comes first, so `upgrades` is not touched in such a game.
    stationHint->SetActive(!game.IsSingleEvent() && !game.upgrades->IsCompleted(UpgradeId::WeatherStation));
    PlayInterfaceSound();
}

void WeatherForecastScreen::ShowTreads() {
    const TyreSettings& tyres = DesignData::Current().Tyre;
    // The order slick, light, heavy has to match `treadRows`, `rangeTexts` and the numbers of the
    // tread enum, because one index serves them all. In each pair x is the lower limit and y the
    // upper.
    const std::array ranges{Vector2{tyres.MinSlickTreadSurfaceWaterRange, tyres.MaxSlickTreadSurfaceWaterRange},
                            Vector2{tyres.MinLightTreadSurfaceWaterRange, tyres.MaxLightTreadSurfaceWaterRange},
                            Vector2{tyres.MinHeavyTreadSurfaceWaterRange, tyres.MaxHeavyTreadSurfaceWaterRange}};
    for (int tread = 0; tread < Count(treadRows); ++tread) {
        treadRows[tread]->SetProperty("waterRange", ranges[tread]);
        // Written as the tyre cards of the pit screen write it.
        TextArgs::number = Math::RoundToInt(100 * ranges[tread].x);
        // The limits are shares, shown as whole percentages: 0.25 to 0.6 is written with 25 and
        // 60. Both arguments are shared and overwritten for each row, so the text is set within
        // the same pass.
        TextArgs::number2 = Math::RoundToInt(100 * ranges[tread].y);
        LocalisedText::SetText("PitWall.Tyre.WaterRange", rangeTexts[tread]);
        // Set on the other rows too, so that a row marked at an earlier showing loses its mark.
        treadRows[tread]->SetProperty("highlighted", tread == ToInt(PitStrategy::GetCurrentTread()));
    }
}

}  // namespace undercut
