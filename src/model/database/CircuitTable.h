#pragma once

#include <array>
#include <span>
#include <string_view>

#include "model/database/CountryCode.h"
#include "model/database/Venue.h"

namespace undercut {

/// One layout of a venue.
struct CircuitDefinition {
    std::string_view venueName;  // Shared by all layouts of the venue; not for display.
    int id;                      // 0..49, not the row position.
    CountryCode countryCode;
    std::string_view imageName;
    std::string_view sceneName;
    int variant;  // The layout's number within its venue, from 0.
    float lengthMiles;
    int targetSecondSetting;       // The ideal aero set-up, 0..4.
    int targetFirstSetting;        // The ideal gearing, 0..2.
    int statisticA;                // Corners a lap.
    int statisticB;                // Percent of the lap at full throttle.
    std::array<int, 6> ratings;    // How much each performance kind matters, 0..3.
    std::array<int, 3> compounds;  // TyreCompoundType values of the three dry choices.
    int firstCharacteristic;       // Tyre wear, 0..4.
    int secondCharacteristic;      // Fuel burn, 0..4.
    float incidentChance;          // That an incident neutralises the session.
    float stoppageChance;          // That a neutralisation is a stoppage rather than a safety car.
    bool specialEventEligible;     // Whether weekends here may be given random weather.
    Venue nameEnum;
};

/// The 50 circuits, grouped by venue.
class CircuitTable {
public:
    CircuitTable();

    const CircuitDefinition* FindById(int id) const;

    std::span<const CircuitDefinition> rows;
};

}  // namespace undercut
