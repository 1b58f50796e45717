/*
 * Evaluates one trait definition for a driver and looks up its texts. PersonTraits relies on the
 * loss check and the two actions, while the description and status getters load the shared
 * TextArgs just before each lookup, since another trait's text may have filled them last.
 */
#include "model/people/traits/TraitEntry.h"

#include "model/car/rankings/CarRanking.h"
#include "model/car/rankings/SubsystemRunner.h"
#include "model/people/drivers/Driver.h"
#include "model/people/team/Team.h"
#include "model/season/championship/Championship.h"
#include "model/text/TextArgs.h"
#include "text/Localisation.h"

namespace undercut {
namespace {

void SetTraitTextArgs(Driver& driver, const TraitDefinition& trait) {
    const TraitId id = trait.id;
    TextArgs::subject = &driver;
    // A trait still to come would run its whole length.
    TextArgs::number = driver.traits.HasTrait(id) ? driver.traits.GetRemainingRaces(id) : trait.duration;
    TextArgs::number2 = driver.traits.targetPosition;
    // The car position is read through the team's championship, so it is set only for an attached
    // driver.
    if (!driver.IsUnattached()) TextArgs::number3 = driver.GetTeam()->championship->runner->cars->GetPosition(driver);
}

}  // namespace

bool TraitEntry::IsEligible(const Driver& driver) const {
    return !definition->gainCondition || definition->gainCondition(driver);
}

// Expiry is checked first, so a timed trait also runs out for an unattached driver: duration 3 is
// lost at age 3. The test for a positive duration matters because any age exceeds the -1 of an
// untimed trait.
bool TraitEntry::ShouldLose(const Driver& driver, int age) const {
    if (definition->duration > 0 && age >= definition->duration) return true;
    return !driver.IsUnattached() && definition->lossCondition && definition->lossCondition(driver);
}

void TraitEntry::RunOnAdded(Driver& driver) const {
    if (definition->onAdded) definition->onAdded(driver);
}

void TraitEntry::RunOnRace(Driver& driver) const {
    if (definition->onRace) definition->onRace(driver);
}

std::string TraitEntry::GetNameText() const {
    return Localisation::GetText(definition->GetNameKey());
}

std::string TraitEntry::GetCategoryText() const {
    return Localisation::GetText(TextKeyOf(definition->category));
}

std::string TraitEntry::GetDescriptionText(Driver& driver) const {
    SetTraitTextArgs(driver, *definition);
    return Localisation::GetText(definition->GetDescriptionKey(driver.traits.targetPosition));
}

std::string TraitEntry::GetStatusText(Driver& driver) const {
    SetTraitTextArgs(driver, *definition);
    return Localisation::GetText(definition->GetStatusKey());
}

}  // namespace undercut
