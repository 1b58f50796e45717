/*
 * Lets the player pick a car's driving style and engine mode, and keeps the icons, texts and
 * toggles in step with what the car really runs. A toggle writes the choice into the car's
 * timeCosts. Update then notices that it differs from shownStyle or shownMode and redraws, so
 * choices made elsewhere take the same path. OfferChoices decides which toggles are visible, on
 * opening and after each change.
 */
#include "client/screens/race/rows/CarInstructionPopup.h"

#include "base/Lists.h"
#include "client/ui/ScreenKit.h"
#include "client/widgets/images/SpriteImages.h"
#include "model/car/Car.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/costs/CarTimeCosts.h"

namespace undercut {

REGISTER_BEHAVIOUR(CarInstructionPopup);

void CarInstructionPopup::Wire(Fields& fields) {
    RaceInfoPopup::Wire(fields);
    WIRE(fields, engineButton, styleIcon, styleText, engineIcon, engineText, lockedNotice, drivingStyles, engineModes,
         doneText);
}

void CarInstructionPopup::Awake() {
    RaceInfoPopup::Awake();
    engineButton->OnClick(*this, [this] { Open(); });
    // The index is cast straight to the enum, so the toggles must be wired in the order of the
    // enum's values. The same holds for the engine modes below. Only switching on sets a mode, as
    // the toggle being switched off has nothing to say.
    for (int i = 0; i < Count(drivingStyles); ++i) {
        drivingStyles[i]->OnChanged(*this, [this, i](bool isOn) {
            if (isOn) car->timeCosts->drivingStyle.SetMode(static_cast<DrivingStyle>(i));
        });
    }
    for (int i = 0; i < Count(engineModes); ++i) {
        engineModes[i]->OnChanged(*this, [this, i](bool isOn) {
            if (isOn) car->timeCosts->fuel.SetMode(static_cast<FuelMode>(i));
        });
    }
}

void CarInstructionPopup::Initialise(DriverCar& newCar) {
    // The base goes first because the lines after it already read car.
    RaceInfoPopup::Initialise(newCar);
    ShowStyle(car->timeCosts->GetDrivingStyleMode());
    ShowEngineMode(car->timeCosts->fuel.mode);
}

void CarInstructionPopup::Open() {
    // Runs before the base opens the panel, while IsOpen() is still false, so an ordinary choice
    // that was kept visible last time can now be hidden.
    OfferChoices();
    RaceInfoPopup::Open();
    LocalisedText::SetText(ResumesOnDismiss() ? "Race.Orders.Resume" : "Common.Close", doneText);
    engineButton->SetInteractable(false);
}

void CarInstructionPopup::Dismiss() {
    RaceInfoPopup::Dismiss();
    engineButton->SetInteractable(true);
}

void CarInstructionPopup::Update() {
    RaceInfoPopup::Update();
    if (!car) return;
    // The garage and the automatic fuel saving change them too.
    const CarTimeCosts& costs = *car->timeCosts;
    // An empty optional differs from every value, so a style or mode not shown yet is drawn here
    // as well.
    if (shownStyle != costs.GetDrivingStyleMode()) ShowStyle(costs.GetDrivingStyleMode());
    if (shownMode != costs.fuel.mode) ShowEngineMode(costs.fuel.mode);
    lockedNotice->SetActive(costs.fuel.modeLocked);
    // The lock covers the engine modes alone; driving styles can still be changed.
    for (const auto& toggle : engineModes) toggle->SetInteractable(!costs.fuel.modeLocked);
}

void CarInstructionPopup::OfferChoices() {
    // An unlocked choice takes the place of the ordinary one, which stays beside it only while the car runs it: the
    // grid and the qualifying lap give the ordinary one to every car. While the panel is open nothing is taken away
    // from under the player's finger.
    const auto offer = [this](Toggle& ordinary, Toggle& special, bool unlocked, bool inUse) {
        // Say SuperAttack is unlocked and the car runs Attack: both toggles show. If the player
        // then picks another style, inUse turns false, but Attack stays because the panel is open
        // and it was already active. The next opening hides it.
        ordinary.SetActive(!unlocked || inUse || (IsOpen() && ordinary.IsActiveSelf()));
        special.SetActive(unlocked);
    };
    const CarTimeCosts& costs = *car->timeCosts;
    offer(*At(drivingStyles, DrivingStyle::Attack), *At(drivingStyles, DrivingStyle::SuperAttack),
          car->teamCar->IsSlotUnlocked(CarUnlock::SuperAttack), costs.GetDrivingStyleMode() == DrivingStyle::Attack);
    offer(*At(engineModes, FuelMode::Overtake), *At(engineModes, FuelMode::SuperOvertake),
          car->teamCar->IsSlotUnlocked(CarUnlock::SuperOvertake), costs.fuel.mode == FuelMode::Overtake);
}

void CarInstructionPopup::ShowStyle(DrivingStyle style) {
    shownStyle = style;
    OfferChoices();
    // Set without notifying, since this only mirrors the car's state and must not write the style
    // back through OnChanged.
    At(drivingStyles, style)->SetIsOnWithoutNotify(true);
    styleIcon->SetDrivingStyle(style);
    GameUtility::SetEnumText(styleText, style);
}

void CarInstructionPopup::ShowEngineMode(FuelMode mode) {
    // Recorded before drawing, so Update does not draw the same mode again on the next pass.
    shownMode = mode;
    OfferChoices();
    At(engineModes, mode)->SetIsOnWithoutNotify(true);
    engineIcon->SetFuelMode(mode);
    GameUtility::SetEnumText(engineText, mode);
}

}  // namespace undercut
