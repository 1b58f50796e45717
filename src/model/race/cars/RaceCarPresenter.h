#pragma once

namespace undercut {

class RaceCar;

/// What the cars need of whoever shows the race. Reached as a Service; a race runs without one.
class RaceCarPresenter {
public:
    virtual ~RaceCarPresenter() = default;

    /// Makes the car's marker, which follows the car and its `viewShown` flag until it is destroyed.
    virtual void CreateView(RaceCar& car) = 0;
    virtual void DestroyView(RaceCar& car) = 0;

    /// A driver crossed the start line. A sound that is still playing is left alone.
    virtual void PlayLapSound() = 0;
};

}  // namespace undercut
