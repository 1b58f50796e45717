#pragma once

#include "input/GestureRecords.h"

namespace undercut {

/// What a charge does when it is full.
enum class ChargeMode { Once = 0, Hold = 1, Repeat = 2, PingPong = 3 };

/// The charge of one held press. Each call reports to the hub with a copy of `press` that has the level filled in.
class PressCharge {
public:
    struct Settings {
        ChargeMode mode = ChargeMode::Once;
        float delay = 0.15f;  // Seconds before it is first reported.
        float duration = 2;   // Seconds from the press to full.
    };

    /// Starts counting now.
    explicit PressCharge(Settings settings);

    /// Once a frame while the press is held.
    void Step(ChargeInfo press);
    /// Ends what is running. If the press goes on, the next step starts again from the level reached.
    void End(ChargeInfo press);
    bool IsCharging() const { return state == State::Charging; }

private:
    enum class State { Idle, Charging, Charged };

    float GetLevel() const;

    Settings settings;
    State state = State::Idle;
    bool falling = false;
    float startTime;
};

}  // namespace undercut
