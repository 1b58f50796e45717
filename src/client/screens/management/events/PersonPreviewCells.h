#pragma once

#include <vector>

#include "client/screens/management/events/StatPreviewCell.h"

namespace undercut {

class Driver;
class PipBar;
class PortraitHolder;
class StaffMember;
class TraitPopupTimer;

/// A trait that a driver would gain, and what it does.
class TraitPreviewCell : public StatPreviewCell {
public:
    void Wire(Fields& fields) override;
    bool CanShow(EffectType type) const override { return type == EffectType::GainTrait; }

private:
    void Fill(const RandomEventDefinition& event, EffectType type, int amount) override;

    Ref<Label> nameText;
    std::vector<Ref<Label>> lineTexts;
    Ref<Image> iconImage;
    Ref<TraitPopupTimer> details;
};

/// The person whom the event is about, and one of their figures.
class PersonPreviewCell : public StatPreviewCell {
public:
    void Wire(Fields& fields) override;

protected:
    // A kind overrides the one that it has a figure for; of anyone else it shows only who they are.
    virtual void FillDriver(Driver& /*driver*/, int /*amount*/) {}
    virtual void FillStaff(const StaffMember& /*member*/, int /*amount*/) {}
    void UpdateDisplay(float value) override;
    void ShowChange(int from, int to);

    Ref<Label> valueText;

private:
    void Fill(const RandomEventDefinition& event, EffectType type, int amount) override;

    Ref<PortraitHolder> portrait;
    Ref<Label> nameText, changeText;
};

/// Someone who would leave the team.
class ContractPreviewCell : public PersonPreviewCell {
    bool CanShow(EffectType type) const override { return type == EffectType::LeaveTeam; }
};

/// A driver's development points.
class DevelopmentPreviewCell : public PersonPreviewCell {
    bool CanShow(EffectType type) const override { return type == EffectType::DevelopmentPoints; }
    void FillDriver(Driver& driver, int amount) override;
};

/// How fast a driver improves.
class GrowthPreviewCell : public PersonPreviewCell {
    bool CanShow(EffectType type) const override { return type == EffectType::Growth; }
    void FillDriver(Driver& driver, int amount) override;
    void UpdateDisplay(float value) override;
};

/// The points by which a driver can still improve.
class AttributePointsPreviewCell : public PersonPreviewCell {
    bool CanShow(EffectType type) const override { return type == EffectType::PotentialPoints; }
    void FillDriver(Driver& driver, int amount) override;
};

/// A driver's appeal to sponsors.
class MarketabilityPreviewCell : public PersonPreviewCell {
    void Wire(Fields& fields) override;
    bool CanShow(EffectType type) const override { return type == EffectType::Marketability; }
    void FillDriver(Driver& driver, int amount) override;
    void UpdateDisplay(float value) override;

    Ref<PipBar> pips;
};

/// A staff member's leadership.
class StaffCappedValuePreviewCell : public PersonPreviewCell {
    bool CanShow(EffectType type) const override { return type == EffectType::StaffLeadership; }
    void FillStaff(const StaffMember& member, int amount) override;
};

/// A staff member's engineering.
class StaffAttributePreviewCell : public PersonPreviewCell {
    bool CanShow(EffectType type) const override { return type == EffectType::StaffEngineering; }
    void FillStaff(const StaffMember& member, int amount) override;
};

}  // namespace undercut
