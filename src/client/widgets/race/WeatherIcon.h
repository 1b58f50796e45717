#pragma once

#include "engine/UiFwd.h"
#include "model/race/weather/WeatherTypes.h"

namespace undercut {

/// The sky, and how hard it is raining.
class WeatherIcon : public Behaviour {
public:
    /// The text key of a word or two for that weather.
    static const char* GetNameKey(RainLevel rain, SkyLevel sky);

    void Show(RainLevel rain, SkyLevel sky);
};

}  // namespace undercut
