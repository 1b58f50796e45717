#pragma once

#include "client/widgets/controls/DataPanel.h"
#include "model/people/drivers/DriverStats.h"
#include "model/people/staff/StaffStats.h"

namespace undercut {

class OptionSelector;
class PipBar;
class StaticIconImage;
class ValueStepper;

/// Edits a copy of a driver's attributes, potentials and marketability. It ignores anyone else.
class PersonAttributesPanel : public DataPanel {
public:
    void Wire(Fields& fields) override;
    void SetData(Trackable* subject) override;
    void Apply() override;

    std::vector<int> gains;  // What the latest `Apply` added to each attribute.

private:
    void ChangeMarketability(int step);
    void RefreshSummary();

    Ref<Toggle> valueToggle, potentialToggle;
    std::vector<Ref<ValueStepper>> steppers;  // By attribute.
    Ref<PipBar> marketabilityPips;
    Ref<Button> lessMarketableButton, moreMarketableButton;
    Ref<Image> abilityFill, potentialFill;
    std::array<BoundedStat, kDriverAttributes.size()> attributes;
    StatValueKind4 marketability;
};

/// Edits a copy of a staff member's attributes, leadership, speciality and design bonuses. It ignores anyone else.
class StaffAttributesPanel : public DataPanel {
public:
    void Wire(Fields& fields) override;
    void SetData(Trackable* subject) override;
    void Apply() override;

private:
    void BindSelectors(const StaffStats& stats);
    void OnEdited();
    void RefreshSummary();

    std::vector<Ref<ValueStepper>> steppers;  // By attribute.
    Ref<OptionSelector> leadershipSelector, partSelector;
    std::vector<Ref<OptionSelector>> bonusSelectors;
    Ref<StaticIconImage> partIcon;
    Ref<Image> abilityFill;
    std::array<BoundedStat, kStaffAttributes.size()> attributes;
};

}  // namespace undercut
