/*
 * Derives a press's charge level from the time since it started and reports each change of state
 * to the hub. Step moves from idle through charging to charged, or round again, as the mode
 * decides; End closes a charge that is still open.
 */
#include "input/PressCharge.h"

#include "base/Time.h"
#include "input/GestureEventHub.h"

namespace undercut {

PressCharge::PressCharge(Settings settings) : settings(settings), startTime(Time::UnscaledElapsed()) {}

float PressCharge::GetLevel() const {
    // With a duration of 2, half a second gives 0.25, or 0.75 while falling.
    const float ramp = Math::Clamp01((Time::UnscaledElapsed() - startTime) / settings.duration);
    return falling ? 1 - ramp : ramp;
}

void PressCharge::Step(ChargeInfo press) {
    const float now = Time::UnscaledElapsed();
    press.charge = GetLevel();
    if (state == State::Idle && now - startTime > settings.delay) {
        state = State::Charging;
        return GestureEventHub::DispatchChargeStart(press);
    }
    if (state != State::Charging) return;
    // Exact comparison works here because clamping yields exactly 0 or 1 at the end of the ramp.
    if (press.charge != (falling ? 0 : 1)) return GestureEventHub::DispatchCharging(press);

    switch (settings.mode) {
        case ChargeMode::Once: state = State::Charged; return GestureEventHub::DispatchChargeEnd(press);
        case ChargeMode::Hold: state = State::Charged; return GestureEventHub::DispatchCharging(press);
        case ChargeMode::Repeat:
            state = State::Idle;
            // A repeated charge waits out the delay again before its next start is reported.
            startTime = now;
            return GestureEventHub::DispatchChargeEnd(press);
        case ChargeMode::PingPong:
            falling = !falling;
            startTime = now;
            return GestureEventHub::DispatchCharging(press);
    }
}

void PressCharge::End(ChargeInfo press) {
    // A full charge in Once mode has already sent its end.
    if (state == State::Idle || (state == State::Charged && settings.mode == ChargeMode::Once)) return;
    state = State::Idle;
    press.charge = GetLevel();
    GestureEventHub::DispatchChargeEnd(press);
}

}  // namespace undercut
