#pragma once

#include "client/ui/navigation/ScreenBase.h"
#include "engine/UiFwd.h"
#include "model/car/CarPartType.h"

#include <array>
#include <vector>

namespace undercut {

class CarPartSlotView;
class Driver;
class DriverRatingPanel;
class PartRankBadge;
class TintedTextureImage;

/// Makes a part's card open the swap of that part, unless the series makes it a standard one.
class SpecPartNotice : public Behaviour {
public:
    void Wire(Fields& fields) override;

    void SetPartType(CarPartType type);

private:
    void OnClick();

    Ref<Button> button;
    CarPartType partType = CarPartType::None;
};

/// The six parts of one driver's car. Its data is the driver.
class CarSlotsScreen : public ScreenBase {
public:
    void Wire(Fields& fields) override;
    void Show() override;

    Driver& GetDriver() const;
    /// Draws the eye to a part and, with `animateScreen`, to the chassis stats too.
    void SelectSlot(CarPartType type, bool animateScreen);

private:
    Ref<DriverRatingPanel> ratingPanel;
    Ref<TintedTextureImage> carImage;
    std::array<Ref<CarPartSlotView>, kCarPartTypeCount> slotViews;  // Both by type.
    std::array<Ref<SpecPartNotice>, kCarPartTypeCount> slotButtons;
    std::vector<Ref<PartRankBadge>> rankBadges;  // Each stands for its own part type.
    Ref<Animator> animator;
};

}  // namespace undercut
