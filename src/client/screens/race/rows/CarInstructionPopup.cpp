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
    RaceInfoPopup::Initialise(newCar);
    const bool superAttack = car->teamCar->IsSlotUnlocked(CarUnlock::SuperAttack);
    At(drivingStyles, DrivingStyle::SuperAttack)->SetActive(superAttack);
    At(drivingStyles, DrivingStyle::Attack)->SetActive(!superAttack);
    const bool superOvertake = car->teamCar->IsSlotUnlocked(CarUnlock::SuperOvertake);
    At(engineModes, FuelMode::SuperOvertake)->SetActive(superOvertake);
    At(engineModes, FuelMode::Overtake)->SetActive(!superOvertake);

    ShowStyle(car->timeCosts->GetDrivingStyleMode());
    ShowEngineMode(car->timeCosts->fuel.mode);
}

void CarInstructionPopup::Open() {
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
    if (shownStyle != costs.GetDrivingStyleMode()) ShowStyle(costs.GetDrivingStyleMode());
    if (shownMode != costs.fuel.mode) ShowEngineMode(costs.fuel.mode);
    lockedNotice->SetActive(costs.fuel.modeLocked);
    for (const auto& toggle : engineModes) toggle->SetInteractable(!costs.fuel.modeLocked);
}

void CarInstructionPopup::ShowStyle(DrivingStyle style) {
    shownStyle = style;
    At(drivingStyles, style)->SetIsOnWithoutNotify(true);
    styleIcon->SetDrivingStyle(style);
    GameUtility::SetEnumText(styleText, style);
}

void CarInstructionPopup::ShowEngineMode(FuelMode mode) {
    shownMode = mode;
    At(engineModes, mode)->SetIsOnWithoutNotify(true);
    engineIcon->SetFuelMode(mode);
    GameUtility::SetEnumText(engineText, mode);
}

}  // namespace undercut
