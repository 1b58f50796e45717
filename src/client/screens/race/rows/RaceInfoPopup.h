#pragma once

#include <vector>

#include "base/Vector.h"
#include "client/ui/hud/SessionPause.h"
#include "engine/UiFwd.h"

namespace undercut {

class DriverCar;

/// A panel that opens from a car's row, holds the game while it is open, and closes on a tap anywhere else. A
/// pause that the player had set before it opened stays when it closes.
class RaceInfoPopup : public Behaviour {
public:
    void Wire(Fields& fields) override;

    virtual void Initialise(DriverCar& newCar);
    virtual void Open();
    virtual void Dismiss();
    bool IsOpen() const;
    /// Closes whichever of the popups is open; false when none is.
    static bool DismissOpen();

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    /// Whether closing the panel sets the race going again: false when it was held before the panel opened.
    bool ResumesOnDismiss() const { return pause.WillResume(); }

    Ref<Button> openerButton;
    Ref<DriverCar> car;

private:
    void OnShortTap(Vector2 screenPoint);

    static inline Ref<RaceInfoPopup> lastOpened;

    Ref<GameObject> panel;
    std::vector<Ref<Button>> dismissButtons;
    SessionPause pause;
    std::int64_t openedOnFrame = 0;
};

}  // namespace undercut
