/*
 * Turns a rain level and a sky level into either a text key or a set of named properties on the
 * icon. Both ways ask the current session's venue whether it is dark, so the same weather can read
 * differently from one circuit to another.
 */
#include "client/widgets/race/WeatherIcon.h"

#include <array>

#include "base/Lists.h"
#include "client/scene/venue/VenueStyle.h"
#include "engine/Ui.h"
#include "model/race/session/RaceSession.h"
#include "model/season/circuits/Circuit.h"

namespace undercut {

REGISTER_BEHAVIOUR(WeatherIcon);

namespace {

/// Whether the weekend races at night, under the moon.
bool IsAfterDark() {
    const RaceSession& session = RaceSession::Current();
    // The weekend is tested first, so that the circuit is asked for only when there is one.
    return session.HasWeekend() && VenueStyle::Of(session.GetCircuit().GetNameEnum()).light.afterDark;
}

}  // namespace

const char* WeatherIcon::GetNameKey(RainLevel rain, SkyLevel sky) {
    constexpr std::array kSkyKeys{"Race.Sky.Clear", "Race.Sky.Cloudy", "Race.Sky.Overcast", "Race.Sky.Stormy"};
    constexpr std::array kRainKeys{"Race.Rain.Light", "Race.Rain.Medium", "Race.Rain.Heavy", "Race.Rain.Torrential"};
    // Rain takes precedence over the sky. The list has no entry for None, so Light is shifted to
    // index 0.
    if (rain != RainLevel::None) return At(kRainKeys, ToInt(rain) - ToInt(RainLevel::Light));
    return sky == SkyLevel::Clear && IsAfterDark() ? "Race.Sky.ClearNight" : At(kSkyKeys, sky);
}

void WeatherIcon::Show(RainLevel rain, SkyLevel sky) {
    SetProperty("drops", rain);
    SetProperty("night", IsAfterDark());
    // These overlap: a dry Cloudy sky is both sunny and cloudy, and a clear night sets night and
    // sunny together. Any rain clears sunny and sets cloudy, even under a Clear sky.
    SetProperty("sunny", sky <= SkyLevel::Cloudy && rain == RainLevel::None);
    SetProperty("cloudy", sky != SkyLevel::Clear || rain != RainLevel::None);
    SetProperty("stormy", sky == SkyLevel::Stormy);
}

}  // namespace undercut
