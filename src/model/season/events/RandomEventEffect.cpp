/*
 * Turns one effect of an answer into changes to the game. Apply hands the effect to the car
 * routine once for each car, then to the driver or the staff routine, whichever fits the subject.
 * Each routine ignores the types it does not handle, so nobody has to sort the effects beforehand,
 * and LeaveTeam can release a driver or dismiss a staff member. The type values also serve as
 * indices into the part types and the text keys, so the enum and those lists must keep the same
 * order.
 */
#include "model/season/events/RandomEventEffect.h"

#include "base/Lists.h"
#include "base/Math.h"
#include "base/Random.h"
#include "model/car/Car.h"
#include "model/game/Game.h"
#include "model/people/drivers/Driver.h"
#include "model/people/market/TeamDriverTransfers.h"
#include "model/people/staff/StaffMember.h"
#include "model/people/staff/StaffRoster.h"
#include "model/people/team/Team.h"
#include "model/season/championship/Championship.h"

namespace undercut {
namespace {

/// Deals the points round the attributes from a random one on, passing over those at the top of the scale.
void RaisePotentials(DriverStats& stats, int points) {
    // Counts the full attributes met in a row. Once it reaches the number of attributes, a whole
    // round has found no room and the remaining points are dropped; without it the loop would
    // never end.
    int misses = 0;
    for (int i = Random::Range(0, DriverStats::kAttributeCount); points > 0 && misses < DriverStats::kAttributeCount;
         ++i) {
        // The index wraps round. With 3 points, a start at the last attribute and index 0 full,
        // the points go to the last attribute and to indices 1 and 2.
        BoundedStat& attribute = stats.GetAttribute(At(kDriverAttributes, i % DriverStats::kAttributeCount));
        if (attribute.GetCeiling() >= attribute.GetMax()) {
            ++misses;
            continue;
        }
        attribute.Step(1);
        --points;
        misses = 0;
    }
}

void ApplyToCar(const RandomEventEffect& effect, Car& car) {
    using Type = RandomEventEffect::Type;
    const Championship& championship = Game::PlayerChampionship();
    // Levels, conditions and list positions need whole numbers, while the rating below keeps the
    // fraction.
    const int amount = Math::RoundToInt(effect.amount);
    // The amount is a percentage of the scale: on a scale of 600, 10 gives 60 and -5 gives -30.
    const float rating = championship.GetCarScale() / 100 * effect.amount;

    switch (effect.type) {
        case Type::FuelRating: car.AddToSecondScaledValue(rating); break;
        case Type::TyreRating: car.AddToFirstScaledValue(rating); break;
        case Type::EngineCondition: car.ChangePart(CarPartType::Engine, 0, amount, true); break;
        case Type::CarCondition: car.ChangeConditionRandomly(amount); break;
        // The amount is a position in kChassisStats here, not a quantity. The part is drawn anew
        // for each car.
        case Type::DesignPoint: car.AddDesignPointToRandomPart(At(kChassisStats, amount)); break;
        case Type::BrakesLevel:
        case Type::EngineLevel:
        case Type::SuspensionLevel:
        case Type::GearboxLevel:
        case Type::RearWingLevel:
        case Type::FrontWingLevel:
            // GearboxLevel is 21 and BrakesLevel 18, so the gearbox takes index 3 of the part
            // types.
            car.ChangePart(At(kCarPartTypes, ToInt(effect.type) - ToInt(Type::BrakesLevel)), amount, 0, true);
            break;
        case Type::AllPartLevels:
            for (const CarPartType type : kCarPartTypes) {
                if (!championship.IsSpecPart(type)) car.ChangePart(type, amount, 0, type == kCarPartTypes.back());
            }
            break;
        default: break;
    }
}

void ApplyToDriver(const RandomEventEffect& effect, Driver& driver) {
    using Type = RandomEventEffect::Type;
    const int amount = Math::RoundToInt(effect.amount);
    DriverStats& stats = driver.stats;

    switch (effect.type) {
        // The trait's id travels as a float in the amount, and rounding gives back the whole
        // number.
        case Type::GainTrait: driver.traits.AddTrait(static_cast<TraitId>(amount), true); break;
        case Type::LoseTrait: driver.traits.RemoveTraitById(static_cast<TraitId>(amount)); break;
        case Type::LeaveTeam: Game::PlayerTeam().driverTransfers->ReleaseDriver(driver); break;
        case Type::Marketability: stats.ChangeMarketability(amount); break;
        case Type::DevelopmentPoints: driver.development.SetPoints(driver.development.points + amount, false); break;
        case Type::PotentialPoints: RaisePotentials(stats, amount); break;
        case Type::AllAttributes:
            for (const DriverAttribute attribute : kDriverAttributes) {
                stats.GetAttribute(attribute).StepValueRaisingCeiling(amount);
            }
            break;
        case Type::Growth: stats.AddToSecondValue(effect.amount); break;
        default: break;
    }
}

void ApplyToStaff(const RandomEventEffect& effect, StaffMember& member) {
    using Type = RandomEventEffect::Type;
    StaffStats& stats = member.stats;

    switch (effect.type) {
        case Type::LeaveTeam: Game::PlayerTeam().staffRoster->Dismiss(member, nullptr, true); break;
        case Type::StaffLeadership:
            // Leadership moves in whole steps, whereas the engineering bonus below keeps its
            // fraction.
            stats.SetCappedValue(stats.GetCappedValue() + Math::RoundToInt(effect.amount));
            break;
        case Type::StaffEngineering: stats.AddBonus(StaffAttribute::Engineering, effect.amount); break;
        default: break;
    }
}

}  // namespace

const char* TextKeyOf(RandomEventEffect::Type type) {
    // One key for each type in enum order, so a new type needs its key at the matching place.
    static constexpr std::array kKeys{
        "Effect.Money",           "Effect.FuelRating",        "Effect.TyreRating",       "Effect.EngineCondition",
        "Effect.GainTrait",       "Effect.LoseTrait",         "Effect.LeaveTeam",        "Effect.StaffLeadership",
        "Effect.Marketability",   "Effect.DevelopmentPoints", "Effect.StaffEngineering", "Effect.CarCondition",
        "Effect.PotentialPoints", "Effect.AllAttributes",     "Effect.OfferPart",        "Effect.DesignPoint",
        "Effect.Growth",          "Effect.BrakesLevel",       "Effect.EngineLevel",      "Effect.SuspensionLevel",
        "Effect.GearboxLevel",    "Effect.RearWingLevel",     "Effect.FrontWingLevel",   "Effect.AllPartLevels"};
    // Types count from 1 and the list from 0: Money takes index 0 and AllPartLevels, 24, takes
    // index 23.
    return At(kKeys, ToInt(type) - ToInt(RandomEventEffect::Type::Money));
}

void RandomEventEffect::Apply(Person* subject) const {
    for (int car = 0; car < Team::kDriverCount; ++car) ApplyToCar(*this, Game::PlayerTeam().GetCar(car));
    // Both casts give null for a null subject, so an event about nobody changes only the cars.
    if (auto* driver = dynamic_cast<Driver*>(subject)) ApplyToDriver(*this, *driver);
    if (auto* member = dynamic_cast<StaffMember*>(subject)) ApplyToStaff(*this, *member);
}

}  // namespace undercut
