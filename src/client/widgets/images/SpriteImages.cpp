/*
 * Four behaviours that turn a model value into a sprite on the one image wired by their shared
 * base. The two for part types look the sprite up in SpriteLibrary and switch the image object off
 * for None. The two for car modes map the value to an icon name in a static GetSprite, which can
 * also be called without an instance.
 */
#include "client/widgets/images/SpriteImages.h"

#include "client/ui/SpriteLibrary.h"
#include "engine/Ui.h"
#include "model/car/CarPart.h"
#include "model/race/cars/RaceCar.h"
#include "model/race/costs/CarTimeCosts.h"

namespace undercut {

REGISTER_BEHAVIOUR(StaticIconImage);
REGISTER_BEHAVIOUR(SpriteKeyImage);
REGISTER_BEHAVIOUR(SpriteLibraryImage);
REGISTER_BEHAVIOUR(SpriteByKeyImage);

void SpriteChooser::Wire(Fields& fields) {
    WIRE(fields, image);
}

void StaticIconImage::SetIconIndex(CarPartType type) {
    image->SetActive(type != CarPartType::None);
    // The old sprite stays on the hidden image, so that no lookup is made for None; the next real
    // type replaces it and shows the image again.
    if (type != CarPartType::None)
        image->SetSprite(SpriteLibrary::Get(SpriteCategory::Symbols, CarPart::GetIconSpriteName(type)));
}

void SpriteKeyImage::SetIconIndex(CarPartType type) {
    image->SetActive(type != CarPartType::None);
    if (type != CarPartType::None)
        image->SetSprite(SpriteLibrary::Get(SpriteCategory::Pictures, CarPart::GetImageSpriteName(type)));
}

const char* SpriteLibraryImage::GetSprite(DrivingStyle style) {
    switch (style) {
        case DrivingStyle::SuperAttack: return "icon:local_fire_department";
        case DrivingStyle::Attack: return "icon:keyboard_double_arrow_up";
        case DrivingStyle::Neutral: return "icon:drag_handle";
        case DrivingStyle::BackUp: return "icon:keyboard_double_arrow_down";
    }
    return "";
}

void SpriteLibraryImage::SetDrivingStyle(DrivingStyle style) {
    image->SetSprite(GetSprite(style));
}
// Takes the car's mode at the time of the call and keeps no link to the car, so it has to be
// called again after the mode changes.
void SpriteLibraryImage::SetFromCar(const RaceCar& car) {
    SetDrivingStyle(car.timeCosts->GetDrivingStyleMode());
}

const char* SpriteByKeyImage::GetSprite(FuelMode mode) {
    switch (mode) {
        case FuelMode::SuperOvertake: return "icon:rocket_launch";
        case FuelMode::Overtake: return "icon:bolt";
        case FuelMode::Medium: return "icon:speed";
        case FuelMode::Low: return "icon:eco";
    }
    return "";
}

void SpriteByKeyImage::SetFuelMode(FuelMode mode) {
    image->SetSprite(GetSprite(mode));
}
void SpriteByKeyImage::SetFromCarFuelMode(const RaceCar& car) {
    SetFuelMode(car.timeCosts->fuel.mode);
}

}  // namespace undercut
