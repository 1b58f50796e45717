#pragma once

#include <vector>

#include "engine/UiFwd.h"

namespace undercut {

/// How far each tier of the factory's upgrades has been built, away from the upgrade screen.
class UpgradeCountText : public Behaviour {
public:
    void Wire(Fields& fields) override;

protected:
    void OnEnable() override;

private:
    std::vector<Ref<Label>> countTexts;  // Tiers 0, 2 and 1, in that order.
};

}  // namespace undercut
