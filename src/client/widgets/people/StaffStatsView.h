#pragma once

#include <vector>

#include "engine/UiFwd.h"

namespace undercut {

class CategoryIconRow;
class PersonCard;
class SignedAmountText;
class StaffMember;
class StaticIconImage;
class ValueStepper;

/// A staff member's three attributes, leadership, speciality and design points.
class StaffStatsView : public Behaviour {
public:
    void Wire(Fields& fields) override;
    void SetPerson(StaffMember& member);

private:
    std::vector<Ref<ValueStepper>> steppers;
    Ref<SignedAmountText> leadershipText;
    Ref<Label> specialityText;
    Ref<StaticIconImage> specialityIcon;
    Ref<CategoryIconRow> designIcons;
    Ref<GameObject> noDesignMarker;
};

/// A staff member's card together with their stats.
class StaffStatRow : public Behaviour {
public:
    void Wire(Fields& fields) override;
    void SetPerson(StaffMember& member);

    Ref<PersonCard> card;

private:
    Ref<StaffStatsView> stats;
};

/// The points that the player's staff and investment add up to for next year's car, kept up to date.
class StatSliderRow : public Behaviour {
public:
    void Wire(Fields& fields) override;

protected:
    void OnEnable() override { Update(); }
    void Update() override;

private:
    Ref<Label> totalText, baseText, bonusText, levelText;
    Ref<Slider> baseSlider, totalSlider;
};

}  // namespace undercut
