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

/// The choice between driving the whole weekend and the race alone, kept in the single event's set-up.
class ToggleGroupPanel : public Behaviour {
public:
    void Wire(Fields& fields) override;
    /// Shows the set-up's choice. The toggle switched on last decides it.
    void Setup();

private:
    Ref<Toggle> firstToggle;   // The whole weekend.
    Ref<Toggle> secondToggle;  // The race alone, its qualifying simulated.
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
    /// The layout before or after the selected one, when the venue has it.
    void PreviousVariant();
    void NextVariant();
    /// Each arrow can be pressed exactly when there is a layout its way.
    void RefreshVariantButtons();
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
    Ref<ToggleGroupPanel> sessionStartPanel;
    Ref<Circuit> selectedCircuit;
};

}  // namespace undercut
