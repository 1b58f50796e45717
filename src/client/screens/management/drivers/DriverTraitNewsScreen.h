#pragma once

#include <vector>

#include "client/ui/navigation/ScreenBase.h"

namespace undercut {

class SessionResultCard;

/// After a race: the posts about the drivers' traits, and then what the race did for each driver.
class DriverTraitNewsScreen : public ScreenBase {
public:
    void Wire(Fields& fields) override;
    void Show() override;

private:
    void ShowCards();

    std::vector<Ref<SessionResultCard>> cards;
};

}  // namespace undercut
