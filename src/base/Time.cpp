/*
 * One global clock is moved on by Advance, once a frame, and the other functions read it, so the
 * times they return hold still within a frame. Totals are summed as doubles, because small steps
 * added to a large float would lose precision.
 */
#include "base/Time.h"

namespace undercut::Time {
namespace {

struct Clock {
    float scale = 1;
    float delta = FrameSeconds;
    float unscaledDelta = FrameSeconds;
    double elapsed = 0;
    double unscaledElapsed = 0;
    std::int64_t frameCount = 0;
} frameClock;

}  // namespace

void Advance(float seconds) {
    frameClock.unscaledDelta = seconds;
    frameClock.delta = seconds * frameClock.scale;
    frameClock.unscaledElapsed += frameClock.unscaledDelta;
    frameClock.elapsed += frameClock.delta;
    ++frameClock.frameCount;
}

void Reset() {
    frameClock = {};
}

float TimeScale() {
    return frameClock.scale;
}

void SetTimeScale(float scale) {
    // A new scale leaves the current delta alone and counts from the next Advance, where 0.5 turns
    // 0.1 seconds into 0.05.
    frameClock.scale = scale;
}

float DeltaTime() {
    return frameClock.delta;
}

float UnscaledDeltaTime() {
    return frameClock.unscaledDelta;
}

float Elapsed() {
    return static_cast<float>(frameClock.elapsed);
}

float UnscaledElapsed() {
    return static_cast<float>(frameClock.unscaledElapsed);
}

double RealtimeSinceStartup() {
    return frameClock.unscaledElapsed;
}

std::int64_t FrameCount() {
    return frameClock.frameCount;
}

}  // namespace undercut::Time
