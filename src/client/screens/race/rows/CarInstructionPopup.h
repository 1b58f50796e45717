#pragma once

#include <optional>

#include "client/screens/race/rows/RaceInfoPopup.h"
#include "model/race/costs/CarInstructions.h"

namespace undercut {

class SpriteByKeyImage;
class SpriteLibraryImage;

/// Changes a car's driving style and engine mode without leaving the track. Its openers show the present ones.
class CarInstructionPopup : public RaceInfoPopup {
public:
    void Wire(Fields& fields) override;
    void Initialise(DriverCar& newCar) override;
    void Open() override;
    void Dismiss() override;

protected:
    void Awake() override;
    void Update() override;

private:
    /// Shows the choices that the car's unlocks and present instructions allow.
    void OfferChoices();
    void ShowStyle(DrivingStyle style);
    void ShowEngineMode(FuelMode mode);

    Ref<Button> engineButton;  // A second opener, resting with the first while the panel is open.
    Ref<SpriteLibraryImage> styleIcon;
    Ref<Label> styleText;
    Ref<SpriteByKeyImage> engineIcon;
    Ref<Label> engineText;
    Ref<Label> doneText;
    Ref<GameObject> lockedNotice;
    std::vector<Ref<Toggle>> drivingStyles;  // By style.
    std::vector<Ref<Toggle>> engineModes;    // By mode.
    std::optional<DrivingStyle> shownStyle;
    std::optional<FuelMode> shownMode;
};

}  // namespace undercut
