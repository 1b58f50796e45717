/*
 * Keeps one entry per part type with the best figures reached, adding the entry when a type is
 * first recorded, and counts every part recorded.
 */
#include "model/car/development/PartTypeRecords.h"

#include <algorithm>

#include "base/Archive.h"
#include "model/car/CarPart.h"

namespace undercut {

void PartTypeRecord::Serialise(Archive& archive) {
    archive.Enum("type", type, kCarPartTypes.back());
    archive("bestCondition", bestCondition)("bestLevel", bestLevel)("bestDesignTotal", bestDesignTotal);
}

void PartTypeRecords::Record(const CarPart& part) {
    ++recordCount;
    const auto found = std::ranges::find(records, part.type, &PartTypeRecord::type);
    PartTypeRecord& record = found == records.end() ? records.emplace_back(PartTypeRecord{part.type}) : *found;
    // Each figure is raised on its own, so they can come from different parts: level 50 at
    // condition 80, then level 70 at condition 60, leaves 70 and 80.
    record.bestCondition = std::max(record.bestCondition, part.GetCondition());
    record.bestLevel = std::max(record.bestLevel, part.level);
    record.bestDesignTotal = std::max(record.bestDesignTotal, part.GetDesignTotal());
}

PartTypeRecord PartTypeRecords::GetRecord(CarPartType type) const {
    const auto found = std::ranges::find(records, type, &PartTypeRecord::type);
    return found == records.end() ? PartTypeRecord{type} : *found;
}

void PartTypeRecords::Serialise(Archive& archive) {
    archive("records", records)("recordCount", recordCount);
}

}  // namespace undercut
