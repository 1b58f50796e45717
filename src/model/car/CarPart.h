#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/Guid.h"
#include "model/ModelObject.h"
#include "model/car/CarPartType.h"
#include "model/car/IntArray3.h"

namespace undercut {

struct CarPartSeed;

/// One of a car's six parts: a level for its performance and a condition for its wear.
class CarPart : public ModelObject {
public:
    static constexpr int kMaxCondition = 100;
    static constexpr int kMaxDesignPoints = 3;
    static constexpr int kNoSlotOrder = 6;

    CarPart() = default;
    explicit CarPart(CarPartType partType, int partLevel = 0, int partCondition = 0);

    // Facts about the part types.
    /// The type's place on screen, which is also its `PerformanceKind`.
    static int SlotOrderOf(CarPartType type);
    static CarPartType TypeFromSlotOrder(int slotOrder);
    static const std::array<CarPartType, kCarPartTypeCount>& GetTypeWalkOrder();
    /// The type's text key or, with `literal`, a fixed English name for logs.
    static std::string GetTypeName(CarPartType type, bool literal = false);
    static std::string GetIconSpriteName(CarPartType type);
    static std::string GetImageSpriteName(CarPartType type);

    int GetSlotOrder() const { return SlotOrderOf(type); }
    int GetCondition() const { return condition; }
    /// Clamps to 0..100.
    void SetCondition(int value);
    void ApplySeed(const CarPartSeed& seed);

    // Design points.
    int GetDesignTotal() const;
    int GetDesignValue(ChassisStat stat) const;
    bool CanTakeDesignPoint() const;
    void AddDesignPoint(ChassisStat stat);
    /// Records who on the player's staff made the part.
    void SetDesignOrigin(std::vector<int> conditionSlots, std::vector<int> levelSlots, int leadSlot);

    void Serialise(Archive& archive) override;

    CarPartType type = CarPartType::None;
    int level = 0;
    std::optional<IntArray3> design;  // Points by `ChassisStat`.

private:
    int condition = 0;
    std::vector<Guid> designerIds;  // By staff slot; empty unless the part was designed in-house.
    std::vector<int> levelStaffSlots;
    std::vector<int> conditionStaffSlots;
    int leadStaffSlot = 0;
};

}  // namespace undercut
