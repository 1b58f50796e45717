#pragma once

#include <span>

#include "base/Vector.h"
#include "engine/UiFwd.h"

namespace undercut {

class Camera;
class RaceCar;

/// A label on a stem that follows a car over the 3D view, and ducks to keep clear of other labels.
class CarOverlayMarker : public Behaviour {
public:
    void Wire(Fields& fields) override;

    /// Puts the foot of the stem on the car, or hides the marker while there is no car to be seen.
    void Project(const Camera& camera);
    /// Takes the highest level at which the label covers none of the rivals', or stays where it is.
    void ResolvePlacement(std::span<const CarOverlayMarker* const> rivals);
    RaceCar* GetCar() const { return car; }

protected:
    /// Asked only while there is a car.
    virtual bool IsWanted() const { return true; }

    Ref<RaceCar> car;

private:
    Rect GetLabelRect(float atLift) const;

    Ref<RectTransform> labelRect;
    float labelBase = 0;  // How far the label floats above the car when nothing is in its way.
    float lift = 0;
    Vector2 anchor;
    Vector2 labelSize;
};

}  // namespace undercut
