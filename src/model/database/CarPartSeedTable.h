#pragma once

#include <span>

namespace undercut {

/// The starting level and condition of one part of one car.
struct CarPartSeed {
    int partType;  // A CarPartType value.
    int teamId;
    int level;
    int condition;  // 0..100.
};

/// Every team's starting parts. Rows come in pairs: the first is for car 0, the second for car 1.
class CarPartSeedTable {
public:
    CarPartSeedTable();

    std::span<const CarPartSeed> seeds;
};

}  // namespace undercut
