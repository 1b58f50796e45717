#pragma once

namespace undercut {

class Archive;

/// Turns a car's distance from its wanted line into a rate of turn.
class LateralPidController {
public:
    /// Degrees per second. A step of no length changes nothing and answers 0.
    float Step(float error, float stepTime);
    void Serialise(Archive& archive);

private:
    float previousError = 0;
    float integral = 0;
};

}  // namespace undercut
