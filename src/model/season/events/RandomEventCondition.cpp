/*
 * Tests one figure of the player's team, or of the person given, with the same comparison that
 * EventCondition uses. Team figures ignore the subject. For personal figures a null subject
 * passes, whereas a subject of the wrong class fails.
 */
#include "model/season/events/RandomEventCondition.h"

#include "model/car/Car.h"
#include "model/game/Game.h"
#include "model/people/drivers/Driver.h"
#include "model/people/staff/StaffMember.h"
#include "model/people/team/Team.h"
#include "model/season/finance/FinanceLedger.h"

namespace undercut {

bool RandomEventCondition::Check(const Person* subject) const {
    const auto holds = [this](auto value) {
        return EventCondition::Compare(comparison, static_cast<float>(value), threshold);
    };
    const auto* driver = dynamic_cast<const Driver*>(subject);
    const auto* staff = dynamic_cast<const StaffMember*>(subject);
    const Team& team = Game::PlayerTeam();

    switch (type) {
        // The normalised value is scaled by 100, so 0.65 is compared as 65. Only the first car is
        // read.
        case Type::FuelRating: return holds(team.GetCar(0).GetSecondScaledValueNormalised() * 100);
        case Type::TyreRating: return holds(team.GetCar(0).GetFirstScaledValueNormalised() * 100);
        case Type::Balance: return holds(Game::Current().finance->GetBalance());
        case Type::CarCondition:
            // Both cars must satisfy the comparison on their own; an average would let one hide
            // the other.
            return holds(team.GetCar(0).GetAverageCondition()) && holds(team.GetCar(1).GetAverageCondition());
        case Type::Marketability: return driver ? holds(driver->stats.GetMarketability()) : !subject;
        case Type::PotentialHeadroom: return driver ? holds(driver->stats.SumAttributeGains()) : !subject;
        case Type::AttributeRoom: return driver ? holds(driver->stats.SumRoomToPotential()) : !subject;
        case Type::StaffEngineering: return staff ? holds(staff->stats.GetThirdAttributeValue()) : !subject;
        case Type::StaffLeadership: return staff ? holds(staff->stats.GetCappedValue()) : !subject;
        case Type::HasTrait: {
            if (!driver) return !subject;
            const bool hasTrait = driver->traits.HasTrait(static_cast<TraitId>(static_cast<int>(threshold)));
            // The threshold is already used as the trait's id, so the comparison is made against
            // 1: Equal asks for the trait and NotEqual for its absence.
            return EventCondition::Compare(comparison, hasTrait ? 1 : 0, 1);
        }
    }
    return true;
}

}  // namespace undercut
