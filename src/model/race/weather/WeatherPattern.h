#pragma once

#include "base/AnimationCurve.h"

#include <string>
#include <string_view>
#include <vector>

namespace undercut {

/// How the sky and the water on the track change over a session; each curve runs from 0 to its last key.
struct WeatherPattern {
    /// The track water, 0 to 1, at a progress of the session.
    float GetTrackWater(float progress) const;
    /// The sky value, 0 to 1, at a progress of the session.
    float GetSky(float progress) const;

    std::string name;
    AnimationCurve trackWaterCurve;
    AnimationCurve skyCurve;
};

/// The weather patterns of assets/tuning, which saved games refer to by index.
class WeatherPatternLibrary {
public:
    static const WeatherPatternLibrary& Get();
    /// Throws an error that names `source` and the line when the text is not a sound document.
    static WeatherPatternLibrary Parse(std::string_view xml, std::string_view source);

    int GetCount() const { return static_cast<int>(patterns.size()); }
    /// Null for an index outside the library.
    const WeatherPattern* GetPattern(int index) const;

private:
    std::vector<WeatherPattern> patterns;
};

}  // namespace undercut
