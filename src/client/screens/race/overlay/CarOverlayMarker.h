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
    /// Puts the foot of the stem on a point of the screen.
    void MoveTo(Vector2 screenPoint);
    /// Aims the label at the highest of its levels at which it keeps clear of the rivals' labels, keeping its aim when
    /// every level is covered, and eases it a frame's way there. Without a rival the label stays where it is.
    void ResolvePlacement(std::span<const CarOverlayMarker* const> rivals);
    /// How far above the car the label is eased to.
    float get_TargetPosition() const { return labelTarget; }
    RaceCar* GetCar() const { return car; }

protected:
    /// Asked only while there is a car.
    virtual bool IsWanted() const { return true; }

    Ref<RaceCar> car;

private:
    static constexpr int kLevels = 5;
    // Room around a rival's label: half of it either side, one and a half above, and half lent back below.
    static constexpr float kMargin = 10;

    void Measure();
    /// The label's rect on the screen when it floats that far above the car.
    Rect GetLabelRect(float height) const;
    void EaseLabel();

    Ref<RectTransform> labelRect;
    Ref<RectTransform> stemRect;  // Stands on the car; its height follows the label's.
    float labelBase = 0;          // How far the label floats above the car when nothing is in its way.
    float levelStep = 0;          // Between two levels: a fifth of the base, whatever the other markers' bases.
    float stemHeight = 0;
    float stemExtra = 0;  // How far the stem reaches past the bottom of the label.
    float labelTarget = 0;
    float labelHeight = 0;  // Where the label is now, on its way to the target.
    Vector2 anchor;
    Vector2 labelSize;
};

}  // namespace undercut
