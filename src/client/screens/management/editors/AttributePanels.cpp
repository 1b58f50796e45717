/*
 * Edits the figures of a driver or a staff member, each in a panel of its own, without touching
 * the person until Apply. SetData copies the attributes and binds the steppers to the copies; an
 * edit then redraws the summary and emits the change event. Apply writes the result back and has
 * the championship redo the ranking concerned. If the subject is not of the panel's kind, the
 * panel keeps its old figures and Apply does nothing.
 */
#include "client/screens/management/editors/AttributePanels.h"

#include <fmt/format.h>

#include "base/Lists.h"
#include "client/ui/ScreenKit.h"
#include "client/widgets/controls/OptionSelector.h"
#include "client/widgets/gauges/PipBar.h"
#include "client/widgets/images/SpriteImages.h"
#include "client/widgets/people/ValueStepper.h"
#include "model/car/rankings/SubsystemRunner.h"
#include "model/people/drivers/Driver.h"
#include "model/people/staff/StaffMember.h"
#include "model/people/team/Team.h"
#include "model/season/championship/Championship.h"

namespace undercut {

namespace {

constexpr int kNoBonus = -1;

/// The mean of one figure of the attributes, as a share of the scale.
template <class Attributes, class Figure>
float GetMeanShare(const Attributes& attributes, Figure figure) {
    float sum = 0;
    for (const BoundedStat& attribute : attributes) sum += static_cast<float>(std::invoke(figure, attribute));
    // On a scale up to 100, attributes of 50 and 100 would give 150 / 200 = 0.75. There must be at
    // least one attribute, or this divides by zero.
    return sum / static_cast<float>(Count(attributes) * BoundedStat::kMax);
}

void RerankAfterEdit(const Person& person, RankingStep step) {
    // Somebody without a team belongs to no championship, so there is no ranking to redo.
    if (!person.IsUnattached()) person.GetTeam()->championship->runner->RunStep(step);
}

template <class Item, class Describe>
void BindChoices(OptionSelector& selector, const std::vector<Item>& items, Item current, Describe describe,
                 std::function<void()> onChanged) {
    // The labels must run parallel to the items, as the selector gets them as two separate lists.
    std::vector<std::string> labels;
    for (const Item& item : items) labels.push_back(describe(item));
    selector.BindItems(items, std::move(onChanged), std::move(labels), IndexOf(items, current));
}

}  // namespace

REGISTER_BEHAVIOUR(PersonAttributesPanel);
REGISTER_BEHAVIOUR(StaffAttributesPanel);

void PersonAttributesPanel::Wire(Fields& fields) {
    WIRE(fields, valueToggle, potentialToggle, steppers, marketabilityPips, lessMarketableButton, moreMarketableButton,
         abilityFill, potentialFill);
    lessMarketableButton->OnClick(*this, [this] { ChangeMarketability(-1); });
    moreMarketableButton->OnClick(*this, [this] { ChangeMarketability(1); });
    // This one handler serves both modes: when the toggle goes off, the steppers return to editing
    // values.
    potentialToggle->OnChanged(*this, [this](bool isOn) {
        for (const auto& stepper : steppers)
            stepper->SetMode(isOn ? ValueStepper::Mode::Ceiling : ValueStepper::Mode::Value);
    });
    for (const auto& stepper : steppers) {
        stepper->onChanged = [this] {
            RefreshSummary();
            changed.Emit();
        };
    }
}

void PersonAttributesPanel::SetData(Trackable* subject) {
    DataPanel::SetData(subject);
    const Driver* driver = GetData<Driver>();
    if (!driver) return;
    marketability = driver->stats.marketability;
    for (const DriverAttribute attribute : kDriverAttributes) {
        // The copy is filled before the stepper is bound to it, so the stepper starts from this
        // driver's figure and its steps leave the driver alone.
        At(attributes, attribute) = driver->stats.GetAttribute(attribute);
        At(steppers, attribute)->Bind(TextKeyOf(attribute), At(attributes, attribute));
        At(steppers, attribute)->SetAlternateState(true);
    }
    valueToggle->SetIsOn(true);
    RefreshSummary();
}

void PersonAttributesPanel::Apply() {
    Driver* driver = GetData<Driver>();
    if (!driver) return;
    driver->stats.marketability = marketability;
    // The panel keeps the gains after Apply, so those of an earlier Apply have to go first.
    gains.clear();
    for (const DriverAttribute attribute : kDriverAttributes) {
        const BoundedStat& edited = At(attributes, attribute);
        // Read before SetAttribute replaces the old value, or each gain would be 0. Raising an
        // attribute from 60 to 63 gives 3, lowering it to 58 gives -2.
        gains.push_back(edited.GetRoundedValue() - driver->stats.GetAttribute(attribute).GetRoundedValue());
        driver->stats.SetAttribute(attribute, edited.GetRoundedValue(), edited.GetCeiling());
    }
    RerankAfterEdit(*driver, RankingStep::Drivers);
}

void PersonAttributesPanel::ChangeMarketability(int step) {
    // Steps from the rounded value, so 2.4 goes up to 3 and not to 3.4. RefreshSummary disables
    // the button at either limit, which keeps the presses within the range.
    marketability.SetValue(static_cast<float>(marketability.GetRoundedValue() + step));
    RefreshSummary();
    changed.Emit();
}

void PersonAttributesPanel::RefreshSummary() {
    abilityFill->SetFill(GetMeanShare(attributes, &BoundedStat::GetValue));
    potentialFill->SetFill(GetMeanShare(attributes, &BoundedStat::GetCeiling));
    const int pips = marketability.GetRoundedValue();
    marketabilityPips->SetValue(pips, marketability.GetMax());
    lessMarketableButton->SetInteractable(pips > marketability.GetMin());
    moreMarketableButton->SetInteractable(pips < marketability.GetMax());
}

void StaffAttributesPanel::Wire(Fields& fields) {
    WIRE(fields, steppers, leadershipSelector, partSelector, bonusSelectors, partIcon, abilityFill);
    for (const auto& stepper : steppers) stepper->onChanged = [this] { OnEdited(); };
}

void StaffAttributesPanel::SetData(Trackable* subject) {
    DataPanel::SetData(subject);
    const StaffMember* member = GetData<StaffMember>();
    if (!member) return;
    for (const StaffAttribute attribute : kStaffAttributes) {
        At(attributes, attribute) = member->stats.GetAttribute(attribute);
        At(steppers, attribute)->Bind(TextKeyOf(attribute), At(attributes, attribute));
        At(steppers, attribute)->SetAlternateState(true);
    }
    // Must come before RefreshSummary, which reads the part for its icon from the selector bound
    // here.
    BindSelectors(member->stats);
    RefreshSummary();
}

void StaffAttributesPanel::BindSelectors(const StaffStats& stats) {
    const auto onEdited = [this] { OnEdited(); };

    std::vector<int> leaderships;
    // Both ends of the range are included.
    for (int value = stats.cappedValue.GetMin(); value <= stats.cappedValue.GetMax(); ++value)
        leaderships.push_back(value);
    // Positive values carry their sign too, so 3 reads +3. Zero is handled apart because the
    // format would make it +0.
    const auto describeLeadership = [](int value) { return value == 0 ? "0" : fmt::format("{:+}", value); };
    BindChoices(*leadershipSelector, leaderships, stats.GetCappedValue(), describeLeadership, onEdited);

    std::vector<CarPartType> parts(kCarPartTypes.begin(), kCarPartTypes.end());
    // None is an item like the others, so a member without a speciality has an entry to be
    // selected.
    parts.push_back(CarPartType::None);
    const auto describePart = [](CarPartType part) {
        return part == CarPartType::None ? Localisation::GetText("PersonEditor.None.Speciality")
                                         : Localisation::GetEnumText(part);
    };
    BindChoices(*partSelector, parts, stats.categoryIndex, describePart, onEdited);

    using enum ChassisStat;
    // The stats are turned into ints so that kNoBonus, which is no stat, can stand in the same
    // list. The description tests for it before casting back.
    const std::vector bonuses{ToInt(Efficiency), ToInt(Control), ToInt(Power), kNoBonus};
    const auto describeBonus = [](int bonus) {
        return bonus == kNoBonus ? Localisation::GetText("PersonEditor.None")
                                 : Localisation::GetEnumText(static_cast<ChassisStat>(bonus));
    };
    // The member's stats keep a count for each bonus, not a choice for each selector. The counts
    // are spread over the slots here, so the order in which the player picked the bonuses is not
    // kept.
    for (int slot = 0; slot < Count(bonusSelectors); ++slot)
        BindChoices(*At(bonusSelectors, slot), bonuses, stats.counts.IndexOfCumulative(slot), describeBonus, onEdited);
}

void StaffAttributesPanel::Apply() {
    StaffMember* member = GetData<StaffMember>();
    if (!member) return;
    StaffStats& stats = member->stats;
    // Only the value is written back; the driver's panel above writes the ceiling as well.
    for (const StaffAttribute attribute : kStaffAttributes)
        stats.GetAttribute(attribute).SetValue(At(attributes, attribute).GetRoundedValue());
    stats.SetCappedValue(leadershipSelector->GetSelectedItem<int>());
    stats.categoryIndex = partSelector->GetSelectedItem<CarPartType>();
    // The selectors are counted from zero: two of them on Power leave a count of 2, and without
    // the reset a second Apply would make it 4.
    stats.counts.Reset();
    for (const auto& selector : bonusSelectors) stats.counts.Increment(selector->GetSelectedItem<int>());
    RerankAfterEdit(*member, RankingStep::TeamTracker);
}

void StaffAttributesPanel::OnEdited() {
    RefreshSummary();
    changed.Emit();
}

void StaffAttributesPanel::RefreshSummary() {
    abilityFill->SetFill(GetMeanShare(attributes, &BoundedStat::GetValue));
    partIcon->SetIconIndex(partSelector->GetSelectedItem<CarPartType>());
}

}  // namespace undercut
