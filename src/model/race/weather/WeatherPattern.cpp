/*
 * Turns the XML list of weather patterns into pairs of curves and reads them at any progress of a
 * session. The library is parsed once, at the first call of `Get`, and is constant from then on.
 * Both getters of a pattern go through one helper, which scales progress to the curve's own length
 * and clamps the result.
 */
#include "model/race/weather/WeatherPattern.h"

#include "base/Math.h"
#include "model/race/tuning/TuningDocument.h"

#include <sstream>

namespace undercut {

namespace {

/// Reads "time:value time:value ..." and joins the keys with straight lines.
AnimationCurve ReadWeatherCurve(const TuningDocument& document, pugi::xml_node pattern, const char* name) {
    const pugi::xml_node node = pattern.child(name);
    if (!node) document.Fail(pattern, std::string("it has no <") + name + ">");

    std::vector<Keyframe> keys;
    std::istringstream words(node.child_value());
    for (std::string word; words >> word;) {
        const std::size_t colon = word.find(':');
        if (colon == std::string::npos) document.Fail(node, "a key must be written time:value");
        Keyframe key{document.ParseFloat(node, word.substr(0, colon)),
                     document.ParseFloat(node, word.substr(colon + 1))};
        if (!keys.empty()) {
            Keyframe& previous = keys.back();
            if (key.time <= previous.time) document.Fail(node, "the times must rise");
            // The same slope on both sides of a segment makes it a straight line: keys 0:0 and
            // 10:0.5 both get 0.05. Rising times also keep this division from being by zero.
            previous.outTangent = key.inTangent = (key.value - previous.value) / (key.time - previous.time);
        }
        keys.push_back(key);
    }
    // `EvaluateWeatherCurve` takes the last key without a check, so no curve may be empty.
    if (keys.empty()) document.Fail(node, "a curve needs a key");
    return AnimationCurve(std::move(keys));
}

// The last key's time stands for the end of the session, whatever its unit: with a last key at
// 100, progress 0.25 reads the curve at 25. Progress outside 0 to 1 reads the nearest end.
float EvaluateWeatherCurve(const AnimationCurve& curve, float progress) {
    return Math::Clamp01(curve.Evaluate(Math::Clamp01(progress) * curve.Keys().back().time));
}

}  // namespace

float WeatherPattern::GetTrackWater(float progress) const {
    return EvaluateWeatherCurve(trackWaterCurve, progress);
}

float WeatherPattern::GetSky(float progress) const {
    return EvaluateWeatherCurve(skyCurve, progress);
}

const WeatherPatternLibrary& WeatherPatternLibrary::Get() {
    constexpr std::string_view kPath = "tuning/WeatherPatterns.xml";
    static const WeatherPatternLibrary library = Parse(TuningDocument::ReadFile(kPath), kPath);
    return library;
}

WeatherPatternLibrary WeatherPatternLibrary::Parse(std::string_view xml, std::string_view source) {
    const TuningDocument document(xml, source, "WeatherPatterns");
    WeatherPatternLibrary library;
    // A pattern's index is its place in the document, so reordering or removing entries changes
    // what the index in an existing saved game means.
    for (const pugi::xml_node node : document.GetRoot().children()) {
        library.patterns.push_back({node.attribute("name").as_string(), ReadWeatherCurve(document, node, "TrackWater"),
                                    ReadWeatherCurve(document, node, "Sky")});
    }
    return library;
}

const WeatherPattern* WeatherPatternLibrary::GetPattern(int index) const {
    return index >= 0 && index < GetCount() ? &patterns[index] : nullptr;
}

}  // namespace undercut
