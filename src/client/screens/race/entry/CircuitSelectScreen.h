#pragma once

#include "client/ui/navigation/ScreenBase.h"

namespace undercut {

class Circuit;
class CircuitFlagImage;
class CircuitHeading;
class CircuitImage;
class CountryFlagImage;
class RaceWeekendRow;
class UiItemList;

/// A venue to choose.
class CircuitButton : public Behaviour {
public:
    void Wire(Fields& fields) override;
    void SetCircuit(const Circuit& circuit);

    Ref<Toggle> toggle;

private:
    Ref<CountryFlagImage> flag;
    Ref<CircuitImage> outline;
    Ref<Label> nameText;
};

/// The last step before a single event: its venue, the layout, and whether to drive qualifying.
class CircuitSelectScreen : public ScreenBase {
public:
    void Wire(Fields& fields) override;
    void SetupCanvases() override;
    void Show() override;
    bool ReturnFalseHook() override;

private:
    void SelectCircuit(Circuit* circuit);
    /// The layout that many after the selected one; null when there is none.
    Circuit* FindVariant(int step) const;

    Ref<UiItemList> circuitButtons;
    Ref<Button> previousVariantButton;
    Ref<Button> nextVariantButton;
    Ref<CircuitHeading> heading;
    Ref<CircuitFlagImage> venueImage;
    Ref<CircuitImage> circuitImage;
    Ref<RaceWeekendRow> figures;
    Ref<Label> variantText;
    Ref<Label> lapsText;
    Ref<Toggle> fullWeekendToggle;
    Ref<Toggle> raceOnlyToggle;
    Ref<Circuit> selectedCircuit;
};

}  // namespace undercut
