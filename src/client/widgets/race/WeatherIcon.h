#pragma once

#include "engine/UiFwd.h"
#include "model/race/weather/WeatherTypes.h"

namespace undercut {

/// The sky, and how hard it is raining; at a night race the moon stands in for the sun.
class WeatherIcon : public Behaviour {
public:
    /// The text key of a word or two for that weather at the weekend's venue.
    static const char* GetNameKey(RainLevel rain, SkyLevel sky);

    void Show(RainLevel rain, SkyLevel sky);
};

}  // namespace undercut
