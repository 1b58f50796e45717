/*
 * Tints a set of graphics by how a driver's part ranks in the championship, or in the disabled
 * colour when the part is standard.
 */
#include "client/widgets/cars/PartRankBadge.h"

#include "client/ui/ScreenKit.h"
#include "model/car/rankings/PartRanking.h"
#include "model/car/rankings/SubsystemRunner.h"
#include "model/people/Person.h"
#include "model/people/team/Team.h"
#include "model/season/championship/Championship.h"

namespace undercut {

REGISTER_BEHAVIOUR(PartRankBadge);

void PartRankBadge::Wire(Fields& fields) {
    WIRE(fields, partType, graphics);
}

void PartRankBadge::Setup(const Person* person) {
    const Team* team = person ? person->GetTeam() : nullptr;
    if (!team || graphics.empty()) return;
    const Championship& championship = *team->championship;
    Color colour = UiPalette::Disabled;
    if (!championship.IsSpecPart(partType)) {
        const PartRanking& ranking = *championship.runner->parts;
        const auto count = static_cast<float>(ranking.GetEntryCount(partType));
        const auto position = static_cast<float>(ranking.GetRankForDriver(*person, partType).position);
        // A lower position gives a higher value on the scale: of 20 entries, position 1 gives 19
        // out of 20 and position 20 gives 0.
        colour = GameUtility::GetScaleColour(count - position, count);
    }
    for (const auto& graphic : graphics) graphic->SetColour(colour);
}

}  // namespace undercut
