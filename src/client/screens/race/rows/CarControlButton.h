/*
 * Declares the button group of a car row and the labels its main button can carry.
 */
#pragma once

#include "engine/UiFwd.h"

namespace undercut {

class DriverCar;

// None is a marker for "nothing written yet" and is not a label the button chooses.
enum class CarControlStateLabel { Pit = 0, CallIn = 2, SendOut = 3, None = 4 };

const char* TextKeyOf(CarControlStateLabel label);

/// A car row's buttons for pitting, calling in and sending out.
class CarControlButton : public Behaviour {
public:
    void Wire(Fields& fields) override;
    void SetCar(DriverCar& newCar);

protected:
    void Awake() override;
    void Update() override;

private:
    bool TakesOrders() const;
    void UpdateStateLabel();
    void OnControlClicked();

    Ref<Button> controlButton;
    Ref<Button> quickControlButton;
    Ref<Button> cancelStopButton;
    Ref<Label> stateText;
    Ref<Image> stateIcon;
    Ref<DriverCar> car;
    // Refreshed by SetCar alone, so a row must be given its car again when the session changes.
    bool isRace = false;
    CarControlStateLabel lastStateLabel = CarControlStateLabel::None;
};

}  // namespace undercut
