#pragma once

#include "engine/UiFwd.h"

namespace undercut {

class CircuitImage;
class CountryFlagImage;

/// Fills the clip that opens a race weekend from the player's current event.
class VenueTitleCard : public Behaviour {
public:
    void Wire(Fields& fields) override;

protected:
    void OnEnable() override;

private:
    Ref<CircuitImage> circuitImage;
    Ref<CountryFlagImage> flag;
    Ref<Label> roundText, nameText, countryText, lapsText, cornersText;
};

}  // namespace undercut
