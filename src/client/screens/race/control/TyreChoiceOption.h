#pragma once

#include <optional>

#include <memory>
#include <vector>

#include "client/screens/race/control/PitStopOptionWidget.h"
#include "model/race/tyres/TyreTypes.h"

namespace undercut {

class TyreCompoundIcon;
class TyreSet;
class UiItemList;

/// One kind of tyre on offer: how it grips, how long it lasts and how far that takes the car.
class TyreOptionEntry : public Behaviour {
public:
    // From 1 to 5.
    static int GetPerformanceRating(TyreCompoundType compound);
    static int GetDurabilityRating(TyreCompoundType compound);
    /// The range of laps that a new set lasts on this circuit.
    static void SetLifeText(Label* label, const TyreSet& tyres, const DriverCar& car);

    void Wire(Fields& fields) override;
    /// Makes a new set for that car, or offers the fitted one while it is still unused.
    void Setup(TyreOption option, const DriverCar& car, bool recommended);
    /// How long the set lasts at the car's driving style, and how far that takes it.
    void ShowLife(const DriverCar& car);

    Ref<Toggle> toggle;
    std::shared_ptr<TyreSet> tyreSet;

private:
    void ShowReach(int lastGoodLap, int flagLap);
    void ShowRatings();
    void ShowWaterRange();

    Ref<TyreCompoundIcon> tyreIcon;
    Ref<Label> nameText, lifeText, reachText, waterText;
    Ref<GameObject> ratingRows, waterRow, recommendedMarker;
    Ref<Image> performanceBar, durabilityBar;
};

/// The tyres for the next stint. Opening it plans a new set of the compound that was planned or fitted, unless the
/// fitted set has not run yet.
class TyreChoiceOption : public PitStopOptionWidget {
public:
    /// The weekend's dry options, softest first, and then the two for rain.
    static std::vector<TyreOption> GetOptionsOnOffer();

    void Wire(Fields& fields) override;
    void Refresh(PlanView view) override;
    void OnInstructionsChanged() override;
    float GetTimeCost() const override;

private:
    void BindEntry(TyreOptionEntry& entry, TyreOption option, PlanView view, std::optional<TyreOption> recommended,
                   bool startsFromAdvice);

    Ref<UiItemList> entries;
    Ref<ToggleGroup> group;
};

}  // namespace undercut
