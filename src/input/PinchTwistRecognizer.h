#pragma once

#include <deque>
#include <optional>

#include "base/Vector.h"
#include "engine/scene/Behaviour.h"

namespace undercut {

/// Finds two fingers that move in opposite directions: along the line between them a pinch, across it a twist.
/// The mouse wheel is a pinch too.
class PinchTwistRecognizer : public Behaviour {
public:
    enum class Smoothing { None = 0, Mean = 1, WeightedMean = 2 };

    void Wire(Fields& fields) override;

    Smoothing smoothingMode = Smoothing::None;  // Of twists.
    int smoothingWindow = 5;

protected:
    void Update() override;

private:
    struct Gesture {
        Vector2 firstStart, secondStart;
        float lastAngle = 0;
        std::deque<float> samples = {};  // Oldest first.
    };

    bool IsTwist(Vector2 first, Vector2 second) const;
    float TakeTwist(Vector2 axis);
    float GetSmoothedValue() const;

    std::optional<Gesture> gesture;
};

}  // namespace undercut
