#include "client/widgets/race/WeatherIcon.h"

#include <array>

#include "base/Lists.h"
#include "engine/Ui.h"

namespace undercut {

REGISTER_BEHAVIOUR(WeatherIcon);

const char* WeatherIcon::GetNameKey(RainLevel rain, SkyLevel sky) {
    constexpr std::array kSkyKeys{"Race.Sky.Clear", "Race.Sky.Cloudy", "Race.Sky.Overcast", "Race.Sky.Stormy"};
    constexpr std::array kRainKeys{"Race.Rain.Light", "Race.Rain.Medium", "Race.Rain.Heavy", "Race.Rain.Torrential"};
    return rain == RainLevel::None ? At(kSkyKeys, sky) : At(kRainKeys, ToInt(rain) - ToInt(RainLevel::Light));
}

void WeatherIcon::Show(RainLevel rain, SkyLevel sky) {
    SetProperty("drops", rain);
    SetProperty("sunny", sky <= SkyLevel::Cloudy && rain == RainLevel::None);
    SetProperty("cloudy", sky != SkyLevel::Clear || rain != RainLevel::None);
    SetProperty("stormy", sky == SkyLevel::Stormy);
}

}  // namespace undercut
