/*
 * Loads the default tuning document, the weather patterns and then each track, so that the first
 * failure throws before the rest are tried.
 */
#include "model/race/tuning/ShippedFiles.h"

#include <set>
#include <string_view>

#include "model/database/GameDatabase.h"
#include "model/race/track/TrackPlan.h"
#include "model/race/tuning/DesignData.h"
#include "model/race/weather/WeatherPattern.h"

namespace undercut::ShippedFiles {

void Check() {
    DesignData::LoadDefault();
    WeatherPatternLibrary::Get();
    // The layouts of a venue share its track file.
    std::set<std::string_view> tracks;
    for (const CircuitDefinition& circuit : GameDatabase::Get().circuitTable.rows) {
        // `insert` reports false for a repeated scene name, so two circuits with one track load it
        // once.
        if (tracks.insert(circuit.sceneName).second) TrackPlan::Load(circuit.sceneName);
    }
}

}  // namespace undercut::ShippedFiles
