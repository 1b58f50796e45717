#pragma once

#include "engine/UiFwd.h"

namespace undercut {

class Driver;
class TraitEntry;

/// Shows the popup of a trait that a driver would gain, for as long as its object is held down.
class TraitPopupTimer : public Behaviour {
public:
    void Wire(Fields& fields) override;

    /// Holding does nothing while either is null.
    void Set(const TraitEntry* newTrait, Driver* newDriver);

private:
    Coroutine OpenSoon();
    void OnPointerUp();

    const TraitEntry* trait = nullptr;
    Ref<Driver> driver;
};

}  // namespace undercut
