#pragma once

#include "client/ui/navigation/ScreenBase.h"
#include "engine/UiFwd.h"
#include "model/car/development/PartFitting.h"

#include <array>
#include <memory>
#include <optional>

namespace undercut {

class CarPartSlotView;
class Driver;
class DriverCarPanel;

/// Both cars side by side, to choose which gets a new part or to swap a part between them.
class PartFittingScreen : public ScreenBase {
public:
    /// Shows the screen with a part that was neither bought nor designed.
    static void OpenWithGift(std::shared_ptr<CarPart> part);

    void Wire(Fields& fields) override;
    /// Offers the gift, else the part just bought, else the first finished design.
    void Show() override;
    void Hide() override;
    void GetStyleForGameMode() override;
    bool ReturnFalseHook() override;
    bool GoHomeOnBack() override;

    /// For a screen that is on show, with the driver to return to as its data.
    void ShowSwap(CarPartType type);
    bool IsImprovementForDriver(const Driver& driver) const;
    /// Whether the part on show leaves the driver's car worse off than it was; false for a driver of no seat.
    bool IsCandidateWorseForDriver(const Driver& driver) const;

private:
    void Begin(PartFitting newFitting);
    void End();
    void Refresh();
    void OnCarToggle();
    void OfferToSell();

    std::array<Ref<DriverCarPanel>, TeamCars::kCarCount> panels;
    Ref<GameObject> content;
    Ref<CarPartSlotView> partView;
    Ref<Toggle> swapToggle;
    Ref<Button> sellButton;

    std::shared_ptr<CarPart> gift;  // Until the screen shows.
    std::optional<PartFitting> fitting;
};

}  // namespace undercut
