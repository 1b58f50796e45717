/*
 * Reads the development curves from the tuning XML and hands them out by index or at random. An
 * index is a curve's place in the file, so reordering the file changes which curve a stored index
 * means.
 */
#include "model/car/development/ResourceLoader.h"

#include <pugixml.hpp>
#include <stdexcept>

#include "base/Lists.h"
#include "base/Random.h"
#include "base/Resources.h"

namespace undercut {

namespace {

constexpr const char* kDevelopmentCurvesPath = "tuning/DevelopmentCurves.xml";

}  // namespace

void ResourceLoader::Load() {
    pugi::xml_document document;
    // A file that can't be loaded becomes empty text, which yields no curves and so ends in the
    // exception below.
    document.load_string(Resources::LoadText(kDevelopmentCurvesPath).value_or("").c_str());

    curves.clear();
    for (pugi::xml_node node : document.child("DevelopmentCurveSet").children("Curve")) {
        AnimationCurve& curve = curves.emplace_back();
        for (pugi::xml_node key : node.children("Key")) {
            curve.AddKey(key.attribute("season").as_float(), key.attribute("rate").as_float());
        }
    }
    if (curves.empty()) throw std::runtime_error(std::string("No curves in ") + kDevelopmentCurvesPath);
}

int ResourceLoader::GetCurveCount() const {
    return Count(curves);
}

int ResourceLoader::GetRandomCurveIndex() const {
    return Random::Range(0, GetCurveCount());
}

const AnimationCurve& ResourceLoader::GetCurve(int index) const {
    return At(curves, index);
}

}  // namespace undercut
