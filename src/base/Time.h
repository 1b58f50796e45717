#pragma once

#include <cstdint>

/// The frame clock, in seconds. Only the engine, or a test in its place, advances it.
namespace undercut::Time {

inline constexpr int TargetFrameRate = 30;
inline constexpr float FrameSeconds = 1.0f / TargetFrameRate;

/// Starts a frame that is `seconds` after the last.
void Advance(float seconds = FrameSeconds);
void Reset();

float TimeScale();
void SetTimeScale(float scale);

float DeltaTime();
float UnscaledDeltaTime();
/// Scaled time since start-up, at the start of this frame.
float Elapsed();
float UnscaledElapsed();
/// `UnscaledElapsed` without its rounding, for measuring long spans.
double RealtimeSinceStartup();
std::int64_t FrameCount();

}  // namespace undercut::Time
