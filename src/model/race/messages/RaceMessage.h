#pragma once

#include "base/Ref.h"
#include "model/race/messages/RadioCategory.h"

#include <string>

namespace undercut {

class Archive;
class DriverCar;

/// The icon of a radio message.
enum class RadioIcon { Tyres = 0, Fuel = 1, Repair = 2, Weather = 3, General = 4, None = 5 };

/// The layout of the popup that shows a message of the general queue.
enum class RacePopupStyle {
    Plain = 0,
    TyreCliff = 1,
    TyreAdvice = 2,
    Refuel = 3,
    EngineMode = 4,
    CarFailure = 5,
    Neutralisation = 6,
};

/// A call on the team radio about one of the player's cars.
struct RaceMessage {
    /// Picks the wording of a call about the car's own driver.
    static RaceMessage Create(DriverCar& car, RadioCategory category, RadioIcon icon = RadioIcon::General,
                              RacePopupStyle style = RacePopupStyle::Plain);

    void Serialise(Archive& archive);

    std::string text;
    Ref<DriverCar> car;
    RacePopupStyle popupStyle = RacePopupStyle::Plain;
    RadioIcon iconKind = RadioIcon::None;
};

}  // namespace undercut
