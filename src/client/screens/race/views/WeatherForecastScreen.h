#pragma once

#include <array>

#include "client/screens/race/views/RaceViewScreen.h"

namespace undercut {

class WeatherForecastPanel;
class WeatherIcon;

/// The weather now and to come, and which tyres the water on the track asks for.
class WeatherForecastScreen : public RaceViewScreen {
public:
    /// False, doing nothing, before the session has started.
    static bool Open();

    void Wire(Fields& fields) override;
    void Show() override;

private:
    void ShowTreads();

    Ref<WeatherForecastPanel> panel;
    Ref<WeatherIcon> weatherIcon;
    Ref<Label> skyText, waterText;
    Ref<Image> waterRing;
    std::array<Ref<GameObject>, 3> treadRows;  // By tread.
    std::array<Ref<Label>, 3> rangeTexts;      // By tread: the water that each is made for.
    Ref<GameObject> stationHint;
};

}  // namespace undercut
