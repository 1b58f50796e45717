#pragma once

#include <vector>

#include "engine/UiFwd.h"
#include "model/car/CarPartType.h"

namespace undercut {

class Person;

/// Colours its graphics by where a driver's part of one type ranks in their series; grey for a standard part.
class PartRankBadge : public Behaviour {
public:
    void Wire(Fields& fields) override;

    /// Null, or someone without a team, changes nothing.
    void Setup(const Person* person);

    CarPartType partType = CarPartType::None;

private:
    std::vector<Ref<Graphic>> graphics;
};

}  // namespace undercut
