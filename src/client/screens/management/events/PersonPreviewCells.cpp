/*
 * Fills the preview cells about people: the trait a driver would gain, and the person an event
 * concerns with one of their figures. PersonPreviewCell::Fill shows who it is, then calls
 * FillDriver or FillStaff according to the person's actual type. A subclass overrides the one it
 * has a figure for, works out the value before and after, and passes both to ShowChange, which
 * starts the count that UpdateDisplay draws.
 */
#include "client/screens/management/events/PersonPreviewCells.h"

#include "base/Lists.h"
#include "base/Math.h"
#include "client/ui/ScreenKit.h"
#include "client/widgets/art/PortraitHolder.h"
#include "client/widgets/art/Sprites.h"
#include "client/widgets/gauges/PipBar.h"
#include "client/widgets/people/TraitPopupTimer.h"
#include "model/people/drivers/Driver.h"
#include "model/people/staff/StaffMember.h"
#include "model/people/traits/TraitManager.h"
#include "model/season/events/RandomEventDefinition.h"
#include "model/text/TextArgs.h"

namespace undercut {

namespace {

int ClampToKind(int value, StatKind kind) {
    return Math::Clamp(value, StatValue::GetMinForKind(kind), StatValue::GetMaxForKind(kind));
}

// Gives one line for each figure that the trait changes, in a fixed order, and leaves out zeros so
// that no gaps appear. A trait with an attribute bonus of 2, no marketability bonus and a contract
// change of -3 yields two lines, attributes and wage. The shared TextArgs must be set before each
// GetText, which puts the value into the text.
std::vector<std::string> DescribeTraitEffects(const TraitDefinition& trait) {
    std::vector<std::string> lines;
    const auto addLine = [&](std::string_view key, int value) {
        if (value == 0) return;
        TextArgs::text2 = GameUtility::FormatSignedInt(value);
        lines.push_back(Localisation::GetText(key));
    };
    addLine("EventPopup.Trait.Attributes", trait.attributeBonus);
    addLine("EventPopup.Trait.Marketability", trait.marketabilityBonus);
    TextArgs::amount = trait.contractValueChange;
    if (TextArgs::amount != 0) lines.push_back(Localisation::GetText("EventPopup.Trait.Wage"));
    return lines;
}

}  // namespace

// PersonPreviewCell is not registered: it is the common base and leaves CanShow to its subclasses.
REGISTER_BEHAVIOUR(TraitPreviewCell);
REGISTER_BEHAVIOUR(ContractPreviewCell);
REGISTER_BEHAVIOUR(DevelopmentPreviewCell);
REGISTER_BEHAVIOUR(GrowthPreviewCell);
REGISTER_BEHAVIOUR(AttributePointsPreviewCell);
REGISTER_BEHAVIOUR(MarketabilityPreviewCell);
REGISTER_BEHAVIOUR(StaffCappedValuePreviewCell);
REGISTER_BEHAVIOUR(StaffAttributePreviewCell);

void TraitPreviewCell::Wire(Fields& fields) {
    StatPreviewCell::Wire(fields);
    WIRE(fields, nameText, lineTexts, iconImage, details);
}

void TraitPreviewCell::Fill(const RandomEventDefinition& event, EffectType, int amount) {
    // The amount is the id of the trait, not a quantity, and must belong to a known trait.
    const TraitEntry& trait = Required(TraitManager::GetEntryById(static_cast<TraitId>(amount)));
    const Color colour = trait.definition->isPositive ? UiPalette::Positive : UiPalette::Negative;
    nameText->SetText(trait.GetNameText());
    iconImage->SetSprite(Sprites::Trait(trait.GetId()));
    // The cast gives null when the subject is missing or is not a driver.
    details->Set(&trait, dynamic_cast<Driver*>(event.subject.get()));

    const std::vector<std::string> lines = DescribeTraitEffects(*trait.definition);
    // Labels without a line are hidden, since the cell may have shown a longer trait before. Lines
    // beyond the number of labels are dropped.
    for (int index = 0; index < Count(lineTexts); ++index) {
        lineTexts[index]->SetActive(index < Count(lines));
        lineTexts[index]->SetColour(colour);
        if (index < Count(lines)) lineTexts[index]->SetText(lines[index]);
    }
}

void PersonPreviewCell::Wire(Fields& fields) {
    StatPreviewCell::Wire(fields);
    WIRE(fields, portrait, nameText, valueText, changeText);
}

void PersonPreviewCell::Fill(const RandomEventDefinition& event, EffectType, int amount) {
    Person& subject = Required(event.subject);
    portrait->SetPerson(subject);
    nameText->SetLiteralText(subject.displayName);
    // Cleared before the hooks run, because they may do nothing: ContractPreviewCell overrides
    // neither, and a staff figure has nothing to show for a driver. Without this, figures from an
    // earlier event would stay.
    valueText->SetText("");
    changeText->SetText("");
    if (auto* driver = dynamic_cast<Driver*>(&subject)) FillDriver(*driver, amount);
    if (const auto* member = dynamic_cast<StaffMember*>(&subject)) FillStaff(*member, amount);
}

// The change is taken from the two end points and not from the effect's amount, so a limit applied
// by the caller shows in it. From 18 with an amount of 5 and a limit of 20, it reads 2.
void PersonPreviewCell::ShowChange(int from, int to) {
    CountTo(static_cast<float>(from), static_cast<float>(to));
    SetNumber(*changeText, false, to - from);
}

void PersonPreviewCell::UpdateDisplay(float value) {
    GameUtility::SetNumberText(valueText, Math::RoundToInt(value));
}

void DevelopmentPreviewCell::FillDriver(Driver& driver, int amount) {
    ShowChange(driver.development.points, driver.development.LimitPoints(driver.development.points + amount));
}

void GrowthPreviewCell::FillDriver(Driver& driver, int amount) {
    // The rate also depends on age and upgrades, so the only way to learn the new one is to try it.
    const int before = driver.development.GetGrowthPercent();
    // A full copy, so that the trial below can be undone exactly, without subtracting the amount
    // again.
    const StatValueKind3 stored = driver.stats.secondValue;
    driver.stats.AddToSecondValue(static_cast<float>(amount));
    const int after = driver.development.GetGrowthPercent();
    // The trial changes the real driver, so the old value must be back before this method returns;
    // otherwise merely selecting an answer would alter the driver. Nothing that can leave early
    // may come between the change and this line.
    driver.stats.secondValue = stored;
    ShowChange(before, after);
}

void GrowthPreviewCell::UpdateDisplay(float value) {
    GameUtility::SetNumberTextWithSuffix(valueText, Math::RoundToInt(value));
}

// The amount is added to the room left below the driver's potential, with no limit applied: room
// for 12 points and an amount of 3 count from 12 to 15.
void AttributePointsPreviewCell::FillDriver(Driver& driver, int amount) {
    ShowChange(driver.stats.SumRoomToPotential(), driver.stats.SumRoomToPotential() + amount);
}

void MarketabilityPreviewCell::Wire(Fields& fields) {
    PersonPreviewCell::Wire(fields);
    WIRE(fields, pips);
}

void MarketabilityPreviewCell::FillDriver(Driver& driver, int amount) {
    ShowChange(driver.stats.GetMarketability(), driver.stats.GetMarketabilityAfterChange(amount));
}

// The base draws the number and the pips follow the same rounded value, so the two agree
// throughout the count.
void MarketabilityPreviewCell::UpdateDisplay(float value) {
    PersonPreviewCell::UpdateDisplay(value);
    pips->SetValue(Math::RoundToInt(value), StatValue::GetMaxForKind(StatKind::Marketability));
}

// The result is held within the range of StatKind::Modifier, whereas the engineering cell below
// uses that of StatKind::Attribute.
void StaffCappedValuePreviewCell::FillStaff(const StaffMember& member, int amount) {
    const int leadership = member.stats.GetCappedValue();
    ShowChange(leadership, ClampToKind(leadership + amount, StatKind::Modifier));
}

void StaffAttributePreviewCell::FillStaff(const StaffMember& member, int amount) {
    const int engineering = member.stats.GetEffectiveValue(StaffAttribute::Engineering);
    ShowChange(engineering, ClampToKind(engineering + amount, StatKind::Attribute));
}

}  // namespace undercut
