#pragma once

#include <vector>

#include "engine/UiFwd.h"

namespace undercut {

class SessionWeather;
class WeatherIcon;

/// One moment of the forecast: its sky, over the depth of water on the track.
class WeatherForecastEntry : public Behaviour {
public:
    void Wire(Fields& fields) override;
    void Set(const SessionWeather& weather, float progress, float alpha);

private:
    Ref<Slider> curveSlider;
    Ref<WeatherIcon> weatherIcon;
    Ref<CanvasGroup> fade;
};

/// The weather from the start of the session to its end, fading out where the forecast stops.
class WeatherForecastPanel : public Behaviour {
public:
    void Wire(Fields& fields) override;
    void Show(const SessionWeather& weather);

private:
    void ShowTimeLabels();

    std::vector<Ref<WeatherForecastEntry>> entries;
    Ref<Slider> progressSlider;
    std::vector<Ref<Label>> timeLabels;
};

}  // namespace undercut
