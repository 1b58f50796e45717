/*
 * Builds a radio message from a category and a car, its text picked for that car's driver, and
 * stores it.
 */
#include "model/race/messages/RaceMessage.h"

#include "base/Archive.h"
#include "model/people/drivers/Driver.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/messages/MessageTemplateTable.h"

namespace undercut {

RaceMessage RaceMessage::Create(DriverCar& car, RadioCategory category, RadioIcon icon, RacePopupStyle style) {
    return {MessageTemplateTable::PickText(category, car.driver), &car, style, icon};
}

void RaceMessage::Serialise(Archive& archive) {
    archive("text", text)("car", car);
    // Each call names the last enumerator, so it must follow when the enum grows.
    archive.Enum("popupStyle", popupStyle, RacePopupStyle::Neutralisation);
    archive.Enum("iconKind", iconKind, RadioIcon::None);
}

}  // namespace undercut
