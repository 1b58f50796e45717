#pragma once

#include <vector>

#include "model/car/CarPartType.h"

namespace undercut {

class Archive;
class CarPart;

/// The best figures that the player's designs have reached for one type of part.
struct PartTypeRecord {
    void Serialise(Archive& archive);

    CarPartType type = CarPartType::None;
    int bestCondition = 0;
    int bestLevel = 0;
    int bestDesignTotal = 0;
};

/// The player's record of parts designed.
class PartTypeRecords {
public:
    void Record(const CarPart& part);
    /// All zeros for a type that was never designed.
    PartTypeRecord GetRecord(CarPartType type) const;
    int GetRecordCount() const { return recordCount; }

    void Serialise(Archive& archive);

private:
    std::vector<PartTypeRecord> records;
    int recordCount = 0;
};

}  // namespace undercut
