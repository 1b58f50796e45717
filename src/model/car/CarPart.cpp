/*
 * Holds the state of one car part and the lookups about part types that go with it. Two orders
 * meet here: the enum's values index the name table, while the slot order has its own table, so a
 * type has to pass through SlotOrderOf or TypeFromSlotOrder to change from one to the other.
 * Design points stay absent until the first one is added, and the getters read that as zero.
 */
#include "model/car/CarPart.h"

#include <algorithm>

#include "base/Archive.h"
#include "base/Lists.h"
#include "model/database/CarPartSeedTable.h"
#include "model/game/Game.h"
#include "model/people/staff/StaffMember.h"
#include "model/people/team/Team.h"

namespace undercut {

namespace {

// The index here is the slot, not the enum value: Brakes has the value 0 but sits in slot 2.
constexpr std::array kPartTypesBySlot = {CarPartType::Engine,     CarPartType::Gearbox,   CarPartType::Brakes,
                                         CarPartType::Suspension, CarPartType::FrontWing, CarPartType::RearWing};

// By part type.
constexpr std::array kPartTypeNames = {"Brakes", "Engine", "Suspension", "Gearbox", "RearWing", "FrontWing"};

}  // namespace

CarPart::CarPart(CarPartType partType, int partLevel, int partCondition)
    : type(partType), level(partLevel), condition(partCondition) {}

// A type outside the table, such as None, gives 6, one past the last slot, which TypeFromSlotOrder
// turns back into None.
int CarPart::SlotOrderOf(CarPartType type) {
    const int slot = IndexOf(kPartTypesBySlot, type);
    return slot < 0 ? kNoSlotOrder : slot;
}

CarPartType CarPart::TypeFromSlotOrder(int slotOrder) {
    return slotOrder >= 0 && slotOrder < kCarPartTypeCount ? At(kPartTypesBySlot, slotOrder) : CarPartType::None;
}

const std::array<CarPartType, kCarPartTypeCount>& CarPart::GetTypeWalkOrder() {
    return kPartTypesBySlot;
}

std::string CarPart::GetTypeName(CarPartType type, bool literal) {
    return literal ? At(kPartTypeNames, type) : TextKeyOf(type);
}

std::string CarPart::GetIconSpriteName(CarPartType type) {
    return "PartIcon" + GetTypeName(type, true);
}

std::string CarPart::GetImageSpriteName(CarPartType type) {
    return "Part" + GetTypeName(type, true);
}

void CarPart::SetCondition(int value) {
    condition = std::clamp(value, 0, kMaxCondition);
}

void CarPart::ApplySeed(const CarPartSeed& seed) {
    type = static_cast<CarPartType>(seed.partType);
    level = seed.level;
    condition = seed.condition;
}

int CarPart::GetDesignTotal() const {
    return design ? design->GetTotal() : 0;
}

int CarPart::GetDesignValue(ChassisStat stat) const {
    return design ? design->Get(ToInt(stat)) : 0;
}

bool CarPart::CanTakeDesignPoint() const {
    return GetDesignTotal() < kMaxDesignPoints;
}

// The first point creates the counts. The limit of three is not tested here, so ask
// CanTakeDesignPoint beforehand.
void CarPart::AddDesignPoint(ChassisStat stat) {
    if (!design) design.emplace();
    design->IncrementEntry(ToInt(stat));
}

void CarPart::SetDesignOrigin(std::vector<int> conditionSlots, std::vector<int> levelSlots, int leadSlot) {
    designerIds.clear();
    // An empty staff place still adds a default Guid, which keeps the index in designerIds equal
    // to the staff slot.
    for (const StaffMember* member : Game::PlayerTeam().GetStaffRecords()) {
        designerIds.push_back(member ? member->uniqueId : Guid{});
    }
    conditionStaffSlots = std::move(conditionSlots);
    levelStaffSlots = std::move(levelSlots);
    leadStaffSlot = leadSlot;
}

void CarPart::Serialise(Archive& archive) {
    // Levels grow by tens a season, so a million lasts for ever and keeps a car's sums of them far from overflowing.
    constexpr int kLevelLimit = 1'000'000;
    archive.Enum("type", type, kCarPartTypes.back()).InRange("condition", condition, 0, kMaxCondition);
    archive.InRange("level", level, 0, kLevelLimit)("design", design)("designerIds", designerIds);
    archive("leadStaffSlot", leadStaffSlot)("levelStaffSlots", levelStaffSlots);
    archive("conditionStaffSlots", conditionStaffSlots);
}
UNDERCUT_SAVED_TYPE(CarPart);

}  // namespace undercut
